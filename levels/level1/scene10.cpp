// The powder brush: a handle is cut, a head is patted, carved and dusted, and a wafer joins them.
#include "levels/level1/level1.h"
#include "levels/level1/workbench_script.h"
#include "shell/cooking/tap_counter.h"
#include "shell/drag_handler.h"

namespace pindlebox::level1 {
namespace {

// Runs the brush from two knife cuts through patting, carving, dipping and dusting to the joining
// of the parts on the stick. The handler decides when a cut, dip or rub has happened and calls the
// step, whose routine then brings the next tool. The knife and the brush each do two jobs in what
// may be a single drag, so public latches shared by script and handler make each job count once.
// Routines still running from a first job read the second job's latch before they show a hint or
// move the brush. The last two steps are taps, each enabled by the routine before it.
struct Cut {
  Vec2 knife;
  Name line;
  Name piece;
  Vec2 pieceTo;
};

constexpr Cut kUpperCut{{0.12f, 0.15f}, "line", "pece", {-0.02f, 0.94f}};
constexpr Cut kLowerCut{{0.11f, -2.42f}, "line1", "pece1", {-0.01f, -3.06f}};
// The carving reveals "circle-final", whose rect is then the target of the dusting.
constexpr Rub kCarving{.target = "circle-4_rect", .reveal = "circle-final"};
constexpr Rub kDusting{.target = "circle-final_rect", .reveal = "final-2"};

constexpr Vec2 kKnifeRest{0.39f, 2.35f};
constexpr Vec2 kBrushRest{1.75f, 0.99f};
constexpr Vec2 kHeadRest{-0.41f, -3.46f};
// Each pat fades by 0.1, so ten make the full change from "circle" to "circle-4".
constexpr int kPats = 10;

class L1_scene10_Drag;

class L1_scene10 : public WorkbenchScript {
 public:
  L1_scene10() : WorkbenchScript({.tag = "L1_scene11", .winSounds = 2}) {}

  Once k1_helper;  // the upper cut
  // The lower cut; knife_wait reads it to see whether its hint is still wanted.
  Once k1_helper1;
  Once helper;  // the dip
  // The dusting; brush_wait reads it before each thing it does with the brush or its hint.
  Once helper1;

  void knife_darg() { run(knife_wait()); }
  void knife_darg1() {
    // The upper cut's hint may already be up, if both were made without letting go.
    hide("hand1");
    run(knife_wait1());
  }

  void circle_btn() {
    hide("hand2");
    crossFade("circle-4", {}, 0.1f);
    crossFade({}, "circle", 0.1f);
    // The tenth pat brings the carving knife through update(), and pats beyond the ten only cheer.
    if (pats.tap() == TapCounter::Tap::Spare) cheer();
  }

  void knife2_drag() {
    moveTo("knife-2", {0.19f, -0.57f}, 0.3f);
    run(knife2_wait1());
  }

  void brush_drag() {
    moveTo("brush", {-1.22f, 1.41f}, 0.3f);
    show("brush-particals");
    run(brush_wait());
  }

  void brush2_drag() {
    // The hint has come up by now if the brush was not let go after its dip.
    hide({"circle-final", "hand5"});
    moveTo("brush", {5.23f, 1.67f}, 0.3f);
    moveTo("final-2", kHeadRest, 0.3f);
    cheer();
    run(brush2_wait1());
  }

  void brush_btn() {
    hide("hand6");
    run(brush_btnwait());
  }

  void pece_btn() {
    hide("hand7");
    fixToStick("pece", -91.205f, {0.02f, 0.69f});
    run(wait2());
  }

 private:
  void bind(Bindings& bindings) override {
    bindings.method("circle_btn", [this] { circle_btn(); });
    bindings.method("brush_btn", [this] { brush_btn(); });
    bindings.method("pece_btn", [this] { pece_btn(); });
  }

  Routine opening() override {
    moveTo("knife", kKnifeRest, 0.3f);
    co_await seconds(0.7f);
    show({"line", "line1"});
    co_await seconds(0.5f);
    offer<L1_scene10_Drag>("knife", "hand");
  }

  // Takes 1.1 s in all. The cut is passed by value, so the routine has its own copy for as long as
  // it is suspended.
  Routine cutOff(Cut cut) {
    moveTo("knife", cut.knife, 0.3f);
    playSound("knife_sound");
    co_await seconds(0.7f);
    hide(cut.line);
    moveTo(cut.piece, cut.pieceTo, 0.3f);
    cheer();
    co_await seconds(0.2f);
    moveTo("knife", kKnifeRest, 0.3f);
    co_await seconds(0.2f);
  }

  Routine knife_wait() {
    co_await cutOff(kUpperCut);
    // The lower cut can be made during the 1.1 s of the upper one, and a hint for it would then
    // come too late.
    if (!k1_helper1.fired()) show("hand1");
  }

