/*
 * Takes one simulated advert from load through show to close. The network is asked for an outcome
 * at once, and handlers hear of it in a later step. A banner's card needs both a place and a
 * finished load, and whichever comes last raises it. Pending events hold the advert through
 * shared_from_this(), so it must be owned by a shared_ptr.
 */
#include "ads/networks/advert.h"

namespace TavrinoxStudio {
namespace {

using engine::kStage;
using engine::Vec2;

constexpr char kLoadError[] = "No advert is on offer";
constexpr char kShowError[] = "The advert cannot be shown";

}  // namespace

// Calls a copy, since a handler may detach itself.
template <class Handler, class... Arguments>
void Advert::tell(Handler Events::*event, Arguments... arguments) {
  const Handler handler = events.*event;
  // disposed_ is checked on delivery, so events queued before dispose() are dropped too.
  if (handler && !disposed_) handler(arguments...);
}

template <class Handler, class... Arguments>
void Advert::tellLater(Handler Events::*event, Arguments... arguments) {
  link_.later(
      [self = shared_from_this(), event, arguments...] { self->tell(event, arguments...); });
}

void Advert::load() {
  const Outcome outcome = ask(Call::Load);
  if (outcome == Outcome::Skip) return;
  link_.later(
      [self = shared_from_this(), outcome] { self->finishLoading(outcome == Outcome::Succeed); });
}

void Advert::finishLoading(bool success) {
  if (disposed_) return;
  // A failed reload also takes back an advert that was ready.
  loaded_ = success;
  if (!success) return tell(&Events::failedToLoad, kLoadError);
  if (bannerPlace_) raiseBanner();
  tell(&Events::loaded);
}

void Advert::showFullScreen() {
  // Without a loaded advert the show fails and the network is not asked.
  const Outcome outcome = loaded_ ? ask(Call::Show) : Outcome::Fail;
  loaded_ = false;
  if (outcome == Outcome::Fail) return tellLater(&Events::failedToShow, kShowError);
  tellLater(&Events::opened);
  if (outcome == Outcome::Skip) return finishShowing(/*watched=*/false);
  showFullScreenCard(link_.world, link_.brand,
                     [self = shared_from_this()](bool watched) { self->finishShowing(watched); });
}

void Advert::finishShowing(bool watched) {
  tellLater(watched ? &Events::watched : &Events::skipped);
  tellLater(&Events::closed);
}

void Advert::showBanner(Vec2 corner, Vec2 size) {
  const Vec2 unitsPerPoint = kStage.size() / link_.network().screen;
  // Points count down from the top and stage units up, so y is subtracted below.
  const Vec2 middle = (corner + size / 2.0f) * unitsPerPoint;
  // Must come before the new place is set, since hideBanner() clears bannerPlace_.
  hideBanner();
  bannerPlace_ =
      engine::Rect::around({kStage.left + middle.x, kStage.top - middle.y}, size * unitsPerPoint);
  if (loaded_) raiseBanner();
}

void Advert::anchorBanner(Vec2 anchor, Vec2 size) {
  // A 320 by 50 banner on a 400 by 600 screen leaves 80 by 550, so anchor (0.5, 1) gives the
  // corner (40, 550).
  showBanner((link_.network().screen - size) * anchor, size);
}

void Advert::raiseBanner() {
  // A repeated load finds the card already up and must not add a second.
  if (banner_) return;
  const Outcome outcome = ask(Call::Show);
  if (outcome == Outcome::Fail) return tellLater(&Events::failedToShow, kShowError);
  if (outcome == Outcome::Skip) return tellLater(&Events::closed);
  banner_ = showBannerCard(link_.world, link_.brand, *bannerPlace_);
}

void Advert::hideBanner() {
  // Forgetting the place also keeps a load under way from raising the banner.
  bannerPlace_.reset();
  if (engine::Object* card = std::exchange(banner_, {}).get()) card->destroy();
}

void Advert::dispose() {
  disposed_ = true;
  loaded_ = false;
  hideBanner();
}

}  // namespace TavrinoxStudio
