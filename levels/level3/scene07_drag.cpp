#include "levels/level3/scene07.h"

namespace pindlebox::level3 {
namespace {

constexpr Name kBowl = L3_scene7::kBowl;
constexpr Names kBeaters{"bit", "bit1"};

}  // namespace

void L3_scene7_Drag::pressed() {
  if (is(kBowl)) hide("hand1");
  if (is(kBeaters)) {
    playWhileHeld(is("bit") ? "bit_sound" : "bit1_sound");
    script().grabBeater(name());
  }
}

void L3_scene7_Drag::dragged() {
  if (is(kBeaters)) clampBeater();
  if (is(kBowl)) carryBowl();
  if (is("reazer") && inside("kit_rect")) wipeDust();
}

void L3_scene7_Drag::released() {
  if (is(kBowl)) show("hand1");
  if (is(kBeaters)) script().releaseTool();
}

void L3_scene7_Drag::carryBowl() {
  // The oven has left by the second trip, but a bowl pushed off the stage could still reach it.
  if (!script().r1_helper) {
    if (inside("oven")) drop().bowl_fun();
  } else if (inside("kit_rect")) {
    setOrder(owner(), 3);
    drop().bowl_drag();
  }
}

void L3_scene7_Drag::wipeDust() {
  if (alpha("dust-pink") > 0) {
    addAlpha("dust-pink", -0.01f);
  } else {
    script().r_helper = true;
  }
}

// A beater that passes a bound is not always put back on that bound.
void L3_scene7_Drag::clampBeater() {
  const Vec2 wanted = owner().position();
  Vec2 held = wanted;
  if (held.x < 0.095f) held.x = 0.14f;
  if (held.x > 1.462f) held.x = 1.457f;
  if (held.y > 0.63f) held.y = 0.63f;
  if (held.y < 0.206f) held.y = 0.026f;
  if (held != wanted) owner().setPosition({held, 0});
}

}  // namespace pindlebox::level3
