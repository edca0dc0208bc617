/*
 * Turns presses and drags in the candy and lipstick scenes into steps of the scene's script,
 * chosen by the name of the held object. A press hides the hint for that object. A drag that
 * reaches its target ends at once, without waiting for the release, and then calls the step.
 */
#include "levels/level3/candy_scenes.h"

namespace pindlebox::level3 {
namespace {

using Melting = Level3_Scene3_script;
using Moulding = Level3_Scene4_script;

constexpr Names kBottles{"glitter", "glitter1", "glitter2"};

}  // namespace

void Level3_scene3_Drag::pressed() {
  if (is({"blue-candy", "plastic-bag"})) hide("hand1");
  if (is("hit")) hide("hand2");
  if (is("match-box-stick")) hide("hand3");
  if (is("match-box-stick-2")) hide("hand4");
  if (is("try")) hide("hand");
  if (is(kBottles)) hide("hand3");
}

void Level3_scene3_Drag::dragged() {
  if (is({"bluecandy", "greencandy", "pink-candy"}) && inside("plastic-bad-2_rect")) {
    drop<Melting>().candydrag();
  }
  if (is("hit") && inside("plastic-bad-2_rect")) {
    // Copied before the calls: `hit_drag` starts the routine that raises `count`, and both tests
    // must see the value from before this blow.
    const int blows = world().component<Melting>().count;
    if (blows == 0) drop<Melting>().hit_drag();
    if (blows == 1) drop<Melting>().hit_drag2();
  }
  if (is("match-box-stick") && inside("match-box_rect")) drop<Melting>().matchstick_drag();
  if (is("match-box-stick-2") && inside("slender_rect")) drop<Melting>().matchstick_drag1();

  if (is("try") && inside("lipstics _rect")) drop<Moulding>().try_drag();
  if (is("lipstics") && inside("frig")) drop<Moulding>().lipstick();
  if (is(kBottles) && inside("lipstics _rect")) drop<Moulding>().glitters_drag();
}

void Level3_scene3_Drag::released() {
  if (is("hit")) show("hand2");
}

}  // namespace pindlebox::level3
