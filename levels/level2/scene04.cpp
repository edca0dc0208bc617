// A bag of candy is cut open, melted in the pot, and poured into a tray.
#include "levels/level2/level2.h"
#include "shell/cooking/stirring.h"
#include "shell/drag_handler.h"

namespace pindlebox::level2 {
namespace {

// The eight pieces melt in two groups of four, the second starting only after the first has gone.
constexpr Names kFirstToMelt{"candy-pec (1)", "candy-pec (2)", "candy-pec (3)", "candy-pec (4)"};
constexpr Names kLastToMelt{"candy-pec (5)", "candy-pec (6)", "candy-pec (7)", "candy-pec (8)"};

struct Milestone {
  // Matched exactly in swept, so each count may stand in only one row.
  int sweeps;
  Names pieces;
  float piecesAlpha;
  float melted;  // the mixture's alpha, and the bar's fill
};

constexpr std::array kMilestones{
    Milestone{20, kFirstToMelt, 0.6f, 0.25f},
    Milestone{40, kFirstToMelt, 0, 0.5f},
    Milestone{60, kLastToMelt, 0.6f, 0.75f},
    Milestone{80, kLastToMelt, 0, 1},
};
// Twenty counts after the last milestone, by which time the pieces are at 0 and both the mixture
// and the bar are full.
constexpr int kLastSweep = 100;

constexpr Rect kOverPot{.left = -2.22f, .right = 1.49f, .bottom = 1.89f, .top = 2.69f};
constexpr Rect kOverTray{.left = -2.59f, .right = 2.15f, .bottom = -1.85f, .top = 0.25f};
// The bottom lies above the top and so wins: the spoon only slides sideways.
constexpr Rect kInPot{.left = -0.87f, .right = 0.644f, .bottom = -0.31f, .top = -0.573f};

class L2_scene4_Drag;

class L2_scene4 : public StirringScript {
 public:
  L2_scene4() : StirringScript({.tag = "L2_scene5"}, "mixture") {}

  // The turn takes 0.3 s and the move 0.5 s. The scissors are hidden as the turn ends, so the rest
  // of the move goes unseen.
  void Seasor_drag() {
    turnTo("seasior", -161.044f, 0.3f);
    moveTo("seasior", {-1.51f, 1}, 0.5f);
    run(seasor_wait());
  }
  void Candy_darg() {
    moveTo("candy-open-pack", {0.78f, 3.58f}, 0.5f);
    run(Candy_wait());
  }
  void pot_Drag() {
    moveTo("pot-front", {1.72f, 0.89f}, 0.5f);
    run(pot_wait());
  }

 private:
  Routine opening() override {
    co_await bringIn<L2_scene4_Drag>(
        {.item = "seasior", .to = {2.12f, -2.29f}, .hint = "hand", .wait = 0.5f});
  }

  Routine seasor_wait() {
    co_await seconds(0.3f);
    hide("seasior");
    // A separate picture stands in for the scissors during the cut. It goes together with the cap
    // of the bag, and the scissors come back 0.3 s later.
    show("complete (1)");
    co_await seconds(0.2f);
    hide({"candy-cap", "complete (1)"});
    co_await seconds(0.3f);
    show("seasior");
    win_sound_play();
    co_await seconds(0.3f);
    moveTo("seasior", {5.19f, 0.88f}, 0.5f);
    co_await seconds(0.3f);
    moveTo("candy-open-pack", {1.93f, -1.75f}, 0.5f);
    co_await seconds(0.3f);
    moveTo("pot-front", {-0.4f, 1.11f}, 0.5f);
    co_await seconds(0.3f);
    offer<L2_scene4_Drag>("candy-open-pack", "hand1");
  }

  Routine Candy_wait() {
    constexpr float kBeforeFlow = 0.6f;
    // Started without waiting, so that it runs beside the pour. Both are given the same 0.6 s,
    // which makes the heap begin to grow as the candy begins to flow; changing only one would part
    // them.
    run(heapUp(kBeforeFlow));
    co_await pour({.container = "candy-open-pack",
                   .tilt = 76.224f,
                   .particles = "sugar_particle",
                   .sound = "candy_sound",
                   .drains = "sweets-to-pour",
                   .burst = "sparkles (4)",
                   .beforeTilt = 0,
                   .beforeFlow = kBeforeFlow});
    co_await putAway({.container = "candy-open-pack", .to = {6.71f, 3.58f}});
    // The pot comes down to the middle first, then the spoon and the bar follow 0.2 s apart, and
    // stirring is allowed last.
    moveTo("pot-front", {-0.38f, -1.16f}, 0.5f);
    co_await seconds(0.2f);
    moveTo("spoon", {0.49f, 1.11f}, 0.5f);
    co_await seconds(0.2f);
    moveTo("bar", {-0.4f, 3.39f}, 0.5f);
    show("around");
    co_await seconds(0.2f);
    stir.on = true;
  }

