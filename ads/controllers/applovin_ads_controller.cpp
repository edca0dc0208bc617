/*
 * Passes the controller's calls on to the AppLovin plugin and takes its answers back as text
 * events. Init creates an engine object with a Listener component and gives the plugin that
 * object's name; the component forwards each text to onAppLovinEventReceived, which sorts it by
 * the marker it contains. Whether an ad is ready is asked of the plugin each time, so no loaded
 * flags are kept here.
 */
#include "ads/controllers/applovin_ads_controller.h"

namespace TavrinoxStudio {
namespace {

using namespace applovin;

// The horizontal place comes first, then the vertical one. Positions without their own case go to
// the top centre.
std::pair<float, float> placeFor(BannerAdPosition position) {
  switch (position) {
    case BannerAdPosition::TopLeft: return {AD_POSITION_LEFT, AD_POSITION_TOP};
    case BannerAdPosition::TopRight: return {AD_POSITION_RIGHT, AD_POSITION_TOP};
    case BannerAdPosition::Bottom: return {AD_POSITION_CENTER, AD_POSITION_BOTTOM};
    case BannerAdPosition::BottomLeft: return {AD_POSITION_LEFT, AD_POSITION_BOTTOM};
    case BannerAdPosition::BottomRight: return {AD_POSITION_RIGHT, AD_POSITION_BOTTOM};
    default: return {AD_POSITION_CENTER, AD_POSITION_TOP};
  }
}

}  // namespace

// The plugin can only send to an object. This passes its messages on to the controller.
class ApplovinAdsController::Listener : public engine::Component {
 public:
  ApplovinAdsController* controller = nullptr;

  void expose(engine::Bindings& bindings) override {
    bindings.methodTakingText(AppLovin::kEventMethod, [this](const std::string& ev) {
      // The destructor clears this pointer, so a message that still arrives after that is dropped.
      if (controller) controller->onAppLovinEventReceived(ev);
    });
  }
};

ApplovinAdsController::~ApplovinAdsController() {
  // Before Init there is no object to detach or destroy.
  if (!listener_) return;
  listener_->get<Listener>().controller = nullptr;
  listener_->destroy();
}

void ApplovinAdsController::Init() {
  log("ApplovinAdsController Init() Called!");
  listener_ = makeListener("ApplovinAdsEventListener");
  // The component gets its controller before the plugin learns the object's name, so the first
  // event already has somewhere to go.
  listener_->add<Listener>().controller = this;
  sdk_.SetSdkKey(SDK_KEY);
  sdk_.InitializeSdk();
  sdk_.SetTestAdsEnabled(isTestMode ? "true" : "false");
  sdk_.SetEventReceiver(listener_->name);
  // Comes after the key, the start and the receiver, since the preload depends on the first two
  // and reports to the third.
  sdk_.PreloadInterstitial();
}

void ApplovinAdsController::ShowBanner() { sdk_.ShowAd(bannerPosX, bannerPosY); }

void ApplovinAdsController::ShowBanner(BannerAdSize, BannerAdPosition position) {
  // The size is ignored. The place is remembered, so a later ShowBanner without arguments uses it
  // again.
  std::tie(bannerPosX, bannerPosY) = placeFor(position);
  ShowBanner();
}

void ApplovinAdsController::HideBanner() { sdk_.HideAd(); }
// The same as hiding: the remembered place stays, and ShowBanner brings a banner back.
void ApplovinAdsController::DestroyBanner() { sdk_.HideAd(); }

void ApplovinAdsController::LoadInterstitial() { sdk_.PreloadInterstitial(); }

void ApplovinAdsController::ShowInterstitial() {
  // With nothing preloaded this does nothing, and it starts no load either.
  if (sdk_.HasPreloadedInterstitial()) sdk_.ShowInterstitial();
}

bool ApplovinAdsController::IsInterstitialLoaded() const { return sdk_.HasPreloadedInterstitial(); }

void ApplovinAdsController::LoadRewardedVideo() { sdk_.LoadRewardedInterstitial(); }

void ApplovinAdsController::ShowRewardedVideo() {
  log("Dont use applovin rewarded Video. It produces exceptions. SDK need to be Updated");
  if (sdk_.IsIncentInterstitialReady()) sdk_.ShowRewardedInterstitial();
}

void ApplovinAdsController::ShowRewardedVideo(Callback onVideoComplete) {
  // Set before the video starts, so that the approval event finds this callback.
  OnRewarded = std::move(onVideoComplete);
  sdk_.ShowRewardedInterstitial();
}

bool ApplovinAdsController::IsRewardedVideoLoaded() const {
  return sdk_.IsIncentInterstitialReady();
}

void ApplovinAdsController::onAppLovinEventReceived(const std::string& ev) {
  // A marker may stand anywhere in the text, and the first branch that matches wins. A text with
  // none of the markers is ignored.
  const auto has = [&](const char* marker) { return ev.find(marker) != ev.npos; };
  if (has("LOADINTERFAILED") || has("HIDDENINTER")) {
    countFailure(interRecheckCounter);
  } else if (has("LOADREWARDEDFAILED") || has("HIDDENREWARDED")) {
    countFailure(rewardedRecheckCounter);
  } else if (has("REWARDAPPROVED")) {
    // Stays the last step, because the reward may destroy this controller.
    giveReward(OnRewarded);
  }
}

}  // namespace TavrinoxStudio
