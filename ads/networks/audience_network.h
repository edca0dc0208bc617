// A stand-in for Audience Network's SDK: only what its controller uses.
#pragma once

#include "ads/networks/advert.h"

namespace TavrinoxStudio::audience_network {

inline constexpr Brand kBrand{"Audience Network", "lilac"};

enum class AdSize { BANNER_HEIGHT_50, RECTANGLE_HEIGHT_250 };
enum class AdPosition { TOP, BOTTOM };

struct AudienceNetworkAds {
  Link link;

  void Initialize() const { link.start(std::nullopt, /*testMode=*/false); }
};

// The screen, in the points by which banners are placed.
struct AdUtility {
  Link link;

  double Width() const { return link.network().screen.x; }
  double Height() const { return link.network().screen.y; }
};

// What all three kinds of advert can do.
class Ad {
 public:
  Ad(const AudienceNetworkAds& sdk, const Id& placementId)
      : advert_(std::make_shared<Advert>(sdk.link, placementId)) {}

  // Simulated events reach the main thread without the event object's help.
  void Register(const engine::ObjectRef&) {}
  Advert::Events& events() { return advert_->events; }
  void LoadAd() { advert_->load(); }
  void Dispose() { advert_->dispose(); }

 protected:
  std::shared_ptr<Advert> advert_;
};

class FullScreenAd : public Ad {
 public:
  using Ad::Ad;

  void Show() { advert_->showFullScreen(); }
};

using InterstitialAd = FullScreenAd;
using RewardedVideoAd = FullScreenAd;

class AdView : public Ad {
 public:
  // Left to itself, a low banner spans the screen.
  AdView(const AudienceNetworkAds& sdk, const Id& placementId, AdSize size)
      : Ad(sdk, placementId),
        size_(size == AdSize::RECTANGLE_HEIGHT_250
                  ? kRectangleBanner
                  : engine::Vec2(sdk.link.network().screen.x, kStandardBanner.y)) {}

  bool IsValid() const { return !advert_->disposed(); }
  void Show(AdPosition position) {
    advert_->anchorBanner({0.5f, position == AdPosition::BOTTOM ? 1 : 0}, size_);
  }
  void ShowWithWidth(double x, double y, double width) {
    advert_->showBanner({x, y}, {width, size_.y});
  }

 private:
  engine::Vec2 size_;
};

}  // namespace TavrinoxStudio::audience_network
