/*
 * Brings in three cakes and turns a choice into a scene change, by storing a tag in the
 * GameManager and loading the loading screen, which looks the tag up. Home goes to the main menu
 * without that detour, after asking for an advert.
 */
#include "shell/menus/level_selection.h"

#include "engine/core/audio_source.h"
#include "shell/game_manager.h"
#include "shell/menus/adverts.h"
#include "shell/scene_names.h"

namespace pindlebox {

void Level_Selection::expose(Bindings& bindings) {
  bindings.method("Level_1", [this] { Level_1(); });
  bindings.method("Level_2", [this] { Level_2(); });
  bindings.method("Level_3", [this] { Level_3(); });
  bindings.method("Home", [this] { Home(); });
  bindings.method("sound_btn", [this] { sound_btn(); });
}

Routine Level_Selection::bringCakes() {
  moveTo("kit-1", {1.57f, -1.1f}, 0.5f, Ease::OutBounce);
  co_await seconds(0.8f);
  moveTo("kit-2", {-1.94f, 0.28f}, 0.5f, Ease::OutBounce);
  co_await seconds(0.8f);
  moveTo("kit-3", {1.52f, 2.19f}, 0.5f, Ease::OutBounce);
}

Routine Level_Selection::choose(Name tag, Name particles) {
  playParticles(particles);
  game().Scene_name = tag;
  co_await seconds(0.8f);
  loadScene(kLoadingScene);
}

Routine Level_Selection::Wait_Home() {
  showInterstitial(world(), 1);
  co_await seconds(0.2f);
  loadScene(kMainMenuScene);
}

void Level_Selection::sound_btn() {
  // A game started past the splash has no music to switch.
  const Object* holder = world().findObject("Bg_sound");
  if (!holder) return;
  auto& music = holder->get<AudioSource>();
  music.isPlaying() ? music.stop() : music.play();
  // Asked again after the switch, so that the icons show the new state.
  setShown("sound", music.isPlaying());
  setShown("sound-off", !music.isPlaying());
}

}  // namespace pindlebox
