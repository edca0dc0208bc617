/*
 * Shows a list of frames on one sprite, one each time the game clock reaches a deadline that
 * `update` then sets again. Starting and stopping only change `Flag`, so the place in the list is
 * kept between runs. A frame also starts a routine that flips the sprite and then turns it back.
 * Once the list has run out, `CompleteAnimation` can swap one object for another.
 */
#include "levels/level3/bowl_mixing_animation.h"

#include "levels/level3/batter_script.h"

namespace pindlebox::level3 {

void BowlMixingAnimation::expose(Bindings& bindings) {
  bindings.field("animArray", animArray);
  bindings.field("waitInSeconds", waitInSeconds);
  bindings.field("NameOfSprite", NameOfSprite);
  bindings.method("StartAnimation", [this] { StartAnimation(); });
  bindings.method("StopAnimation", [this] { StopAnimation(); });
  bindings.method("Animate", [this] { Animate(); });
  bindings.method("ShakeLayer", [this] { ShakeLayer(); });
}

void BowlMixingAnimation::check() {
  if (animArray.empty() || waitInSeconds <= 0) {
    throw SceneError("a mixing animation needs frames, and a time above 0 between them");
  }
}

void BowlMixingAnimation::StartAnimation() {
  // False while frames are running, so a second start cannot push the deadline back.
  if (!Flag) return;
  nextFrameAt_ = world().clock().game + stepsIn(waitInSeconds);
  fadeTo(NameOfSprite, 1, 0.5f);
  Flag = false;
}

void BowlMixingAnimation::StopAnimation() { Flag = true; }

void BowlMixingAnimation::update() {
  if (Flag || world().clock().game < nextFrameAt_) return;
  // Counted from now and not from the old deadline, so a late update shows one frame and no burst
  // of missed ones.
  nextFrameAt_ = world().clock().game + stepsIn(waitInSeconds);
  Animate();
}

void BowlMixingAnimation::Animate() {
  // With 3 frames the counter goes from 0 to 3 and stays there, the value that `CompleteAnimation`
  // waits for.
  if (counterOfLimit == animArray.size()) return;
  sprite(NameOfSprite).sprite = animArray[counterOfLimit++];
  run(layerFlip());
}

Routine BowlMixingAnimation::layerFlip() {
  co_await seconds(0.5f);
  setFlipped(NameOfSprite, true);
  co_await seconds(0.5f);
  setFlipped(NameOfSprite, false);
}

void BowlMixingAnimation::CompleteAnimation(Name outObj, Name inObj, float inObjPosX,
                                            float inObjPosY, float moveDuration) {
  if (counterOfLimit != animArray.size()) return;
  Object& leaving = object(outObj);
  if (auto* handler = leaving.find<Drag>()) handler->remove();
  world().tweens().moveInWorld(leaving, {20, leaving.position().y, 0}, moveDuration).delay(2);
  moveTo(inObj, {inObjPosX, inObjPosY}, moveDuration).delay(2.5f);
}

}  // namespace pindlebox::level3
