#pragma once

#include "shell/script.h"

namespace pindlebox {

// Shows a list of sprites one after another. A run that has begun is not stopped by switching off.
class BlinkAnimation : public Script {
 public:
  std::vector<const Sprite*> animArray;
  float time = 0.5f;  // for each frame, in every animation alike
  bool loop = false;

  void statCardAnimation() { run(forwards()); }
  // Once, backwards, on the object of that name.
  void repeatAnimation(const std::string& name) { run(backwards(name)); }

  void expose(Bindings& bindings) override;

 private:
  void start() override { statCardAnimation(); }
  Routine forwards();
  Routine backwards(std::string name);
  Wait oneFrame() const;
};

}  // namespace pindlebox
