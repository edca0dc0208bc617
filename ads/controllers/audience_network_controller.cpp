/*
 * Drives Audience Network ads, loading a new banner for every show and keeping full-screen ads one
 * load ahead. Each ad object is registered with the engine object that Init creates, so Init has
 * to run first. Loaded events set a flag for interstitials and one for rewarded videos, showing
 * clears it, and closing disposes of the ad and loads the next. A banner has no flag: it appears
 * from within its own loaded event.
 */
#include "ads/controllers/audience_network_controller.h"

namespace TavrinoxStudio {

using audience_network::AdPosition;
using audience_network::AdSize;

AudienceNetworkController::~AudienceNetworkController() {
  // The object is kept across scene loads, so it would stay behind if it were not destroyed here.
  if (listenerObj) listenerObj->destroy();
}

void AudienceNetworkController::Init() {
  listenerObj = makeListener("AudienceNetworkAdsEventListener");
  sdk_.Initialize();
  // Only an interstitial is fetched in advance. The first rewarded video waits for
  // LoadRewardedVideo or for a show that finds none.
  LoadInterstitial();
}

void AudienceNetworkController::ShowBanner() {
  loadBanner([this] { bannerAdView->Show(bannerPosition); });
}

void AudienceNetworkController::ShowBanner(double x, double y, double /*width*/) {
  // The coordinates are captured by value because the banner is shown later, when this call has
  // long returned.
  loadBanner([this, x, y] { bannerAdView->ShowWithWidth(x, y, bannerAdWidth); });
}

void AudienceNetworkController::ShowBanner(BannerAdSize size, BannerAdPosition position) {
  // Matters for large and smart banners, since standard ones are placed by coordinates. Every
  // position other than the plain Bottom counts as top here.
  bannerPosition = position == BannerAdPosition::Bottom ? AdPosition::BOTTOM : AdPosition::TOP;
  bannerSize =
      size == BannerAdSize::LargeBanner ? AdSize::RECTANGLE_HEIGHT_250 : AdSize::BANNER_HEIGHT_50;
  // Leaves early because showStandardBanner starts the load itself; going on would start a second
  // one.
  if (size == BannerAdSize::StandardBanner) return showStandardBanner(position);
  if (size == BannerAdSize::SmartBanner) bannerAdWidth = screen_.Width();
  ShowBanner();
}

void AudienceNetworkController::showStandardBanner(BannerAdPosition position) {
  bannerAdWidth = defaultBannerAdWidth;
  // The largest left edge that keeps the banner on the screen. With a screen width of 400 it is
  // 400 - 320 = 80, so TopRight starts at 80 and Top, at half of that, starts at 40 and is
  // centred.
  const double right = screen_.Width() - bannerAdWidth;
  const double bottom = screen_.Height() - kStandardBanner.y;
  // A plain "Bottom" banner sits half way down, and one at the bottom left one banner's height
  // below the top: that is where this network's placement puts them.
  switch (position) {
    case BannerAdPosition::Top: return ShowBanner(right / 2, 0, bannerAdWidth);
    case BannerAdPosition::TopLeft: return ShowBanner(0, 0, bannerAdWidth);
    case BannerAdPosition::TopRight: return ShowBanner(right, 0, bannerAdWidth);
    case BannerAdPosition::Bottom: return ShowBanner(right / 2, bottom / 2, bannerAdWidth);
    case BannerAdPosition::BottomLeft: return ShowBanner(0, kStandardBanner.y, bannerAdWidth);
    case BannerAdPosition::BottomRight: return ShowBanner(right, bottom, bannerAdWidth);
  }
}

// Returns before anything is visible. The given function runs when the new banner reports that it
// has loaded, and not at all if the load fails.
void AudienceNetworkController::loadBanner(std::function<void()> show) {
  if (bannerAdView) bannerAdView->Dispose();
  log("Loading banner");
  bannerAdView.emplace(sdk_, bannerID, bannerSize).Register(listenerObj);
  auto& on = bannerAdView->events();
  on.loaded = [this, show = std::move(show)] {
    const bool wide = screen_.Width() > screen_.Height();
    currentScreenOrientation = wide ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    log("Banner loaded.");
    show();
  };
  on.failedToLoad = [this](const std::string& error) {
    log("Banner failed to load with error: " + error);
    countFailure(bannerRecheckCounter);
  };
  bannerAdView->LoadAd();
}

// Hiding gives the banner up, so showing it again means another load.
void AudienceNetworkController::HideBanner() { DestroyBanner(); }

void AudienceNetworkController::DestroyBanner() {
  // The optional still holds a view after Dispose, so IsValid is what stops this from disposing of
  // it twice.
  if (bannerAdView && bannerAdView->IsValid()) bannerAdView->Dispose();
}

void AudienceNetworkController::LoadInterstitial() {
  interstitialAd.emplace(sdk_, interstitialID).Register(listenerObj);
  auto& on = interstitialAd->events();
  on.loaded = [this] {
    log("Interstitial ad loaded.");
    isInterstitialLoaded = true;
  };
  on.failedToLoad = [this](const std::string& error) {
    log("Interstitial ad failed to load with error: " + error);
    countFailure(interRecheckCounter);
  };
  on.closed = [this] {
    log("Interstitial ad did close.");
    interstitialAd->Dispose();
    LoadInterstitial();
  };
  interstitialAd->LoadAd();
}

void AudienceNetworkController::ShowInterstitial() {
  // Without a loaded ad this only starts a load; the ad is not shown when it arrives, and the
  // caller has to ask again.
  if (!isInterstitialLoaded) return LoadInterstitial();
  interstitialAd->Show();
  // An ad is good for one show. With the flag cleared, another call loads instead of showing this
  // one again.
  isInterstitialLoaded = false;
}

bool AudienceNetworkController::IsInterstitialLoaded() const { return isInterstitialLoaded; }

void AudienceNetworkController::LoadRewardedVideo() {
  rewardedVideoAd.emplace(sdk_, rewardedVideoID).Register(listenerObj);
  auto& on = rewardedVideoAd->events();
  on.loaded = [this] {
    log("RewardedVideo ad loaded.");
    isRewardedAdLoaded = true;
  };
  on.failedToLoad = [this](const std::string& error) {
    log("RewardedVideo ad failed to load with error: " + error);
    countFailure(rewardedRecheckCounter);
  };
  on.closed = [this] {
    log("Rewarded video ad did close.");
    // False means that the reward destroyed this controller, so the ad and the other members must
    // not be touched any more.
    if (!giveReward(onRewardedVideoCompleted)) return;
    rewardedVideoAd->Dispose();
    LoadRewardedVideo();
  };
  rewardedVideoAd->LoadAd();
}

void AudienceNetworkController::ShowRewardedVideo() {
  if (!isRewardedAdLoaded) return LoadRewardedVideo();
  rewardedVideoAd->Show();
  isRewardedAdLoaded = false;
}

void AudienceNetworkController::ShowRewardedVideo(Callback onVideoComplete) {
  // Read beforehand because ShowRewardedVideo() clears the flag. Testing it afterwards would find
  // it false and never store the callback.
  const bool loaded = isRewardedAdLoaded;
  ShowRewardedVideo();
  if (loaded) onRewardedVideoCompleted = std::move(onVideoComplete);
}

bool AudienceNetworkController::IsRewardedVideoLoaded() const { return isRewardedAdLoaded; }

}  // namespace TavrinoxStudio
