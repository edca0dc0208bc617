#include "shell/menus/adverts.h"

namespace pindlebox {

void showInterstitial(engine::World&, int) {}
void loadRewardedVideo(engine::World&) {}

}  // namespace pindlebox
