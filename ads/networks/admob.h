// A stand-in for AdMob's SDK: only what its controller uses.
#pragma once

#include "ads/networks/advert.h"

namespace TavrinoxStudio::admob {

inline constexpr Brand kBrand{"AdMob", "pink"};

inline constexpr char kTestBannerId[] = "test-banner";
inline constexpr char kTestInterstitialId[] = "test-interstitial";
inline constexpr char kTestRewardedVideoId[] = "test-rewarded-video";

enum class AdSize { Banner, MediumRectangle, SmartBanner };
enum class AdPosition { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

struct AdRequest {
  struct Builder {
    AdRequest Build() const { return {}; }
  };
};

struct RequestConfiguration {
  bool childDirectedTreatment = false;
};

class MobileAds {
 public:
  explicit MobileAds(Link link) : link(std::move(link)) {}

  // Neither makes a difference to a simulated advert.
  void SetRequestConfiguration(const RequestConfiguration&) {}
  void SetiOSAppPauseOnBackground(bool) {}

  void Initialize(std::function<void()> finished) const {
    link.start(std::nullopt, /*testMode=*/false, [finished = std::move(finished)](bool started) {
      if (started) finished();
    });
  }

  const Link link;
};

class FullScreenAd {
 public:
  FullScreenAd(const MobileAds& sdk, const Id& adUnitId)
      : advert_(std::make_shared<Advert>(sdk.link, adUnitId)) {}

  Advert::Events& events() { return advert_->events; }
  void LoadAd(const AdRequest&) { advert_->load(); }
  bool IsLoaded() const { return advert_->loaded(); }
  void Show() { advert_->showFullScreen(); }
  void Destroy() { advert_->dispose(); }

 private:
  std::shared_ptr<Advert> advert_;
};

using InterstitialAd = FullScreenAd;
using RewardedAd = FullScreenAd;  // its reward is earned with the event `watched`

// Shows itself once it is loaded, unless it has been hidden by then.
class BannerView {
 public:
  BannerView(const MobileAds& sdk, const Id& adUnitId, AdSize size, AdPosition position);

  Advert::Events& events() { return advert_->events; }
  void LoadAd(const AdRequest&) { advert_->load(); }
  void Show() { advert_->anchorBanner(anchor_, size_); }
  void Hide() { advert_->hideBanner(); }
  void Destroy() { advert_->dispose(); }

 private:
  std::shared_ptr<Advert> advert_;
  engine::Vec2 anchor_;
  engine::Vec2 size_;
};

}  // namespace TavrinoxStudio::admob
