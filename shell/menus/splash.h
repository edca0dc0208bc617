#pragma once

#include "shell/menus/adverts.h"
#include "shell/menus/loading_bar.h"
#include "shell/scene_names.h"

namespace pindlebox {

class SplashManager : public LoadingBar {
  void start() override {
    run(openMenu());
    run(preloadVideos());
  }

  Routine openMenu() {
    co_await fillBar(0.2f, 0.5f);
    loadScene(kMainMenuScene);
  }

  Routine preloadVideos() {
    co_await seconds(0.7f);
    loadRewardedVideo(world());
  }
};

// Keeps the music's object across scene loads. Only the splash carries one, and that loads once.
class BgSoundScript : public Component {
  void start() override { owner().keepAcrossLoads(); }
};

}  // namespace pindlebox
