// Dressing the box.
#include "levels/level1/kit_parts.h"
#include "levels/level1/level1.h"
#include "shell/finish/decoration_script.h"

namespace pindlebox::level1 {
namespace {

// Only configures DecorationScript: it overrides nothing, so what the scene does comes from the
// base class and the values passed here. Scene 15 is given the same kKitParts, so a change to that
// table reaches both scenes.
class L1_scene14 : public DecorationScript {
 public:
  L1_scene14()
      : DecorationScript(
            {.parts = kKitParts,
             .eatingScene = "TRB_L1_scene15",
             .burst = "particles",
             .pickSound = "Button_sound",
             .gathered = {"kit_cointainer", "kit1_cointainer", "Brush_cointainer",
                          "lipstick_cointainer", "Try_cointainer", "mascara_cointainer"},
             .lastPanelHidesBack = true,
             .firstLine = "hjdfkds",
             .doneLine = "andbfk"}) {}
};

}  // namespace

void addScene14(ComponentTypes& types) { types.add<L1_scene14>("L1_scene14"); }

}  // namespace pindlebox::level1