  // Both groups grow together to a scale of 3 over 2.5 s, so the pot fills evenly although the
  // pieces melt at different times.
  Routine heapUp(float after) {
    co_await seconds(after);
    scaleTo(kFirstToMelt, 3, 2.5f, Ease::Linear);
    scaleTo(kLastToMelt, 3, 2.5f, Ease::Linear);
  }

  // At 40, for example, the first four pieces fade to 0 while the mixture's alpha and the bar's
  // width both go to 0.5. Counts between the milestones change nothing here.
  void swept(int a) override {
    for (const Milestone& milestone : kMilestones) {
      if (a != milestone.sweeps) continue;
      fadeTo(milestone.pieces, milestone.piecesAlpha, 0.3f);
      fadeTo("mixture", milestone.melted, 0.3f);
      scaleXTo("bar-2", milestone.melted, 1);
      run(mix_anim());
    }
    if (a == kLastSweep) {
      endStirring();
      win_sound_play();
      playParticles("sparkles (6)");
      run(spoon_wait());
    }
  }

  // Clears the spoon and bar away, lifts the pot and slides the tray in below. The pot is offered
  // only at the end, when there is a tray to pour into.
  Routine spoon_wait() {
    co_await seconds(0.8f);
    moveTo("spoon", {0.49f, 7.31f}, 0.5f, Ease::Linear);
    moveTo("bar", {-0.44f, 5.31f}, 0.5f, Ease::Linear);
    hide("around");
    co_await seconds(0.8f);
    moveTo("pot-front", {1.44f, 1.9f}, 0.5f);
    co_await seconds(0.8f);
    moveTo("try (1)", {-0.07f, -0.87f}, 0.5f);
    co_await seconds(0.5f);
    offer<L2_scene4_Drag>("pot-front", "hand2");
  }

  // The layer drained here is the mixture that the stirring brought to full alpha; the tray's own
  // layer fills in its place.
  Routine pot_wait() {
    co_await pour({.container = "pot-front",
                   .tilt = 63.707f,
                   .particles = "Kittle_particle",
                   .sound = "Kittle_sound",
                   .fills = "m",
                   .drains = "mixture",
                   .burst = "sparkles (6)",
                   .tiltTime = 0.3f});
    co_await putAway({.container = "pot-front", .to = {5.74f, 0.64f}, .after = 0.8f});
    co_await finale({.to = Vec2{2.54f, 2.99f}, .time = 0.5f});
  }
};

// The same handler serves the scissors, the bag, the spoon and the pot. The spoon alone is never
// dropped: it is clamped to the pot and goes back to the script on release.
class L2_scene4_Drag : public DragHandler<L2_scene4> {
  void pressed() override {
    if (is("seasior")) hide("hand");
    if (is("candy-open-pack")) {
      hide("hand1");
      // Raised while it is carried, and put back to 3 in released if it is let go short of the
      // pot.
      setOrder(owner(), 9);
    }
    if (is("spoon")) {
      playWhileHeld("spoon_sound");
      script().grabTool();
    }
    if (is("pot-front")) hide("hand2");
  }

  void dragged() override {
    // The target is a named object in the scene, unlike the pot and the tray, whose regions are
    // constants above.
    if (is("seasior") && inside("candy-pack_rect")) drop().Seasor_drag();
    if (is("candy-open-pack") && inside(kOverPot)) drop().Candy_darg();
    if (is("spoon")) clampTo(kInPot);
    if (is("pot-front") && inside(kOverTray)) drop().pot_Drag();
  }

  void released() override {
    if (is("candy-open-pack")) setOrder(owner(), 3);
    if (is("spoon")) script().releaseTool();
  }
};

}  // namespace

void addScene4(ComponentTypes& types) {
  types.add<L2_scene4>("L2_scene4");
  types.add<L2_scene4_Drag>("L2_scene4_Drag");
}

}  // namespace pindlebox::level2
