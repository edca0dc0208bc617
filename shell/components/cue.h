#pragma once

#include "shell/script.h"

namespace pindlebox {

// A hint hand for a step whose script shows none. It shows while one of its items is waiting to be
// dragged or tapped, with its fingertip on that item.
class Cue : public Script {
 public:
  enum class Gesture { Any, Drag, Tap };

  std::vector<ObjectRef> items;   // the first that is waiting; a hidden one has been used up
  std::vector<ObjectRef> unless;  // other hints: while one of them shows, this does not
  // For an item with several jobs, or a button that stays on: the cue begins once `after` has been
  // shown or heard, and ends for good once `until` has.
  ObjectRef after;
  ObjectRef until;
  ObjectRef within;                // if given, only items inside its bounds are waiting
  Vec2 offset{0};                  // of the fingertip from the item's pivot
  Gesture gesture = Gesture::Any;  // for an item that is dragged in one step and tapped in another
  float patience = 0.75f;  // long enough not to flash up between two taps, or two strokes of a tool

  void expose(Bindings& bindings) override;
  void check() override;

 private:
  void update() override;
  Object* waitingItem() const;

  int stepsWaited_ = 0;
  bool begun_ = false;
  bool over_ = false;
};

}  // namespace pindlebox
