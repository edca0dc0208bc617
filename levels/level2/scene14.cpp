// The glitter is shared out among four jars, in any order.
#include "levels/level2/level2.h"
#include "shell/drag_handler.h"
#include "shell/step_script.h"

namespace pindlebox::level2 {
namespace {

// Repeats one pour up to four times, letting the child choose the jar. A drag over a jar's outline
// spends that jar's Once and calls the script, which moves the mortar there, shrinks the heap and
// runs Bowl_wait. That routine offers the mortar again and counts the pour. When the count reaches
// the number of jars, update() withdraws the mortar and runs the ending.
constexpr Name kMortar = "pestal-front";

struct Jar {
  Name outline;
  Name glitter;
  Vec2 pourFrom;
  float after = 0.7f;  // until the mortar can be picked up again
};

constexpr std::array kJars{
    Jar{"glitter-in-try_rect", "glitter-in-try", {-0.93f, 0.29f}},
    Jar{"glitter-in-try_rect1", "glitter-in-try (1)", {0.28f, 0.33f}},
    Jar{"glitter-in-try_rect2", "glitter-in-try (2)", {1.71f, 0.31f}, 0},
    Jar{"glitter-in-try_rect3", "glitter-in-try (3)", {3.05f, 0.32f}},
};

// Indexed by finished pours and not by jar: the first pour leaves 0.9 whichever jar is chosen, and
// the fourth leaves nothing.
constexpr std::array kHeapLeft{0.9f, 0.8f, 0.7f, 0.0f};

class L2_scene14_Drag;

class L2_scene14 : public StepScript {
 public:
  L2_scene14() : StepScript({.next = "TRB_L2_scene15"}) {}

  void Bowl_Drag() { pourInto(kJars[0]); }
  void Bowl_Drag1() { pourInto(kJars[1]); }
  void Bowl_Drag2() { pourInto(kJars[2]); }
  void Bowl_Drag3() { pourInto(kJars[3]); }

  std::array<Once, kJars.size()> p_helper;  // each jar is filled only once

 private:
  void pourInto(const Jar& jar) {
    moveTo(kMortar, jar.pourFrom, 0.5f);
    // A share of the heap goes with each pour.
    scaleTo("glitter", kHeapLeft.at(count), 4.5f, Ease::Linear);
    run(Bowl_wait(jar));
  }

  Routine opening() override {
    co_await seconds(0.5f);
    offer<L2_scene14_Drag>(kMortar, "hand");
  }

  // Takes the jar by value, so the coroutine holds its own copy across the waits.
  Routine Bowl_wait(Jar jar) {
    co_await pour({.container = kMortar,
                   .tilt = 87.04f,
                   .particles = "pestal_particle",
                   .sound = "pestal_sound",
                   .fills = jar.glitter,
                   .burst = ""});
    co_await putAway({.container = kMortar, .to = {1.56f, 1.63f}, .after = jar.after});
    offer<L2_scene14_Drag>(kMortar);
    // Counted after the pour and not at the drop, so pourInto reads 0 to 3 and the ending can't
    // start while the mortar is still pouring.
    ++count;
  }

  void update() override {
    if (!main_helper.fires(count == kJars.size())) return;
    // Needed because Bowl_wait offers the mortar after the fourth pour too.
    withdraw(kMortar);
    run(Finsih_wait());
  }

  Routine Finsih_wait() {
    moveTo(kMortar, {5, 1.63f}, 0.5f);
    co_await seconds(0.5f);
    playParticles("particles");
    co_await seconds(1);
    co_await finale({.to = Vec2{2.58f, 3.06f}, .time = 0.5f, .ease = Ease::Linear});
  }

  Once main_helper;
  std::size_t count = 0;  // finished pours
};

class L2_scene14_Drag : public DragHandler<L2_scene14> {
  void pressed() override {
    hide("hand");
    for (const Jar& jar : kJars) show(jar.outline);
  }

  void dragged() override {
    using Step = void (L2_scene14::*)();
    // Kept in the order of kJars, as the loop uses one index for the jar, its Once and its step.
    constexpr std::array<Step, kJars.size()> kSteps{&L2_scene14::Bowl_Drag, &L2_scene14::Bowl_Drag1,
                                                    &L2_scene14::Bowl_Drag2,
                                                    &L2_scene14::Bowl_Drag3};
    for (std::size_t i = 0; i < kJars.size(); ++i) {
      // The Once is spent when the mortar is first inside this outline. Later passes over a filled
      // jar give false, so no second pour starts there.
      if (script().p_helper[i].fires(inside(kJars[i].outline))) (drop().*kSteps[i])();
    }
  }
};

}  // namespace

void addScene14(ComponentTypes& types) {
  types.add<L2_scene14>("L2_scene14");
  types.add<L2_scene14_Drag>("L2_scene14_Drag");
}

}  // namespace pindlebox::level2
