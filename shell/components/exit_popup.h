/*
 * Opens and closes a confirmation pop-up by scaling it, and loads the level selection on a yes.
 * The buttons reach these methods through the names bound in expose.
 */
#pragma once

#include "shell/scene_names.h"
#include "shell/script.h"

namespace pindlebox {

// The question that the home button asks before it leaves a cake.
class pop_up_script : public Script {
 public:
  void Exit_Button() {
    scaleTo("Exit_popup", 1, 1);
    playSound("pop_upsound");
  }

  void Yes_btn() {
    loadScene(kLevelSelectionScene);
    resizeCollider("pop-up-button", {0.99f, 0.79f});
    playSound("pop_upsound");
  }

  void No_btn() {
    // Shrunk to nothing, not switched off, so that Exit_Button need only scale it up again.
    scaleTo("Exit_popup", 0, 1);
    resizeCollider("no-button-pop-up", {0.98f, 0.79f});
    playSound("pop_upsound");
  }

  void expose(Bindings& bindings) override {
    bindings.method("Exit_Button", [this] { Exit_Button(); });
    bindings.method("Yes_btn", [this] { Yes_btn(); });
    bindings.method("No_btn", [this] { No_btn(); });
  }
};

}  // namespace pindlebox
