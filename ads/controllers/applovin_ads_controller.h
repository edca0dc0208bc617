/*
 * Declares the AppLovin controller, which gets its events as text through an engine object that it
 * owns from Init until its destructor.
 */
#pragma once

#include "ads/controllers/ad_network_base.h"
#include "ads/networks/applovin.h"

namespace TavrinoxStudio {

class ApplovinAdsController : public AdNetworkBase {
 public:
  using AdNetworkBase::AdNetworkBase;
  // Defined in the source file, where Listener is a complete type.
  ~ApplovinAdsController() override;

  void Init() override;
  void ShowBanner() override;
  void ShowBanner(BannerAdSize size, BannerAdPosition position) override;
  void HideBanner() override;
  void DestroyBanner() override;
  void LoadInterstitial() override;
  void ShowInterstitial() override;
  bool IsInterstitialLoaded() const override;
  void LoadRewardedVideo() override;
  void ShowRewardedVideo() override;
  void ShowRewardedVideo(Callback onVideoComplete) override;
  bool IsRewardedVideoLoaded() const override;

  void onAppLovinEventReceived(const std::string& ev);

  // Init hands this to the plugin, so it has to be set before then.
  Id SDK_KEY = "no key yet";
  bool isTestMode = true;
  int interRecheckCounter = 0;
  int rewardedRecheckCounter = 0;

 private:
  class Listener;

  applovin::AppLovin sdk_{linkAs(applovin::kBrand)};
  // Empty until Init.
  engine::ObjectRef listener_;
  // The banner's place, top centre until a ShowBanner call names another.
  float bannerPosX = applovin::AD_POSITION_CENTER;
  float bannerPosY = applovin::AD_POSITION_TOP;
};

}  // namespace TavrinoxStudio
