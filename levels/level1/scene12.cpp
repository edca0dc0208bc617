// The mascara's wand: a ball on a wafer is patted long, snipped into bristles, and given its cap.
#include "levels/level1/level1.h"
#include "levels/level1/workbench_script.h"
#include "shell/components/blink_animation.h"
#include "shell/cooking/tap_counter.h"
#include "shell/drag_handler.h"

namespace pindlebox::level1 {
namespace {

// Builds the wand by two drags onto the stick, eleven pats, a rub with the blades and two taps.
// Each step runs a routine that brings in the next piece or enables the next button, so only the
// current one is on offer. The pats bring in "blue" and "stick-2", which the rub names as its
// cover over "mascra". "blue-1" is used twice, first dragged and then tapped, and "mascra" ends up
// as the parent of the cap.
constexpr Rub kSnipping{
    .target = "brush-shadow", .reveal = "mascra", .cover = {"blue", "stick-2", "brush-shadow"}};

class L1_scene12_Drag;

class L1_scene12 : public WorkbenchScript {
 public:
  L1_scene12() : WorkbenchScript({.next = "TRB_L1_scene13", .tag = "L1_scene13", .winSounds = 2}) {}

  void Blueball_drag() {
    moveTo("blue-1", {0.06f, 1.03f}, 0.5f);
    setParent("blue-1", "stick");
    run(blue_wait());
  }

  void circle_drag() {
    moveTo("circle", {-0.01f, -1.37f}, 0.5f);
    setParent("circle", "stick");
    run(circle_wait());
  }

  void BlueBall_btn() {
    hide("hand2");
    crossFade({}, "blue-1", 0.1f);
    crossFade({"stick-2", "blue"}, {}, 0.1f);
    // Ten pats of 0.1 complete the fade, and the eleventh gives Last and moves the scene on.
    if (pats.tap() == TapCounter::Tap::Last) run(BlueBall_wait());
  }

  void seasor_drag() {
    moveTo("seasior", {5.82f, 2.4096f}, 0.5f);
    run(seasor_wait());
  }

  void mascara() {
    hide({"hand4", "circle"});
    run(mascara_wait());
  }

  void cap_btn() {
    hide("hand5");
    moveTo("cap", {0.01f, -1.41f}, 0.5f);
    turnLocallyTo("cap", {0, 0, -178.673f}, 0.5f);
    disableButton("cap");
    // As a child of "mascra", the cap goes along when cap_wait moves it.
    setParent("cap", "mascra");
    run(cap_wait());
  }

 private:
  void bind(Bindings& bindings) override {
    bindings.method("BlueBall_btn", [this] { BlueBall_btn(); });
    bindings.method("mascara", [this] { mascara(); });
    bindings.method("cap_btn", [this] { cap_btn(); });
  }

  Routine opening() override {
    moveTo("stick", {0.05f, -0.93f}, 0.5f);
    co_await seconds(0.4f);
    co_await bringIn<L1_scene12_Drag>(
        {.item = "blue-1", .to = {-0.03f, 1.69f}, .hint = "hand", .wait = 0.4f});
  }

  Routine blue_wait() {
    cheer();
    co_await seconds(0.4f);
    co_await bringIn<L1_scene12_Drag>(
        {.item = "circle", .to = {-0.72f, -3.35f}, .hint = "hand1", .wait = 0.4f});
  }

  Routine circle_wait() {
    cheer();
    co_await seconds(0.4f);
    show("hand2");
    // Enabled only now, once both pieces are on the stick, because the pats are taps on the piece
    // that was dragged first.
    enableButton("blue-1");
  }

  Routine BlueBall_wait() {
    // Pats beyond the eleventh have nothing left to do.
    disableButton("blue-1");
    cheer();
    co_await seconds(0.8f);
    co_await bringIn<L1_scene12_Drag>(
        {.item = "seasior", .to = {1.1291f, 2.4096f}, .hint = "hand3", .wait = 0.8f});
  }

  Routine seasor_wait() {
    co_await seconds(0.5f);
    show("hand4");
    co_await seconds(0.5f);
    enableButton("mascra");
    cheer();
  }

  Routine mascara_wait() {
    cheer();
    disableButton("mascra");
    co_await seconds(0.8f);
    moveTo("cap", {1.86f, -0.82f}, 0.5f);
    show("hand5");
    enableButton("cap");
  }

  Routine cap_wait() {
    // Longer than the cap's own 0.5 s move, so the cap is in place before its parent starts off.
    co_await seconds(0.8f);
    moveTo("mascra", {0.48f, 1.11f}, 0.5f);
    co_await seconds(0.5f);
    moveTo("mascra-2", {-0.54f, -0.74f}, 0.5f);
    playParticles("complete_particles");
    playSound("End_sound");
    co_await seconds(2);
    co_await finale({});
  }

  TapCounter pats{11};
};

class L1_scene12_Drag : public DragHandler<L1_scene12> {
  void pressed() override {
    if (is("blue-1")) hide("hand");
    if (is("circle")) {
      hide("hand1");
      // Raised to 8 while it is carried, and set to 2 once it lands on the stick.
      setOrder(owner(), 8);
    }
    if (is("seasior")) {
      // The animation is asked of the world and not of a named object, so this counts on the scene
      // holding the one that is meant.
      setSnipping(true);
      show("brush-shadow");
      hide("hand3");
    }
  }

  void dragged() override {
    if (is("blue-1") && inside("stick_rect")) drop().Blueball_drag();
    if (is("circle") && inside("stick_rect")) {
      setOrder(owner(), 2);
      drop().circle_drag();
    }
    if (is("seasior") && rub(kSnipping)) {
      // The rub is completed with the blades still held, so they are switched off here as well as
      // on release.
      setSnipping(false);
      hide("stick");
      drop().seasor_drag();
    }
  }

  void released() override {
    if (is("seasior")) setSnipping(false);
  }

  // Switching off stops no run that has begun: the blades go on snipping once let go.
  void setSnipping(bool on) { world().component<BlinkAnimation>().setEnabled(on); }
};

}  // namespace

void addScene12(ComponentTypes& types) {
  types.add<L1_scene12>("L1_scene12");
  types.add<L1_scene12_Drag>("L1_scene12_Drag");
}

}  // namespace pindlebox::level1
