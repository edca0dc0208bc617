// All that the game asks of the ad layer. It relies on no result.
#pragma once

#include "engine/core/world.h"

namespace pindlebox {

void showInterstitial(engine::World& world, int sceneIndex);
void loadRewardedVideo(engine::World& world);

}  // namespace pindlebox
