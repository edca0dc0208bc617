#pragma once

#include "engine/core/event.h"
#include "shell/script.h"

namespace pindlebox {

class FinalScene1 {
 public:
  explicit FinalScene1(Script& scene) : scene_(scene) {}

  // Takes a bite there, if that is on the cake.
  void AddMask(float x, float y);

 private:
  Script& scene_;
};

// Turns presses on the cake into bites.
class EatScript1 : public Script {
 public:
  Event<> ActionDownEvent;

  bool handlesPointer() const override { return true; }

 private:
  void awake() override;
  void onPress() override;

  FinalScene1 fsScript{*this};
};

}  // namespace pindlebox
