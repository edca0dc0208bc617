#include "shell/menus/adverts.h"

#include "ads/tavrinox_ads.h"

namespace pindlebox {

using TavrinoxStudio::TavrinoxAds;

// Guarded, so that the caller goes on to its scene whatever the ad layer runs into.
void showInterstitial(engine::World& world, int sceneIndex) {
  world.guard([&] { TavrinoxAds::Instance(world).ShowInterstitial(sceneIndex); });
}

void loadRewardedVideo(engine::World& world) {
  world.guard([&] { TavrinoxAds::Instance(world).LoadRewardedVideo(); });
}

}  // namespace pindlebox
