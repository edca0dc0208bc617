/*
 * Hands one ComponentTypes on to the 24 scene functions in turn. Nothing is added directly here,
 * so a scene missing from this list goes unregistered by addComponents.
 */
#include "levels/level2/level2.h"

namespace pindlebox::level2 {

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
  addScene16(types);
  addScene17(types);
  addScene18(types);
  addScene19(types);
  addScene20(types);
  addScene21(types);
  addScene22(types);
  addScene23(types);
  addScene24(types);
}

}  // namespace pindlebox::level2
