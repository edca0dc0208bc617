#pragma once

#include "shell/script.h"

namespace pindlebox::level3 {

// Mixes a bowl by the clock: shows a list of frames on one sprite, with a shake for each. No cake
// uses it.
class BowlMixingAnimation : public Script {
 public:
  std::vector<const Sprite*> animArray;
  float waitInSeconds = 0;
  std::string NameOfSprite;

  // Goes on from the frame at which it was stopped.
  void StartAnimation();
  void StopAnimation();
  void Animate();
  void ShakeLayer() { run(layerFlip()); }
  // Once every frame has been shown: `outObj` loses its `Drag` and leaves, and `inObj` comes in.
  void CompleteAnimation(Name outObj, Name inObj, float inObjPosX, float inObjPosY,
                         float moveDuration);

  void expose(Bindings& bindings) override;
  void check() override;

 private:
  void update() override;
  Routine layerFlip();

  bool Flag = true;                // it may be started
  std::size_t counterOfLimit = 0;  // the next frame
  long nextFrameAt_ = 0;           // on the game's clock
};

}  // namespace pindlebox::level3
