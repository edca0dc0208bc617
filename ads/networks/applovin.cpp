/*
 * Reuses one advert of each kind for every load and show. Handlers set in the constructor turn
 * events of the interstitial and rewarded adverts into strings, which send() passes to the named
 * receiver; the banner reports nothing.
 */
#include "ads/networks/applovin.h"

namespace TavrinoxStudio::applovin {
namespace {

float anchorOf(float position) {
  // A float holds these constants exactly, so == finds them. LEFT and TOP end up as 0.
  if (position == AD_POSITION_CENTER) return 0.5f;
  return position == AD_POSITION_RIGHT || position == AD_POSITION_BOTTOM ? 1 : 0;
}

}  // namespace

AppLovin::AppLovin(const Link& link)
    : link_(link),
      banner_(std::make_shared<Advert>(link, "banner")),
      interstitial_(std::make_shared<Advert>(link, "interstitial")),
      rewarded_(std::make_shared<Advert>(link, "rewarded")) {
  const auto sending = [this](const char* event) {
    // The generic parameters swallow the error text of failedToLoad, so one lambda fits both kinds
    // of handler.
    return [this, event](const auto&...) { send(event); };
  };
  interstitial_->events.failedToLoad = sending("LOADINTERFAILED");
  interstitial_->events.closed = sending("HIDDENINTER");
  rewarded_->events.failedToLoad = sending("LOADREWARDEDFAILED");
  rewarded_->events.watched = sending("REWARDAPPROVED");
  rewarded_->events.closed = sending("HIDDENREWARDED");
}

void AppLovin::ShowAd(float x, float y) {
  if (!banner_->loaded()) banner_->load();
  banner_->anchorBanner({anchorOf(x), anchorOf(y)}, kStandardBanner);
}

void AppLovin::send(const std::string& event) const {
  // Looked up by name for each event; if no receiver is set or found, the event is dropped.
  engine::Object* receiver = receiver_ ? link_.world.findObject(*receiver_) : nullptr;
  if (receiver) receiver->send(kEventMethod, event);
}

}  // namespace TavrinoxStudio::applovin
