/*
 * Handles the main menu's buttons: Play goes through the loading screen, others open links, and
 * Remove stores a flag. MainMenu and Remove_Ads_script do not call each other here; they meet in
 * that stored flag, which one writes and the other reads on waking.
 */
#include "shell/menus/main_menu.h"

#include "shell/game_manager.h"
#include "shell/scene_names.h"
#include "shell/settings.h"

namespace pindlebox {
namespace {

constexpr char kRemoveAdsKey[] = "trb_remove_ads";

}  // namespace

void MainMenu::expose(Bindings& bindings) {
  bindings.method("Play", [this] { Play(); });
  bindings.method("rate", [this] { rate(); });
  bindings.method("Privacy", [this] { Privacy(); });
}

void MainMenu::awake() {
  // This runs on waking, so a flag stored by Remove swaps the two buttons the next time the menu
  // wakes, not at once.
  if (world().stored().get(kRemoveAdsKey) != 1) return;
  hide("Remove");
  show("Restore");
}

Routine MainMenu::bringPlay() {
  co_await seconds(1);
  moveTo("Play", {0.1f, 0.18f}, 0.3f, Ease::OutBounce);
}

void MainMenu::Play() {
  // The loading screen's table maps this tag to the level selection. It is stored before the load
  // because that screen reads it.
  game().Scene_name = "selection";
  loadScene(kLoadingScene);
}

void MainMenu::rate() { world().openLink(rateLink(world())); }

void MainMenu::Privacy() { world().openLink(privacyLink(world())); }

void More_game_Script::expose(Bindings& bindings) {
  bindings.method("More_Game", [this] { More_Game(); });
}

void More_game_Script::More_Game() { world().openLink(moreGamesLink(world())); }

void Remove_Ads_script::expose(Bindings& bindings) {
  bindings.field("Remove_popup", Remove_popup);
  bindings.method("PopUp_open", [this] { PopUp_open(); });
  bindings.method("Close_popup", [this] { Close_popup(); });
  bindings.method("Remove", [this] { Remove(); });
}

void Remove_Ads_script::PopUp_open() {
  playSound("pop_upsound");
  Remove_popup->setActive(true);
}

void Remove_Ads_script::Close_popup() {
  playSound("pop_upsound");
  Remove_popup->setActive(false);
}

void Remove_Ads_script::Remove() {
  playSound("pop_upsound");
  world().stored().set(kRemoveAdsKey, 1);
}

}  // namespace pindlebox
