// Honey water: three spoonfuls of honey, a jug of water, and a good stir.
#include "levels/level1/level1.h"
#include "shell/cooking/stirring.h"
#include "shell/drag_handler.h"

namespace pindlebox::level1 {
namespace {

// One round of honey, from the bowl to the glass. count picks the row for all the steps of a
// round.
struct Spoonful {
  Vec2 dip;
  Name dent;  // left in the bowl
  Name honey;
  Vec2 fallsTo;
  Name inGlass;
};

constexpr std::array kSpoonfuls{
    Spoonful{{1.27f, -1.14f}, "shadow (1)", "s1_honey", {-0.88f, -1.39f}, "s1_honeyglass"},
    Spoonful{{2.259f, -1.416f}, "shadow (2)", "s1_honey1", {-1.181f, -1.312f}, "s1_honeyglass1"},
    Spoonful{{1.819f, -1.159f}, "shadow (2)", "s1_honey2", {-0.528f, -1.369f}, "s1_honeyglass2"},
};

// What the glass and the bar look like once a given number of sweeps is reached.
struct Milestone {
  int sweeps;
  float unmixed;
  float mixed;
  float bar;
};

// A cross-fade: the separate honey and water go from 0.9 to 0.5 to 0 while the mixture goes from
// 0.4 to 0.7 to 1.
constexpr std::array kMilestones{
    Milestone{20, 0.9f, 0.4f, 1.03f},
    Milestone{40, 0.5f, 0.7f, 2.33f},
    Milestone{60, 0, 1, 3.97f},
};
// Twenty sweeps past the last milestone, so the fades are long over when stirring ends.
constexpr int kLastSweep = 80;

constexpr Vec2 kSpoonRest{1.03f, 1.82f};
// Where the full spoon and, later, the jug count as being over the glass.
constexpr Rect kOverGlass{.left = -1.73f, .right = -0.16f, .bottom = 0.09f, .top = 0.37f};
constexpr Rect kInGlass{.left = 0.32f, .right = 1.08f, .bottom = 0.1f, .top = 0.52f};

class L1_scene2_Drag;

// Goes through three rounds of spoon and spoon1, then the jug, then stirring. Drags report to the
// public methods, whose routines offer the next item; stirring reports through swept() instead, by
// number of sweeps.
class L1_scene2 : public StirringScript {
 public:
  L1_scene2() : StirringScript({.tag = "L1_scene3", .winSounds = 2}, "final-mixture") {}

  void spoon_drag() {
    debug("a");
    moveTo("spoon", spoonful().dip, 0.3f);
    turnTo("spoon", 35.417f, 0.3f);
    run(spoon_wait());
  }
  void spoon1_drag1() {
    debug("a");
    moveTo("spoon1", {-0.28f, 1.23f}, 0.3f);
    run(spoon1_wait());
  }
  void jug_drag() {
    moveTo("water-jug", {0.208f, 1.253f}, 0.3f);
    run(water_wait());
  }

 private:
  // count stays within 0 to 2, since nextSpoonful runs only while another row is left; at() would
  // throw beyond that.
  const Spoonful& spoonful() const { return kSpoonfuls.at(count); }

  Routine opening() override {
    moveTo("bowl-front", {1.22f, -2.58f}, 0.3f);
    co_await seconds(0.4f);
    co_await bringIn<L1_scene2_Drag>(
        {.item = "spoon", .to = {1.131f, 1.756f}, .hint = "hand", .time = 0.3f, .wait = 0.4f});
  }

  // The empty spoon dips, and comes up as the full one.
  Routine spoon_wait() {
    co_await seconds(0.3f);
    show("s_honey");
    moveTo("spoon", {1.27f, -1.14f}, 0.3f);
    turnTo("spoon", 0, 0.3f);
    co_await seconds(0.3f);
    show(spoonful().dent);
    moveTo("spoon", kSpoonRest, 0.3f);
    co_await seconds(0.3f);
    // The swap waits until the spoon has come to rest, so that the full one can take its place
    // there.
    hide({"spoon", "s_honey"});
    show({"spoon1", spoonful().honey});
    co_await seconds(0.3f);
    offer<L1_scene2_Drag>("spoon1", "hand1");
  }

  Routine spoon1_wait() {
    debug("a");
    moveTo(spoonful().honey, spoonful().fallsTo, 0.3f);
    show(spoonful().inGlass);
    hide(spoonful().honey);
    playSound("honey_sound");
    co_await seconds(0.3f);
    win_sound_play();
    playParticles("sparkles");
    // With count at 0 or 1 another round follows; at 2, 2 + 1 is no longer below 3 and the jug
    // comes.
    run(count + 1 < kSpoonfuls.size() ? nextSpoonful() : bringJug());
  }

