#pragma once

#include "shell/step_script.h"

namespace pindlebox {

// Counts a tool's sweeps: moves along x, either way, from where the last one was counted.
class StirCounter {
 public:
  ObjectRef obj;
  bool on = false;
  int a = 0;

  // Call it once a step. True only in the step that raised `a`, so that a milestone acts once.
  bool sweeps();

 private:
  static constexpr float threshold = 0.4f;
  Vec3 LastPos{0};
};

// The step script of a scene with a bowl to stir. The scene file sets the tool as `obj`.
class StirringScript : public StepScript {
 public:
  StirringScript(Setup setup, Names mixture) : StepScript(setup), mixture_(mixture) {}

  // For the tool's press and release.
  void grabTool();
  void releaseTool() { mix_helper = true; }
  void mix_drag();

 protected:
  // Called once for each sweep, with the count so far.
  virtual void swept(int a) = 0;

  // Flips the mixture to and fro for as long as the tool is held.
  Routine mix_anim() { return mix_anim(mixture_); }
  Routine mix_anim(Names mixture);
  // Ends the counting, and takes the tool out of the player's hand.
  void endStirring() { endStirring(stir); }
  void endStirring(StirCounter& counter);

  void bind(Bindings& bindings) override { bindings.field("obj", stir.obj); }
  void update() override;

  StirCounter stir;
  bool mix_helper = false;  // the tool has been let go

 private:
  Names mixture_;
};

}  // namespace pindlebox
