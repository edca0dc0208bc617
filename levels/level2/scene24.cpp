// Eating the shell compact.
#include "levels/level2/kit_parts.h"
#include "levels/level2/level2.h"
#include "shell/finish/eating_script.h"

namespace pindlebox::level2 {
namespace {

// Only a setup for `EatingScript`. The parts come from the same `kKitParts` as in `L2_scene23`, so
// the two scenes cannot disagree about the list.
class L2_scene24 : public EatingScript {
 public:
  L2_scene24()
      : EatingScript(
            {.parts = kKitParts,
             .dressed = {"KitFront_fun", "NailPolish_fun", "Try_fun", "Lipstick_fun", "Kit_fun"},
             .nextAt = {2.532f, 3.216f},
             .eatAgainAt = {2.63f, 4.214f}}) {}
};

}  // namespace

void addScene24(ComponentTypes& types) { types.add<L2_scene24>("L2_scene24"); }

}  // namespace pindlebox::level2
