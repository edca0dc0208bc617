/*
 * Enters the shell's components in the type table, each under a text name, so that they can be
 * created by that name, in the way `Helper::AddDrag` asks for its handler through `addByName`.
 */
#include "shell/shell_components.h"

#include "shell/components/blink_animation.h"
#include "shell/components/exit_popup.h"
#include "shell/components/ground_shadow.h"
#include "shell/components/played_with.h"
#include "shell/components/shown_with.h"
#include "shell/components/waterline.h"
#include "shell/finish/bite_counter.h"
#include "shell/menus/level_selection.h"
#include "shell/menus/loading_screen.h"
#include "shell/menus/main_menu.h"
#include "shell/menus/splash.h"
#include "shell/scene_button.h"
#include "shell/spare/cream_spreading.h"
#include "shell/spare/helper.h"
#include "shell/spare/small_components.h"

namespace pindlebox {

// The compiler does not compare a text name with its class, so renaming a class leaves the text as
// it was. `Rotation` and `Rotstion` are two separate classes, and neither entry can stand for the
// other.
void addShellComponents(ComponentTypes& types) {
  types.add<BlinkAnimation>("BlinkAnimation");
  types.add<EatScript1>("EatScript1");
  types.add<GroundShadow>("GroundShadow");
  types.add<PlayedWith>("PlayedWith");
  types.add<pop_up_script>("pop_up_script");
  types.add<SceneButton>("SceneButton");
  types.add<ShownWith>("ShownWith");
  types.add<Waterline>("Waterline");

  // The menus.
  types.add<BgSoundScript>("BgSoundScript");
  types.add<Level_Selection>("Level_Selection");
  types.add<MainMenu>("MainMenu");
  types.add<More_game_Script>("More_game_Script");
  types.add<Remove_Ads_script>("Remove_Ads_script");
  // Only the derived type is entered; its base, `LoadingBar`, has no name in this list.
  types.add<SplashManager>("SplashManager");
  types.add<TRB_Loading>("TRB_Loading");

  // Spare: no cake carries these.
  types.add<ButtonEffect>("ButtonEffect");
  types.add<DownArrowEffect>("DownArrowEffect");
  types.add<DownArrowEffect1>("DownArrowEffect1");
  types.add<DragSelection>("DragSelection");
  types.add<FinalScene>("FinalScene");
  types.add<FollowMouse>("FollowMouse");
  types.add<Helper>("Helper");
  types.add<LeftArrowEffect>("LeftArrowEffect");
  types.add<LoadingManager>("LoadingManager");
  // Belongs with `FollowMouse` and `RayCastCount`: the latter's `finish` fetches this one from
  // "Cream1" and `FollowMouse` from "Knife" to switch them off.
  types.add<RaycastCheck6>("RaycastCheck6");
  types.add<RayCastCount>("RayCastCount");
  types.add<RightArrow>("RightArrow");
  types.add<Rotation>("Rotation");
  types.add<Rotstion>("Rotstion");
  types.add<ScaleBtnEffect>("ScaleBtnEffect");
  types.add<Testing>("Testing");
}

}  // namespace pindlebox
