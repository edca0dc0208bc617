/*
 * Works out a banner's anchor and size in screen points and hands both to the Advert that shows
 * it.
 */
#include "ads/networks/admob.h"

namespace TavrinoxStudio::admob {
namespace {

using engine::Vec2;

// By AdPosition.
constexpr std::array<Vec2, 6> kAnchors{{{0.5f, 0}, {0, 0}, {1, 0}, {0.5f, 1}, {0, 1}, {1, 1}}};

Vec2 pointsOf(AdSize size, Vec2 screen) {
  switch (size) {
    case AdSize::MediumRectangle: return kRectangleBanner;
    // On a screen of 400 by 600 points this is 400 by 50.
    case AdSize::SmartBanner: return {screen.x, kStandardBanner.y};
    default: return kStandardBanner;
  }
}

}  // namespace

BannerView::BannerView(const MobileAds& sdk, const Id& adUnitId, AdSize size, AdPosition position)
    : advert_(std::make_shared<Advert>(sdk.link, adUnitId)),
      anchor_(kAnchors.at(static_cast<std::size_t>(position))),
      size_(pointsOf(size, sdk.link.network().screen)) {
  // Nothing is loaded yet, so this only records the place for the load to use.
  Show();
}

}  // namespace TavrinoxStudio::admob
