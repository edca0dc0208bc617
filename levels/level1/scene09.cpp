// The rainbow palette: five sticks are rolled into a sheet, cut round, and set in a beaded case.
#include <glm/geometric.hpp>

#include "levels/level1/level1.h"
#include "levels/level1/workbench_script.h"
#include "shell/cooking/swipe_detector.h"
#include "shell/drag_handler.h"

namespace pindlebox::level1 {
namespace {

// Turns swipes, drags and taps into one fixed chain of steps. update() listens for swipes until a
// left one sets check, which starts wait() once. From there each step method moves its piece and
// runs a routine, and that routine offers the next piece or enables the next button. The drag
// handler calls the steps for the pins and the press, while the bound methods take the taps. The
// order is kept by what has been offered or enabled so far, not by a step number.
constexpr Rub kRolling{.target = "kit-_rect", .reveal = "kit-1", .bar = "bar-front"};
constexpr Vec2 kPinRest{0.14f, 1.69f};
constexpr Vec2 kPinAway{-5.76f, 0};

// With each tap the golden ball rolls on round the rim, and leaves beads behind.
struct Beading {
  Vec2 ball;
  Names beads;
};

// Each bead name stands in two rows, so its two shares of 0.5 make 1. The ball is faded by 0.2 on
// each of the five taps, which also makes 1.
constexpr std::array kBeadings{
    Beading{{0.166f, -0.932f}, "3 (1)"},
    Beading{{0.8396f, -1.22f}, "3 (1)"},
    Beading{{0.891f, -1.829f}, {"2 (1)", "1 (1)"}},
    Beading{{0.253f, -2.155f}, {"2 (1)", "4 (1)"}},
    Beading{{-0.353f, -1.565f}, {"1 (1)", "4 (1)"}},
};

// As the swipe detector tells a downward swipe.
bool isDownward(Vec2 stroke) {
  // A zero stroke has no direction, and normalizing it would divide by its zero length.
  if (stroke == Vec2(0)) return false;
  const Vec2 way = glm::normalize(stroke);
  // A sideways part under 0.5 keeps the stroke within 30 degrees of straight down: (0.3, -0.9)
  // gives x = 0.32 and passes, (0.3, -0.4) gives x = 0.6 and fails.
  return way.y < 0 && std::abs(way.x) < 0.5f;
}

// The script names the handler when it offers a piece, and the handler needs the whole script
// class to call its steps, so one of them must be declared ahead.
class L1_scene9_Drag;

class L1_scene9 : public WorkbenchScript {
 public:
  L1_scene9() : WorkbenchScript({.next = "TRB_L1_scene10", .winSounds = 2}) {}

  void belan() {
    stick->setActive(false);
    moveTo("belan", kPinAway, 0.3f);
    cheer();
    run(belan_wait());
  }
  void belan1() {
    moveTo("belan1", {-1.25f, -1.92f}, 0.3f);
    run(belan_wait1());
  }
  void belan2() {
    moveTo("belan2", {1.2f, -1.83f}, 0.3f);
    run(belan_wait2());
  }
  void press_drag() {
    moveTo("press", {0.06f, -1.84f}, 0.3f);
    cheer();
    run(press_wait());
  }

  void press_btn() {
    hide({"hand6", "kit"});
    show({"press-after", "colour-angal", "final-kit"});
    if (count == 0) {
      turnTo("press", 180.039f, 0.8f);
      // The count goes up inside this call's argument: without this line the second branch would
      // not be reached.
      debug(++count);
    } else {
      // Two twists press the kit; a third would send the press off, and bring its hint, twice.
      disableButton("press");
      debug("abc");
      turnTo("press", -360, 0.8f);
      run(wait1());
    }
    cheer();
  }

  void kit_btn() {
    hide({"hand7", "press-after"});
    moveTo("final-kit", {0, 1.88f}, 0.3f);
    run(kit_wait());
  }

  void Finalkit_btn() {
    // Taps one to four use rows 0 to 3 and step count1 up to 4. The fifth uses row 4 and leaves
    // count1 there, so the index stays inside the table.
    const Beading& beading = kBeadings.at(count1);
    hide("hand8");
    moveTo("golden", beading.ball, 0.5f);
    crossFade(beading.beads, {}, 0.5f);
    crossFade({}, "golden", 0.2f);
    if (count1 + 1 < kBeadings.size()) {
      ++count1;
    } else {
      playParticles("complete_particles");
      playSound("End_sound");
      run(Finish_wait());
    }
  }

 private:
  // Only the tapped steps need a name here, as the handler calls the dragged ones directly.
  void bind(Bindings& bindings) override {
    bindings.field("stick", stick);
    bindings.method("press_btn", [this] { press_btn(); });
    bindings.method("kit_btn", [this] { kit_btn(); });
    bindings.method("Finalkit_btn", [this] { Finalkit_btn(); });
  }

  Routine opening() override {
    show("hand");
    // With nothing to wait for, this is what makes the body a coroutine.
    co_return;
  }

  // check is read after the listening, so a left swipe starts wait() in the same update. check
  // stays true from then on, and main_helper keeps wait() from starting again.
  void update() override {
    if (!check) listenForSwipes();
    if (main_helper.fires(check)) run(wait());
  }

  void listenForSwipes() {
    const Pointer& pointer = world().pointer();
    if (pointer.wentDown()) {
      debug("1");
      pressedAt = pointer.position();
    }
    if (pointer.wentUp()) {
      debug("3");
      // The exchange empties pressedAt as it is read, so one press is measured against one
      // release. A release with no press before it stops at the first test and reads nothing.
      if (pressedAt && isDownward(pointer.position() - *std::exchange(pressedAt, std::nullopt))) {
        debug("4");  // the detector follows with "down swipe"
      }
    }
    if (!swipes.watch(world())) return;
    if (swipes.left()) swipe_left();
    if (swipes.right()) swipe_right();
  }

