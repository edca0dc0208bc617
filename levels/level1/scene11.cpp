// A roll of fondant is cut in two, and the halves are patted into the mascara's tube and cap.
#include "levels/level1/level1.h"
#include "levels/level1/workbench_script.h"
#include "shell/cooking/tap_counter.h"

namespace pindlebox::level1 {
namespace {

class L1_scene11 : public WorkbenchScript {
 public:
  L1_scene11() : WorkbenchScript({.next = "TRB_L1_scene12", .winSounds = 2}) {}

  void Line_button() {
    // The roll is cut once: its halves are shown, moved and offered once.
    disableButton("line-button");
    split = true;
    hide({"hand", "line", "stick"});
    show({"halfstick-1", "halfstick-2"});
    cheer();
    run(wait());
  }

  // Ten pats shape the pieces, and one more finishes them.
  void halfstick_btn() {
    hide("hand1");
    const bool unfinished = alpha("final-2") < 1 && alpha("final") < 1;
    crossFade({}, {"halfstick-2", "halfstick-1"}, 0.1f);
    crossFade({"final-2", "final"}, {}, 0.1f);
    if (pats.tap() != TapCounter::Tap::Spare) return;
    // The pieces are finished once: more pats would bring the finale again.
    disableButton("halfstick-2");
    if (unfinished) playParticles("complete_particles");
    run(stick_wait());
  }

 private:
  void bind(Bindings& bindings) override {
    bindings.method("Line_button", [this] { Line_button(); });
    bindings.method("halfstick_btn", [this] { halfstick_btn(); });
  }

  // The line answers a tap from the start, so the roll may already be split by the time that its
  // line and hint are due.
  Routine opening() override {
    moveTo("stick", {0.109f, -0.241f}, 0.3f);
    co_await seconds(0.3f);
    if (!split) show("line");
    co_await seconds(0.3f);
    if (!split) show("hand");
  }

  Routine wait() {
    co_await seconds(0.7f);
    moveTo("halfstick-1", {0.333f, -0.133f}, 0.6f);
    moveTo("halfstick-2", {0.073f, -1.274f}, 0.6f);
    co_await seconds(0.7f);
    show("hand1");
    enableButton("halfstick-2");
  }

  Routine stick_wait() {
    co_await seconds(0.9f);
    moveTo("final-2", {1.42f, -0.96f}, 0.5f);
    moveTo("final", {-0.39f, -0.77f}, 0.5f);
    turnTo("final", 0, 0.5f);
    playParticles("complete_particles");
    playSound("End_sound");
    co_await seconds(2);
    co_await finale({.wait = 0.9f});
  }

  TapCounter pats{10};
  bool split = false;
};

}  // namespace

void addScene11(ComponentTypes& types) { types.add<L1_scene11>("L1_scene11"); }

}  // namespace pindlebox::level1
