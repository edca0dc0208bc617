/*
 * Registers the component types of the level's fifteen scenes through one call, each scene adding
 * its own to the same table.
 */
#include "levels/level1/level1.h"

namespace pindlebox::level1 {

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
  addScene10(types);
  addScene11(types);
  addScene12(types);
  addScene13(types);
  addScene14(types);
  addScene15(types);
}

}  // namespace pindlebox::level1
