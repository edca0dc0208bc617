// Dressing the shell compact.
#include "levels/level2/kit_parts.h"
#include "levels/level2/level2.h"
#include "shell/finish/decoration_script.h"

namespace pindlebox::level2 {
namespace {

// Adds no behaviour of its own: the setup is all that `DecorationScript` gets from here.
// `kKitParts` is also what `L2_scene24` hands to `EatingScript`, so a change to that list reaches
// both scenes.
class L2_scene23 : public DecorationScript {
 public:
  L2_scene23()
      : DecorationScript({.parts = kKitParts,
                          .eatingScene = "TRB_L2_scene24",
                          .burst = "particles1",
                          .gathered = {"kit_cointainer", "kit1_cointainer", "lipstick_cointainer",
                                       "Try_cointainer", "Nailpaint_cointainer"}}) {}
};

}  // namespace

void addScene23(ComponentTypes& types) { types.add<L2_scene23>("L2_scene23"); }

}  // namespace pindlebox::level2
