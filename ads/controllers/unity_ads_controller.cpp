/*
 * Drives Unity Ads with the controller itself as the SDK's listener. Init leads to
 * OnInitializationComplete, which loads an interstitial; load results set or clear a flag for each
 * kind of ad, a show clears it, and a completed show loads the next ad of that kind. The placement
 * id in each event tells the two kinds apart.
 */
#include "ads/controllers/unity_ads_controller.h"

namespace TavrinoxStudio {
namespace {

// The exception derives from std::exception, so a banner call made through AdLog::guard ends as a
// log line.
[[noreturn]] void noBanners() { throw std::logic_error("Unity Ads banners are not implemented"); }

}  // namespace

void UnityAdsController::Init() {
  log("UnityAdsController Init() Called!");
  sdk_.Initialize(gameId, isTestMode, *this);
}

void UnityAdsController::ShowBanner() { noBanners(); }
void UnityAdsController::ShowBanner(BannerAdSize, BannerAdPosition) { noBanners(); }
void UnityAdsController::HideBanner() { noBanners(); }
void UnityAdsController::DestroyBanner() { noBanners(); }

void UnityAdsController::LoadInterstitial() {
  // While an ad is ready, no other is requested.
  if (!isInterstitialLoaded) sdk_.Load(interstitialPlacementId, *this);
}

void UnityAdsController::ShowInterstitial() {
  // Nothing loaded means that this call only requests an ad. The one that arrives waits for the
  // next call.
  if (!isInterstitialLoaded) return LoadInterstitial();
  sdk_.Show(interstitialPlacementId, *this);
  isInterstitialLoaded = false;
}

bool UnityAdsController::IsInterstitialLoaded() const { return isInterstitialLoaded; }

void UnityAdsController::LoadRewardedVideo() {
  log("Loading Unity Rewarded Ad ");
  if (!isRewardedLoaded) sdk_.Load(rewardedVideoPlacementId, *this);
}

void UnityAdsController::ShowRewardedVideo() {
  // Unlike ShowInterstitial, this requests nothing when no video is ready; the caller has to use
  // LoadRewardedVideo.
  if (!isRewardedLoaded) return;
  sdk_.Show(rewardedVideoPlacementId, *this);
  isRewardedLoaded = false;
}

void UnityAdsController::ShowRewardedVideo(Callback onVideoComplete) {
  // Must come before ShowRewardedVideo(), which clears the flag. If no video is ready, the earlier
  // callback stays.
  if (isRewardedLoaded) OnRewarded = std::move(onVideoComplete);
  ShowRewardedVideo();
}

bool UnityAdsController::IsRewardedVideoLoaded() const { return isRewardedLoaded; }

void UnityAdsController::OnInitializationComplete() {
  log("UnityAds Initialization Completed!");
  // Rewarded videos are not requested here, so the first one needs a call to LoadRewardedVideo.
  LoadInterstitial();
}

void UnityAdsController::OnInitializationFailed(Error, const std::string&) {
  log("UnityAds Initialization Failed!");
}

void UnityAdsController::OnUnityAdsShowFailure(const Id&, Error error, const std::string& message) {
  log("UnityAds Show Failure. error=" + nameOf(error) + " message= " + message);
}

void UnityAdsController::OnUnityAdsShowComplete(const Id& placementId,
                                                CompletionState showCompletionState) {
  const bool rewarded = placementId == rewardedVideoPlacementId;
  // Only a video watched to its end earns the reward. One that ends in another state skips this
  // block but still has its successor loaded below.
  if (rewarded && showCompletionState == CompletionState::COMPLETED) {
    log("UnityAds RewardedAd Finished Successfully");
    // The reward may have destroyed this controller, and the lines below use its members.
    if (!giveReward(OnRewarded)) return;
  }
  if (placementId == interstitialPlacementId) LoadInterstitial();
  if (rewarded) LoadRewardedVideo();
}

void UnityAdsController::OnUnityAdsAdLoaded(const Id& placementId) {
  // An event for a placement that matches neither id changes nothing.
  if (placementId == interstitialPlacementId) {
    isInterstitialLoaded = true;
    log("UnityAds interstitial loaded!");
  } else if (placementId == rewardedVideoPlacementId) {
    isRewardedLoaded = true;
    log("UnityAds Rewarded loaded!");
  }
}

void UnityAdsController::OnUnityAdsFailedToLoad(const Id& placementId, Error error,
                                                const std::string&) {
  if (placementId == interstitialPlacementId) {
    // Leaves the flag false, so a later ShowInterstitial requests an ad again.
    isInterstitialLoaded = false;
    log("UnityAds Interstitial Failed to Load! Error: " + nameOf(error));
    countFailure(interRecheckCounter);
  } else if (placementId == rewardedVideoPlacementId) {
    isRewardedLoaded = false;
    log("UnityAds Rewarded Failed to Load! Error: " + nameOf(error));
    countFailure(rewardedRecheckCounter);
  }
}

}  // namespace TavrinoxStudio
