#include "shell/shell_components.h"

#include "shell/components/blink_animation.h"
#include "shell/components/cue.h"
#include "shell/components/exit_popup.h"
#include "shell/components/ground_shadow.h"
#include "shell/finish/bite_counter.h"
#include "shell/menus/loading_screen.h"
#include "shell/scene_button.h"

namespace pindlebox {

void addShellComponents(ComponentTypes& types) {
  types.add<BlinkAnimation>("BlinkAnimation");
  types.add<Cue>("Cue");
  types.add<EatScript1>("EatScript1");
  types.add<GroundShadow>("GroundShadow");
  types.add<pop_up_script>("pop_up_script");
  types.add<SceneButton>("SceneButton");
  types.add<ShownWith>("ShownWith");
  types.add<TRB_Loading>("TRB_Loading");
}

}  // namespace pindlebox
