// Eating the box.
#include "levels/level1/kit_parts.h"
#include "levels/level1/level1.h"
#include "shell/finish/eating_script.h"

namespace pindlebox::level1 {
namespace {

// Only configures EatingScript, with no methods of its own. It takes the same kKitParts as scene
// 14, which names this scene as its eatingScene, and adds the dressed names, two positions and a
// finale line.
class L1_scene15 : public EatingScript {
 public:
  L1_scene15()
      : EatingScript({.parts = kKitParts,
                      .dressed = {"KitFront_fun", "Lipstick_fun", "Brush_fun", "Try_fun",
                                  "Mascara_fun", "Kit_fun", "CakeDecor_fun"},
                      .nextAt = {2.54f, 2.99f},
                      .eatAgainAt = {2.6f, 4.2f},
                      .finaleLine = "nbckkds"}) {}
};

}  // namespace

void addScene15(ComponentTypes& types) { types.add<L1_scene15>("L1_scene15"); }

}  // namespace pindlebox::level1