  Routine knife_wait1() {
    co_await cutOff(kLowerCut);
    moveTo("knife", {7.42f, 2.8f}, 0.3f);
    moveTo("kit-angal", {5.53f, -1.18f}, 0.3f);
    co_await seconds(0.5f);
    moveTo("pece1", {6.02f, -3.06f}, 0.3f);
    co_await seconds(0.5f);
    moveTo("circle", {-0.16f, -0.87f}, 0.3f);
    co_await seconds(0.5f);
    show("hand2");
  }

  void update() override {
    // The count can stay at ten over many updates, so the latch is what brings the knife only
    // once.
    if (!main_helper.fires(pats.count() == kPats)) return;
    moveTo("knife-2", {1.45f, 0.28f}, 0.3f);
    offer<L1_scene10_Drag>("knife-2", "hand3");
  }

  Routine knife2_wait1() {
    hide("circle-4");
    cheer();
    co_await seconds(0.7f);
    moveTo("knife-2", {4.52f, 0.28f}, 0.3f);
    co_await seconds(0.7f);
    moveTo("brush", kBrushRest, 0.3f);
    co_await seconds(0.5f);
    moveTo("bowl-back", {-2.178f, 0.654f}, 0.3f);
    co_await seconds(0.3f);
    // The brush is offered after the bowl has come in, since its first job is to be dipped there.
    offer<L1_scene10_Drag>("brush", "hand4");
  }

  // The dusting can be finished meanwhile; a brush that has left is not called back.
  Routine brush_wait() {
    co_await seconds(1);
    co_await seconds(0.3f);
    // Asked here at 1.3 s and again 0.6 s later for the hint, because the dusting may end in
    // either stretch. The bowl leaves in both cases.
    if (!helper1.fired()) moveTo("brush", kBrushRest, 0.3f);
    co_await seconds(0.3f);
    moveTo("bowl-back", {-4.73f, 0.654f}, 0.3f);
    co_await seconds(0.3f);
    if (!helper1.fired()) show("hand5");
  }

  Routine brush2_wait1() {
    co_await seconds(0.5f);
    moveTo("final-2", kHeadRest, 0.3f);
    co_await seconds(0.5f);
    moveTo("stick-1", {-0.04f, -0.71f}, 0.3f);
    co_await seconds(0.5f);
    show("hand6");
    enableButton("final-2");
  }

  // With "stick-1" as parent, the pieces follow when wait2 turns and moves the stick, so both must
  // be fixed before that.
  void fixToStick(Name piece, float turn, Vec2 place) {
    turnTo(piece, turn, 0.3f);
    moveTo(piece, place, 0.3f);
    setParent(piece, "stick-1");
  }

  Routine brush_btnwait() {
    // Switched off before the first wait, so that a second tap cannot start the routine again.
    disableButton("final-2");
    co_await seconds(0.5f);
    fixToStick("final-2", -88.18001f, {-0.05f, -1.32f});
    co_await seconds(0.5f);
    show("hand7");
    enableButton("pece");
  }

  Routine wait2() {
    disableButton("pece");
    co_await seconds(0.8f);
    turnTo("stick-1", -89.64201f, 0.3f);
    moveTo("stick-1", {0.2535231f, -1.160694f}, 0.3f);
    playParticles("complete_particles");
    playSound("End_sound");
    co_await seconds(1);
    co_await finale({});
  }

  // Built from the same kPats that update() waits for; the two must agree, or the knife would come
  // too early or too late.
  TapCounter pats{kPats};
  Once main_helper;
};

// The knife and the brush each have two jobs, and stay in the hand after the first.
class L1_scene10_Drag : public DragHandler<L1_scene10> {
  void pressed() override {
    // Either of the knife's two hints may be up, so both go. This handler brings no hint back on
    // release.
    if (is("knife")) hide({"hand", "hand1"});
    if (is("knife-2")) hide("hand3");
    if (is("brush")) hide({"hand4", "hand5"});
  }

  void dragged() override {
    debug("abc");
    L1_scene10& steps = script();
    if (is("knife")) {
      // The latch lets the step run on the first drag over the line, not on each one that follows.
      // There is no drop() here, so the drag can go on to the second line.
      if (steps.k1_helper.fires(inside("line"))) steps.knife_darg();
      if (steps.k1_helper1.fires(inside("line1"))) drop().knife_darg1();
    }
    if (is("knife-2") && rub(kCarving)) drop().knife2_drag();
    if (is("brush")) {
      if (steps.helper.fires(inside("bowl-back_rect"))) steps.brush_drag();
      // The second job ends the tool's use, so this one goes through drop().
      if (steps.helper1.fires(rub(kDusting))) drop().brush2_drag();
    }
  }
};

}  // namespace

void addScene10(ComponentTypes& types) {
  types.add<L1_scene10>("L1_scene10");
  types.add<L1_scene10_Drag>("L1_scene10_Drag");
}

}  // namespace pindlebox::level1
