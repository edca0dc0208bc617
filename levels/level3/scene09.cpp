// Eating the vanity case.
#include "levels/level3/kit_parts.h"
#include "levels/level3/level3.h"
#include "shell/finish/eating_script.h"

namespace pindlebox::level3 {
namespace {

class L3_scene9 : public EatingScript {
 public:
  // Only data is supplied here; the behaviour is all inherited. The parts table is the one that
  // L3_scene8 also passes, so a change to it reaches both the dressing and the eating.
  L3_scene9()
      : EatingScript({.parts = kKitParts,
                      .dressed = {"KitFront_fun", "NailPolish_fun", "Try_fun", "Lipstick_fun",
                                  "Brush_fun", "Kit_fun"},
                      .nextAt = {2.54f, 2.99f},
                      .eatAgainAt = {2.65f, 4.18f}}) {}
};

}  // namespace

void addScene9(ComponentTypes& types) { types.add<L3_scene9>("L3_scene9"); }

}  // namespace pindlebox::level3
