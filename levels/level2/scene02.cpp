// The batter goes into a piping bag, is piped into the tin, and is tapped level.
#include <algorithm>
#include <utility>

#include "levels/level2/level2.h"
#include "shell/cooking/tap_counter.h"
#include "shell/drag_handler.h"
#include "shell/step_script.h"

namespace pindlebox::level2 {
namespace {

// A rope of batter, and the bag's way while it is piped.
struct Rope {
  // The name is the layer that grows as the bag travels between the two points. The order of the
  // table is the order of piping, since count is used as its index.
  Name name;
  Vec2 from;
  Vec2 to;
  float fadePerTap = 0.3f;
};

constexpr std::array kRopes{
    Rope{"1", {-2.1f, 2.62f}, {0.69f, 2.62f}, 0.2f},
    Rope{"1 (1)", {-2.08f, 2.29f}, {0.71f, 2.29f}},
    Rope{"1 (2)", {-2.06f, 2.03f}, {0.55f, 2.03f}},
    Rope{"1 (3)", {-1.54f, 1.66f}, {0.18f, 1.66f}},
};

// The bowl empties, and the bag fills, in three glugs.
struct Glug {
  // The first value is the scale of the mixture left in the bowl, the second the height of the
  // mask on the bag. They change together, and the last glug brings the bowl to 0.
  float leftInBowl;
  float levelInBag;
};

constexpr std::array kGlugs{Glug{0.5f, 1.22f}, Glug{0.25f, 1.71f}, Glug{0, 2.53f}};

// The bag returns here between ropes, ready to be dragged over the tin again.
constexpr Vec2 kConeRest{2.38f, 1.62f};
constexpr Rect kOverCone{.left = -1.454f, .right = 1.062f, .bottom = 1.797f, .top = 2.545f};
constexpr Rect kOverTin{.left = -2.56f, .right = 0.52f, .bottom = -0.29f, .top = 21.04f};

class L2_scene2_Drag;

class L2_scene2 : public StepScript {
 public:
  L2_scene2() : StepScript({.tag = "L2_scene3"}) {}

  void Bowl_drag() {
    moveTo("bowl-front", {-1.16f, 3.07f}, 0.5f);
    run(Bowl_wait());
  }

  void cone_btn() {
    hide("hand1");
    show("comoplete-cone");
    Object& open = object("cone-front");
    for (Object* layer : {&open, &open.child(0), &open.child(1)}) hide(*layer);
    playParticles("sparkles (1)");
    win_sound_play();
    run(wait());
  }

  // The rope is chosen by count, which must not change until Cone_wait has used the same rope's
  // name and end point.
  void cone_Drag() {
    moveTo("comoplete-cone", rope().from, 0.5f);
    run(Cone_wait());
  }

  void Bowl_btn() {
    hide("hand1");
    const TapCounter::Tap tap = count1.tap();
    // Taps beyond the fourth stop here, before the jiggle, the fades or a second ending can start.
    if (tap == TapCounter::Tap::Spare) return;
    playTween("m_ind");
    // The ropes fade as one group: once any of them has reached 0, none is faded further, even if
    // another is still faintly there.
    if (std::ranges::all_of(kRopes, [this](const Rope& each) { return alpha(each.name) > 0; })) {
      for (const Rope& each : kRopes) addAlpha(each.name, -each.fadePerTap);
    }
    // Starting from 0, three taps bring the batter to about 0.9, still below 1, so the fourth gets
    // through and starts bowl_wait1. A larger step could stop the last tap here and the scene
    // would not end.
    if (alpha("bowl-mixture") >= 1) return;
    addAlpha("bowl-mixture", 0.3f);
    run(tap == TapCounter::Tap::Last ? bowl_wait1() : bowl_wait(0.5f));
  }

 private:
  // Button methods are tied to their names here, whereas the drag methods are called directly by
  // the handler and need no binding.
  void bind(Bindings& bindings) override {
    bindings.method("cone_btn", [this] { cone_btn(); });
    bindings.method("Bowl_btn", [this] { Bowl_btn(); });
  }

  // Stays within the table because Cone_wait raises count only while another rope follows, so it
  // stops at 3.
  const Rope& rope() const { return kRopes.at(count); }

