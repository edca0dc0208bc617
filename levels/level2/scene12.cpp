// The mirror goes onto the lid.
#include "levels/level2/level2.h"
#include "shell/drag_handler.h"
#include "shell/step_script.h"

namespace pindlebox::level2 {
namespace {

// Brings the mirror in and waits for it to be dragged to the outline "mirror_rect". A press hides
// the hint and shows that outline; once the mirror is inside it, the handler drops it and calls
// Mirror_Drag, which moves it into place and runs wait() for the praise and the finale.
class L2_scene12_Drag;

class L2_scene12 : public StepScript {
 public:
  L2_scene12() : StepScript({.next = "TRB_L2_scene13"}) {}

  void Mirror_Drag() {
    moveTo("mirror", {0.21f, 1.83f}, 0.3f);
    run(wait());
  }

 private:
  Routine opening() override {
    co_await bringIn<L2_scene12_Drag>(
        {.item = "mirror", .to = {0.03f, -2.67f}, .hint = "hand", .time = 0.3f, .wait = 0.7f});
  }

  Routine wait() {
    // Outlasts the mirror's 0.3 move, so the praise follows its arrival.
    co_await seconds(0.7f);
    playParticles("particles");
    playSound("complete_sound");
    co_await seconds(0.8f);
    co_await finale({.to = Vec2{2.58f, 3.06f}, .time = 0.5f, .ease = Ease::Linear});
  }
};

class L2_scene12_Drag : public DragHandler<L2_scene12> {
  void pressed() override {
    hide("hand");
    show("mirror_rect");
  }

  void dragged() override {
    if (inside("mirror_rect")) drop().Mirror_Drag();
  }
};

}  // namespace

void addScene12(ComponentTypes& types) {
  types.add<L2_scene12>("L2_scene12");
  types.add<L2_scene12_Drag>("L2_scene12_Drag");
}

}  // namespace pindlebox::level2
