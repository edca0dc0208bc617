/*
 * Turns the link's start result and the events of its adverts into calls on a Listener. Load and
 * Show both go through advertAt, so a placement keeps a single Advert, and the handlers that one
 * call sets stay on it until a later call replaces them. Handlers are set before the advert is
 * told to act, so that an immediate answer is heard too.
 */
#include "ads/networks/unity_ads.h"

namespace TavrinoxStudio::unity_ads {

void Advertisement::Initialize(const Id& gameId, bool testMode, Listener& listener) {
  link_.start(gameId, testMode, [&listener](bool started) {
    if (started) return listener.OnInitializationComplete();
    listener.OnInitializationFailed(Error::NOT_STARTED, "The network cannot be started");
  });
}

void Advertisement::Load(const Id& placementId, Listener& listener) {
  Advert& advert = advertAt(placementId);
  advert.events.loaded = [&listener, placementId] { listener.OnUnityAdsAdLoaded(placementId); };
  advert.events.failedToLoad = [&listener, placementId](const std::string& message) {
    listener.OnUnityAdsFailedToLoad(placementId, Error::NOT_LOADED, message);
  };
  advert.load();
}

void Advertisement::Show(const Id& placementId, Listener& listener) {
  const auto completion = [&](CompletionState state) {
    // The id is copied, as the caller's may be gone when the event comes; the listener is held by
    // reference.
    return [&listener, placementId, state] { listener.OnUnityAdsShowComplete(placementId, state); };
  };
  Advert& advert = advertAt(placementId);
  advert.events.failedToShow = [&listener, placementId](const std::string& message) {
    listener.OnUnityAdsShowFailure(placementId, Error::NOT_SHOWN, message);
  };
  advert.events.opened = [&listener, placementId] { listener.OnUnityAdsShowStart(placementId); };
  advert.events.watched = completion(CompletionState::COMPLETED);
  advert.events.skipped = completion(CompletionState::SKIPPED);
  advert.showFullScreen();
}

Advert& Advertisement::advertAt(const Id& placementId) {
  // operator[] puts a null pointer in for a new placement, which the next line fills.
  auto& advert = placements_[placementId];
  if (!advert) advert = std::make_shared<Advert>(link_, placementId);
  return *advert;
}

}  // namespace TavrinoxStudio::unity_ads
