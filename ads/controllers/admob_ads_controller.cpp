/*
 * Drives AdMob's banner, interstitial and rewarded ads, holding at most one SDK object of each
 * kind and replacing it on each load. Init loads the first interstitial once the SDK reports that
 * it is ready, while the first rewarded video waits for a caller. Asking for a full-screen ad that
 * is not loaded only starts a load, so the caller has to ask again later. Closing such an ad loads
 * the next one, and a failed load is logged and passed to countFailure.
 */
#include "ads/controllers/admob_ads_controller.h"

namespace TavrinoxStudio {
namespace {

using namespace admob;

// Any size without its own case, StandardBanner among them, becomes the plain Banner.
AdSize sizeFor(BannerAdSize size) {
  switch (size) {
    case BannerAdSize::LargeBanner: return AdSize::MediumRectangle;
    case BannerAdSize::SmartBanner: return AdSize::SmartBanner;
    default: return AdSize::Banner;
  }
}

AdPosition positionFor(BannerAdPosition position) {
  switch (position) {
    case BannerAdPosition::TopLeft: return AdPosition::TopLeft;
    case BannerAdPosition::TopRight: return AdPosition::TopRight;
    case BannerAdPosition::Bottom: return AdPosition::Bottom;
    case BannerAdPosition::BottomLeft: return AdPosition::BottomLeft;
    case BannerAdPosition::BottomRight: return AdPosition::BottomRight;
    default: return AdPosition::Top;
  }
}

}  // namespace

void AdmobAdsController::Init() {
  log("AdmobAdsController Init() Called!");
  // Must come before Initialize, whose callback loads an interstitial with interstitialId. The ids
  // set by the caller are overwritten.
  if (isTestMode) {
    bannerId = kTestBannerId;
    interstitialId = kTestInterstitialId;
    rewardedVideoId = kTestRewardedVideoId;
  }
  sdk_.SetRequestConfiguration({.childDirectedTreatment = false});
  sdk_.SetiOSAppPauseOnBackground(true);
  sdk_.Initialize([this] {
    log("ADMOB INITIALIZATION SUCCESS...");
    LoadInterstitial();
  });
}

void AdmobAdsController::LoadAndShowBanner() {
  if (bannerView) {
    // The handlers are dropped first, so that nothing the old view reports while it is destroyed
    // reaches this controller.
    bannerView->events() = {};
    bannerView->Destroy();
  }
  // The handlers are attached to the new view before LoadAd, so the load cannot report before they
  // are in place.
  auto& on = bannerView.emplace(sdk_, bannerId, adSize, adPosition).events();
  on.loaded = [this] { log("Banner Loaded event received."); };
  on.failedToLoad = [this](const std::string& error) {
    log("Banner Failed to load: " + error);
    countFailure(bannerRecheckCounter);
  };
  on.closed = [this] { log("Banner Closed event received."); };
  bannerView->LoadAd(AdRequest::Builder().Build());
}

void AdmobAdsController::ShowBanner() { bannerView ? bannerView->Show() : LoadAndShowBanner(); }

void AdmobAdsController::ShowBanner(BannerAdSize size, BannerAdPosition position) {
  // Both values are used only when a view is made. If a banner exists at the top, asking for
  // Bottom shows it at the top again, and Bottom applies after DestroyBanner.
  adSize = sizeFor(size);
  adPosition = positionFor(position);
  ShowBanner();
}

void AdmobAdsController::HideBanner() {
  if (bannerView) bannerView->Hide();
}

void AdmobAdsController::DestroyBanner() {
  if (bannerView) bannerView->Destroy();
  // Emptying the optional makes the next ShowBanner build a new view instead of showing the
  // destroyed one.
  bannerView.reset();
}

void AdmobAdsController::LoadInterstitial() {
  if (interstitial) {
    interstitial->events() = {};
    interstitial->Destroy();
  }
  auto& on = interstitial.emplace(sdk_, interstitialId).events();
  on.failedToLoad = [this](const std::string& error) {
    log("Interstitial Failed to load: " + error);
    countFailure(interRecheckCounter);
  };
  on.closed = [this] {
    log("Interstitial Closed event received.");
    LoadInterstitial();
  };
  interstitial->LoadAd(AdRequest::Builder().Build());
}

void AdmobAdsController::ShowInterstitial() {
  IsInterstitialLoaded() ? interstitial->Show() : LoadInterstitial();
}

bool AdmobAdsController::IsInterstitialLoaded() const {
  return interstitial && interstitial->IsLoaded();
}

void AdmobAdsController::LoadRewardedVideo() {
  if (rewardBasedVideo) rewardBasedVideo->events() = {};
  auto& on = rewardBasedVideo.emplace(sdk_, rewardedVideoId).events();
  // The reward may destroy this controller, so nothing that uses its members may follow giveReward
  // here.
  on.watched = [this] { giveReward(OnRewarded); };
  on.closed = [this] { LoadRewardedVideo(); };
  on.failedToLoad = [this](const std::string& error) {
    log("Rewarded Ad Failed to load: " + error);
    countFailure(rewardedRecheckCounter);
  };
  rewardBasedVideo->LoadAd(AdRequest::Builder().Build());
}

void AdmobAdsController::ShowRewardedVideo() {
  IsRewardedVideoLoaded() ? rewardBasedVideo->Show() : LoadRewardedVideo();
}

void AdmobAdsController::ShowRewardedVideo(Callback onVideoComplete) {
  // Stored only if a video will be shown now. A call that merely starts a load leaves the earlier
  // callback in place.
  if (IsRewardedVideoLoaded()) OnRewarded = std::move(onVideoComplete);
  ShowRewardedVideo();
}

bool AdmobAdsController::IsRewardedVideoLoaded() const {
  return rewardBasedVideo && rewardBasedVideo->IsLoaded();
}

}  // namespace TavrinoxStudio
