// The palette: fondant is rolled flat, cut into a shell, and given its four wells.
#include "levels/level2/level2.h"
#include "shell/drag_handler.h"
#include "shell/step_script.h"

namespace pindlebox::level2 {
namespace {

// Works the fondant in three rubbing stages, one with the roller and two with the knife. For each,
// the drag handler keeps calling rub() until it reports success, then drops the tool and calls the
// script, whose routine praises and brings the next tool in. Since the knife serves twice, the
// handler reads the script's count to choose between cutting and carving.
constexpr Rub kRolling{.target = "1", .reveal = "kit-circle", .cover = "1", .bar = "bar-2"};
// Each stage rubs what the one before revealed: "1" gives "kit-circle", that gives "kit", and
// kCarving turns "kit" into "complete-kit-2".
constexpr Rub kCutting{
    .target = "kit-circle", .reveal = {"kit-shape", "kit"}, .cover = "kit-circle"};
constexpr Rub kCarving{.target = "kit", .reveal = "complete-kit-2", .cover = "kit"};

constexpr Vec2 kKnifeRest{-2.78f, 0.34f};
constexpr Vec2 kKnifeAway{-7.25f, 0.34f};

class L2_scene13_Drag;

class L2_scene13 : public StepScript {
 public:
  L2_scene13() : StepScript({.tag = "L2_scene14"}) {}

  void Arround_Drag() {
    moveTo("arround", {-5.77f, -1.74f}, 0.5f);
    moveTo("bar", {0.39f, 5.61f}, 0.5f);
    run(Arround_wait());
  }
  void knife_Drag() {
    moveTo("knife", kKnifeAway, 0.5f);
    run(Knife_wait());
  }
  void knife_Drag1() {
    moveTo("knife", kKnifeAway, 0.5f);
    run(Knife_wait1());
  }

  int count = 0;  // 1 once the shell is cut out

 private:
  Routine opening() override {
    moveTo("arround", {0.02f, -2.53f}, 0.5f);
    co_await seconds(0.5f);
    moveTo("bar", {-0.29f, 3.31f}, 0.5f);
    co_await seconds(0.7f);
    // The roller can be picked up only after it and the bar have had time to arrive.
    offer<L2_scene13_Drag>("arround", "hand");
  }

  Routine praise() {
    co_await seconds(1);
    win_sound_play();
    playParticles("particles");
  }

  Routine Arround_wait() {
    co_await praise();
    co_await seconds(1);
    co_await bringIn<L2_scene13_Drag>(
        {.item = "knife", .to = kKnifeRest, .hint = "hand1", .wait = 0.5f});
  }

  Routine Knife_wait() {
    // Raised before the pauses, so that when the knife is offered again below, dragged() already
    // finds 1 and carves.
    ++count;
    co_await praise();
    co_await seconds(0.7f);
    moveTo("kit-shape", {-5.46f, -0.12f}, 0.5f);
    co_await seconds(1);
    // No hint this time: the child has used the knife once already.
    co_await bringIn<L2_scene13_Drag>({.item = "knife", .to = kKnifeRest, .wait = 0});
  }

  Routine Knife_wait1() {
    co_await praise();
    co_await seconds(0.8f);
    co_await finale({.to = Vec2{2.58f, 3.06f}, .time = 0.5f, .ease = Ease::Linear});
  }
};

class L2_scene13_Drag : public DragHandler<L2_scene13> {
  void pressed() override {
    if (is("knife")) hide("hand1");
    if (is("arround")) hide("hand");
  }

  void dragged() override {
    if (is("arround")) {
      if (rub(kRolling)) drop().Arround_Drag();
    } else if (script().count == 0) {
      // The knife's first use. The test is nested so that an unfinished cut doesn't fall through
      // to carving.
      if (rub(kCutting)) drop().knife_Drag();
    } else if (rub(kCarving)) {
      drop().knife_Drag1();
    }
  }
};

}  // namespace

void addScene13(ComponentTypes& types) {
  types.add<L2_scene13>("L2_scene13");
  types.add<L2_scene13_Drag>("L2_scene13_Drag");
}

}  // namespace pindlebox::level2
