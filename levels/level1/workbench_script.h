#pragma once

#include "shell/step_script.h"

namespace pindlebox::level1 {

// The scenes in which make-up is shaped from fondant, on the board of level1/common/workbench.
class WorkbenchScript : public StepScript {
 protected:
  using StepScript::StepScript;

  // A step is done.
  void cheer() {
    playParticles("complete_particles");
    win_sound_play();
  }
};

}  // namespace pindlebox::level1
