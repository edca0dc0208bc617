#pragma once

#include "shell/script.h"

namespace pindlebox {

// Keeps the Cue on its object pointing at cake that is still there.
class NextBite : public Script {
 public:
  ObjectRef spots;  // its children lie on the cake, the one to eat first standing first

  void expose(Bindings& bindings) override { bindings.field("spots", spots); }
  void check() override;

 private:
  void update() override;
  float roomAround(const Object& spot) const;
};

}  // namespace pindlebox
