/*
 * Registers the component types of the nine scenes and the two spare variants through their own
 * functions, and adds the mixing animation directly.
 */
#include "levels/level3/level3.h"

#include "levels/level3/bowl_mixing_animation.h"

namespace pindlebox::level3 {

void addComponents(engine::ComponentTypes& types) {
  addScene1(types);
  addScene2(types);
  addScene3(types);
  addScene4(types);
  addScene5(types);
  addScene6(types);
  addScene7(types);
  addScene8(types);
  addScene9(types);
  addSpareMixing(types);
  addSpareAssembly(types);
  types.add<BowlMixingAnimation>("BowlMixingAnimation");
}

}  // namespace pindlebox::level3
