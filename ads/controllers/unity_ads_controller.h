/*
 * Declares the Unity Ads controller, which is both the network's driver and the receiver of its
 * events. The public On... methods are there for the SDK to call, and they keep the two private
 * flags up to date.
 */
#pragma once

#include "ads/controllers/ad_network_base.h"
#include "ads/networks/unity_ads.h"

namespace TavrinoxStudio {

// It has no banners: those four operations throw.
class UnityAdsController : public AdNetworkBase, public unity_ads::Listener {
 public:
  using AdNetworkBase::AdNetworkBase;
  using Error = unity_ads::Error;
  using CompletionState = unity_ads::CompletionState;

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

  void OnInitializationComplete() override;
  void OnInitializationFailed(Error error, const std::string& message) override;
  void OnUnityAdsShowFailure(const Id& placementId, Error error,
                             const std::string& message) override;
  // Neither a start nor a click changes what is loaded or earned, so both are ignored.
  void OnUnityAdsShowStart(const Id&) override {}
  void OnUnityAdsShowClick(const Id&) override {}
  void OnUnityAdsShowComplete(const Id& placementId, CompletionState showCompletionState) override;
  void OnUnityAdsAdLoaded(const Id& placementId) override;
  void OnUnityAdsFailedToLoad(const Id& placementId, Error error,
                              const std::string& message) override;

  // Read by Init, as is isTestMode, so both have to be set before it.
  Id gameId = "";
  // Sent with each request and compared with the id in each event. If it changes while a load is
  // under way, the answer carries the old id and is not recognised.
  Id interstitialPlacementId = "Interstitial_Android";
  Id rewardedVideoPlacementId = "Rewarded_Android";
  bool isTestMode = true;
  int interRecheckCounter = 0;
  int rewardedRecheckCounter = 0;

 private:
  // Made with linkAs, so its events end with this controller.
  unity_ads::Advertisement sdk_{linkAs(unity_ads::kBrand)};
  // Set by OnUnityAdsAdLoaded and cleared by a show or a failed load.
  bool isInterstitialLoaded = false;
  bool isRewardedLoaded = false;
};

}  // namespace TavrinoxStudio
