/*
 * Declares the AdMob controller, whose ids and test switch are plain fields that the owner fills
 * in before Init. The SDK handle and the ad objects stay private.
 */
#pragma once

#include "ads/controllers/ad_network_base.h"
#include "ads/networks/admob.h"

namespace TavrinoxStudio {

class AdmobAdsController : public AdNetworkBase {
 public:
  using AdNetworkBase::AdNetworkBase;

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

  void LoadAndShowBanner();

  Id bannerId;
  Id interstitialId;
  Id rewardedVideoId;
  // While true, Init replaces the three ids above with test ids, so a change after Init does not
  // bring them back.
  bool isTestMode = true;
  int bannerRecheckCounter = 0;
  int interRecheckCounter = 0;
  int rewardedRecheckCounter = 0;

 private:
  // Declared ahead of the ad objects, which are built from it, so that it is destroyed after them.
  admob::MobileAds sdk_{linkAs(admob::kBrand)};
  std::optional<admob::InterstitialAd> interstitial;
  std::optional<admob::BannerView> bannerView;
  std::optional<admob::RewardedAd> rewardBasedVideo;
  // For the next banner view that is made.
  admob::AdSize adSize = admob::AdSize::Banner;
  admob::AdPosition adPosition = admob::AdPosition::Top;
};

}  // namespace TavrinoxStudio
