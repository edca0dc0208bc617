/*
 * Declares the Audience Network controller, which adds placement by coordinates to the common
 * operations. Its state falls into a banner with its size, place and width, and two full-screen
 * ads, each with a loaded flag. The owner sets the ids before Init, which already loads an
 * interstitial.
 */
#pragma once

#include "ads/controllers/ad_network_base.h"
#include "ads/networks/audience_network.h"

namespace TavrinoxStudio {

// It rewards whenever a video closes, watched or not, and never through `OnRewarded`.
class AudienceNetworkController : public AdNetworkBase {
 public:
  using AdNetworkBase::AdNetworkBase;
  ~AudienceNetworkController() override;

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

  // With its top left corner there. The width is always `bannerAdWidth`.
  void ShowBanner(double x, double y, double width);
  // Gives the same answer as IsRewardedVideoLoaded.
  bool IsRewardedAdLoaded() const { return isRewardedAdLoaded; }

  Id bannerID;
  Id interstitialID;
  Id rewardedVideoID;
  int bannerRecheckCounter = 0;
  int interRecheckCounter = 0;
  int rewardedRecheckCounter = 0;

 private:
  enum class ScreenOrientation { Portrait, Landscape };

  // The width of a standard banner, and the start value of bannerAdWidth.
  static constexpr double defaultBannerAdWidth = 320;

  void showStandardBanner(BannerAdPosition position);
  void loadBanner(std::function<void()> show);

  audience_network::AudienceNetworkAds sdk_{linkAs(audience_network::kBrand)};
  // Built from the link in sdk_, so it has to stay declared after it.
  audience_network::AdUtility screen_{sdk_.link};
  audience_network::AdSize bannerSize = audience_network::AdSize::BANNER_HEIGHT_50;
  audience_network::AdPosition bannerPosition = audience_network::AdPosition::TOP;
  double bannerAdWidth = defaultBannerAdWidth;
  std::optional<audience_network::AdView> bannerAdView;
  ScreenOrientation currentScreenOrientation = ScreenOrientation::Portrait;
  std::optional<audience_network::InterstitialAd> interstitialAd;
  // True from the loaded event until the ad is shown.
  bool isInterstitialLoaded = false;
  std::optional<audience_network::RewardedVideoAd> rewardedVideoAd;
  bool isRewardedAdLoaded = false;
  // Stays set after a reward, so closing a video that was shown without a callback runs the last
  // one given.
  Callback onRewardedVideoCompleted;
  // Empty until Init; the ads are registered with it.
  engine::ObjectRef listenerObj;
};

}  // namespace TavrinoxStudio