  // check stays false here, so the listening goes on for the left swipe.
  void swipe_right() {
    hide("hand");
    moveTo("stick-blue", {-0.405f, -0.1908101f}, 0.3f);
    moveTo("stick-green", {0.049f, -0.1888101f}, 0.3f);
    cheer();
    show("hand1");
  }

  void swipe_left() {
    // The swiping is over for good, so the first hint goes too if no right swipe came before.
    hide({"hand", "hand1"});
    moveTo("stick-pink", {0.98f, -0.17181f}, 0.3f);
    moveTo("stick-purple", {1.458f, -0.2118101f}, 0.3f);
    moveTo("stick-yellow", {1.954f, -0.1908101f}, 0.3f);
    cheer();
    check = true;
  }

  Routine wait() {
    co_await seconds(0.8f);
    moveTo("belan", {0, 0}, 0.3f);
    co_await seconds(0.8f);
    moveTo("bar-back", {0.23f, 3.08f}, 0.3f);
    offer<L1_scene9_Drag>("belan", "hand2");
  }

  Routine belan_wait() {
    moveTo("bar-back", {0.28f, 5.85f}, 0.3f);
    co_await seconds(0.8f);
    moveTo("belan1", kPinRest, 0.3f);
    co_await seconds(0.5f);
    // The lines are the targets that the pins are dragged to, so they come up before the first pin
    // is offered. The hint comes with them, which is why the offer below names none.
    show({"line", "line1", "hand3"});
    co_await seconds(0.5f);
    offer<L1_scene9_Drag>("belan1");
  }

  Routine belan_wait1() {
    co_await seconds(0.8f);
    co_await bringIn<L1_scene9_Drag>(
        {.item = "belan2", .to = kPinRest, .hint = "hand4", .time = 0.3f, .wait = 0.5f});
  }

  // The two pins close in, and square the sheet.
  Routine belan_wait2() {
    co_await seconds(0.4f);
    hide({"line", "line1"});
    co_await seconds(0.5f);
    // belan1 moves in from x = -1.25 to -0.93, and belan2 from 1.2 to 1.
    moveTo("belan1", {-0.93f, -1.92f}, 0.3f);
    moveTo("belan2", {1, -1.83f}, 0.3f);
    co_await seconds(0.2f);
    show("kit");
    // The rolling revealed "kit-1"; "kit" now takes its place until press_btn hides it.
    hide("kit-1");
    co_await seconds(0.5f);
    cheer();
    moveTo({"belan1", "belan2"}, kPinAway, 0.3f);
    co_await seconds(0.5f);
    co_await bringIn<L1_scene9_Drag>(
        {.item = "press", .to = {0.04f, 1.42f}, .hint = "hand5", .time = 0.3f, .wait = 0.5f});
  }

  Routine press_wait() {
    co_await seconds(0.5f);
    show("hand6");
    enableButton("press");
  }

  // The 0.4 s is half of the press's last turn, so it slides off while still turning.
  Routine wait1() {
    co_await seconds(0.4f);
    moveTo("press", {6.15f, -1.84f}, 0.3f);
    co_await seconds(0.4f);
    show("hand7");
    enableButton("press-after");
  }

  Routine kit_wait() {
    disableButton("press-after");
    co_await seconds(0.7f);
    moveTo("colour-angal", {-6.92f, 1.88f}, 0.3f);
    co_await seconds(0.7f);
    moveTo("try", {0, -1.93f}, 0.3f);
    co_await seconds(0.7f);
    moveTo("final-kit", {0.27f, -1.59f}, 0.3f);
    co_await seconds(0.7f);
    moveTo("golden", {-0.583f, -0.96f}, 0.5f);
    co_await seconds(0.7f);
    show("hand8");
    // The button comes last because its step moves "golden", which must first have reached the
    // rim.
    enableButton("final-kit");
  }

  Routine Finish_wait() {
    // count1 stays on the last row, so a further tap would run the ending again.
    disableButton("final-kit");
    co_await seconds(1);
    co_await finale({});
  }

  bool check = false;  // the swiping is over
  SwipeDetector swipes;
  // Empty when no press is waiting for its release.
  std::optional<Vec2> pressedAt;
  ObjectRef stick;
  Once main_helper;
  int count = 0;           // twists of the press
  std::size_t count1 = 0;  // the beading to come
};

// One handler class serves all four dragged pieces, and is() tells which one it sits on. A piece's
// hint goes when it is pressed and comes back when it is released.
class L1_scene9_Drag : public DragHandler<L1_scene9> {
  void pressed() override { hide(hint()); }

  void dragged() override {
    debug("abc");
    // is() is tested first, so the rub is worked only for its own piece.
    if (is("belan") && rub(kRolling)) drop().belan();
    if (is("belan1") && inside("line")) drop().belan1();
    if (is("belan2") && inside("line1")) drop().belan2();
    // The press is not finished with once dropped: press_wait enables it as a button.
    if (is("press") && inside("kit_rect")) dropKeepingCollider().press_drag();
  }

  void released() override { show(hint()); }

  Name hint() const {
    if (is("belan")) return "hand2";
    if (is("belan1")) return "hand3";
    // The last name is the fallback, so a new piece would show the press's hint until it gets a
    // line of its own.
    return is("belan2") ? "hand4" : "hand5";
  }
};

}  // namespace

void addScene9(ComponentTypes& types) {
  types.add<L1_scene9>("L1_scene9");
  types.add<L1_scene9_Drag>("L1_scene9_Drag");
}

}  // namespace pindlebox::level1