  Routine opening() override {
    moveTo("cone-front", {-0.16f, 0.49f}, 0.5f);
    co_await seconds(0.5f);
    co_await bringIn<L2_scene2_Drag>(
        {.item = "bowl-front", .to = {1.87f, -1.17f}, .hint = "hand", .wait = 0.5f});
  }

  Routine Bowl_wait() {
    co_await seconds(0.2f);
    turnTo("bowl-front", 278.11f, 0.5f);
    co_await seconds(0.6f);
    playParticles("bowl_particle");
    playSound("bowl_sound");
    for (const Glug& glug : kGlugs) {
      scaleTo("mixture", glug.leftInBowl, 0.3f);
      moveTo("DepthMask", {0, glug.levelInBag}, 0.7f);
      // Shorter than the mask's 0.7 s move, so each glug begins before the last has settled and
      // the level rises without a halt.
      co_await seconds(0.5f);
    }
    stopParticles("bowl_particle");
    stopSound("bowl_sound");
    win_sound_play();
    playParticles("Bubbles");
    co_await putAway({.container = "bowl-front"});
    setOrder("hand1", 23);
    show("hand1");
    enableButton("cone-front");
  }

  Routine wait() {
    co_await seconds(0.5f);
    disableButton("cone-front");
    moveTo("comoplete-cone", kConeRest, 0.5f);
    co_await seconds(0.5f);
    moveTo("bowl-front (1)", {-0.92f, -0.45f}, 0.5f);
    co_await seconds(0.2f);
    // A second tap on the open bag runs this twice. The bag is offered once, so that its hint does
    // not come back once it is in hand, and a drop made in between does not earn a second drop.
    if (std::exchange(bagOffered, true)) co_return;
    offer<L2_scene2_Drag>("comoplete-cone", "hand (1)");
  }

  Routine Cone_wait() {
    // The bag needs 0.5 s to reach the start of the rope; only then does the rope grow and the bag
    // travel along it.
    co_await seconds(0.8f);
    scaleTo(rope().name, 1, 1);
    moveTo("comoplete-cone", rope().to, 0.5f);
    co_await seconds(0.5f);
    win_sound_play();
    // With four ropes, counts 0, 1 and 2 send the bag back to rest and offer it again, without a
    // hint. At 3 the bag leaves and the tin is brought forward for tapping.
    if (count + 1 < kRopes.size()) {
      moveTo("comoplete-cone", kConeRest, 0.5f);
      ++count;
      offer<L2_scene2_Drag>("comoplete-cone");
      co_return;
    }
    moveTo("comoplete-cone", {4.22f, 1.62f}, 0.5f);
    co_await seconds(0.5f);
    moveTo("bowl-front (1)", {-0.11f, -0.45f}, 0.5f);
    enableButton("bowl-front (1)");
    show("hand1");
  }

  // The tin jiggles for a while after each tap.
  Routine bowl_wait(float beforeSparkles) {
    co_await seconds(beforeSparkles);
    playParticles("sparkles (2)");
    co_await seconds(1);
    win_sound_play();
    stopParticles("sparkles (2)");
    pauseTween("m_ind");
  }

  // Runs the usual sparkles with a longer lead, so the finale follows 0.8 + 1 + 0.8 = 2.6 s after
  // the last tap.
  Routine bowl_wait1() {
    disableButton("bowl-front (1)");
    co_await bowl_wait(0.8f);
    co_await seconds(0.8f);
    co_await finale({.wait = 0, .to = Vec2{2.52f, 3.04f}});
  }

  std::size_t count = 0;  // the rope under way
  // Four taps, which is not tied to the number of ropes: it has to agree with the 0.3 steps in
  // Bowl_btn.
  TapCounter count1{4};
  bool bagOffered = false;
};

class L2_scene2_Drag : public DragHandler<L2_scene2> {
  void pressed() override { hide(is("bowl-front") ? "hand" : "hand (1)"); }

  void dragged() override {
    if (is("bowl-front") && inside(kOverCone)) drop().Bowl_drag();
    if (is("comoplete-cone") && inside(kOverTin)) drop().cone_Drag();
  }
};

}  // namespace

void addScene2(ComponentTypes& types) {
  types.add<L2_scene2>("L2_scene2");
  types.add<L2_scene2_Drag>("L2_scene2_Drag");
}

}  // namespace pindlebox::level2