  Routine nextSpoonful() {
    moveTo("spoon1", kSpoonRest, 0.3f);
    show("spoon");
    hide("spoon1");
    co_await seconds(0.3f);
    offer<L1_scene2_Drag>("spoon", "hand");
    // Raised last, as the steps of the old round read count up to here. No wait lies between the
    // offer and this line, so the next drag finds the new row.
    ++count;
  }

  Routine bringJug() {
    moveTo("spoon1", {4.14f, 0.18f}, 0.3f);
    co_await seconds(0.3f);
    moveTo("bowl-front", {4.48f, -2.58f}, 0.3f);
    co_await seconds(0.3f);
    co_await bringIn<L1_scene2_Drag>(
        {.item = "water-jug", .to = {1.59f, -0.34f}, .hint = "hand2", .time = 0.3f});
  }

  // pour and putAway are awaited in turn, so the glass does not move to the middle until both are
  // done. Stirring is switched on last, together with the offer of its spoon.
  Routine water_wait() {
    co_await pour({.container = "water-jug",
                   .tilt = 73.834f,
                   .particles = "jug_particle",
                   .sound = "jug_sound",
                   .fills = "water",
                   .beforeTilt = 0.4f,
                   .tiltTime = 0.3f});
    co_await putAway({.container = "water-jug"});
    moveTo("glass-front", {0.35f, -0.81f}, 0.3f);
    co_await seconds(0.2f);
    moveTo("spoon2", {0.7f, 0.854f}, 0.3f);
    show("around");
    co_await seconds(0.2f);
    moveTo("bar-back", {0.03f, 3.12f}, 0.3f);
    offer<L1_scene2_Drag>("spoon2");
    stir.on = true;
  }

  void swept(int a) override {
    for (const Milestone& milestone : kMilestones) {
      // Compares for equality, so a milestone acts on its exact count alone: going from 39
      // straight to 41 would leave out the second fade.
      if (a != milestone.sweeps) continue;
      fadeTo({"water", "s1_honeyglass", "s1_honeyglass1", "s1_honeyglass2"}, milestone.unmixed,
             0.3f);
      fadeTo("final-mixture", milestone.mixed, 0.3f);
      moveTo("DepthMask", {milestone.bar, 0.008243084f}, 0.8f);
      playParticles("mixparticles");
      run(mix_anim());
    }
    if (a == kLastSweep) {
      // Ends the stirring before the closing routine moves the spoon away.
      endStirring();
      playParticles("mixparticles");
      win_sound_play();
      run(spoon2_wait());
    }
  }

  Routine spoon2_wait() {
    stopParticles("mixparticles");
    co_await seconds(0.3f);
    moveTo("spoon2", {0, 10}, 0.3f, Ease::Linear);
    co_await seconds(0.3f);
    moveTo("bar-back", {0.34f, 5.38f}, 0.3f, Ease::Linear);
    hide("around");
    co_await seconds(0.8f);
    co_await finale({});
  }

  std::size_t count = 0;  // the spoonful under way
};

// The spoon, spoon1 and the jug are dropped once they reach their target. spoon2 is never dropped
// here: it is kept inside the glass, and the sweep count ends its part.
class L1_scene2_Drag : public DragHandler<L1_scene2> {
  void pressed() override {
    hide(hint());
    // Drawn at order 11 while held and 3 after release.
    if (is("water-jug")) setOrder(owner(), 11);
    // Paired with releaseTool() in released(), so the script knows when the spoon is in hand.
    if (is("spoon2")) script().grabTool();
  }

  void dragged() override {
    debug(is("spoon2") ? "b" : "a");
    // Both parts of the bowl must contain the spoon; being over one is not enough.
    if (is("spoon") && inside("bowl-front_rect") && inside("bowl-back_rect")) drop().spoon_drag();
    if (is("spoon1") && inside(kOverGlass)) drop().spoon1_drag1();
    if (is("water-jug") && inside(kOverGlass)) drop().jug_drag();
    // Holds the spoon to x from 0.32 to 1.08 and y from 0.1 to 0.52, however far the finger
    // strays.
    if (is("spoon2")) clampTo(kInGlass);
  }

  void released() override {
    show(hint());
    if (is("water-jug")) setOrder(owner(), 3);
    if (is("spoon2")) script().releaseTool();
  }

  // Pressing hides the item's hand and releasing shows it again, so both must get the same name
  // from here.
  Name hint() const {
    if (is("spoon")) return "hand";
    if (is("spoon1")) return "hand1";
    return is("water-jug") ? "hand2" : "";
  }
};

}  // namespace

void addScene2(ComponentTypes& types) {
  types.add<L1_scene2>("L1_scene2");
  types.add<L1_scene2_Drag>("L1_scene2_Drag");
}

}  // namespace pindlebox::level1
