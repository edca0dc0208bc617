// Mirror syrup: sugar, water and blue candies are melted on the hob.
#include "levels/level2/level2.h"
#include "shell/cooking/stirring.h"
#include "shell/drag_handler.h"

namespace pindlebox::level2 {
namespace {

// Chains three pours, a button press and a stirring stage, each one opening the way to the next.
// The drag handler drops a container over the kettle and calls the script, whose routine empties
// it, puts it away and brings in the following one. After the candies the hob button is enabled,
// and pressing it leads to stir.on being set. From then on swept() turns the sweep count into
// fading ingredients, a growing bar and finally the ending.
constexpr Name kSugarBowl = "bowl-front";
constexpr Name kSaucepan = "sus-pen-front";
constexpr Name kCandyBowl = "bowl-front (1)";

constexpr Vec2 kRest{1.903f, -2.887f};
constexpr Vec2 kAway{5.74f, 0.64f};
// Shared by the sugar bowl and the candy bowl; the saucepan pours from its own place.
constexpr Vec2 kBowlOverKettle{-0.948f, 3.5f};
constexpr float kBowlTilt = -90.886f;

constexpr Names kCandies{"candy-2", "candy-2 (1)", "candy-2 (2)", "candy-2 (3)"};
// Matched to kCandies by index, so both lists need the same length and order.
constexpr std::array kCandyPlaces{Vec2{-0.72f, 0.37f}, Vec2{-0.94f, 0.63f}, Vec2{-0.23f, 0.61f},
                                  Vec2{-0.72f, 0.35f}};

// On reaching sweeps, the names in melting fade to left, while done sets both the syrup's alpha
// and the bar's horizontal scale.
struct Milestone {
  int sweeps;
  Names melting;
  float left;  // their alpha
  float done;  // the syrup's alpha, and the bar
};

constexpr Names kFirstToMelt{"sugar_kittle", "mixture", "candy-2"};
constexpr Names kLastToMelt{"candy-2 (1)", "candy-2 (2)", "candy-2 (3)"};
// Each group melts in two stages. At 20 sweeps the first group is at 0.6 and the bar at a quarter;
// at 40 the group is gone and the bar is at half.
constexpr std::array kMilestones{
    Milestone{20, kFirstToMelt, 0.6f, 0.25f},
    Milestone{40, kFirstToMelt, 0, 0.5f},
    Milestone{60, kLastToMelt, 0.6f, 0.75f},
    Milestone{80, kLastToMelt, 0, 1},
};
// Beyond the last milestone: the bar is full at 80, and stirring goes on for 20 more sweeps before
// it ends.
constexpr int kLastSweep = 100;

constexpr Rect kOverKettle{.left = -1.003f, .right = 0.94f, .bottom = 1.899f, .top = 2.417f};
// Differs from kOverKettle in the left edge alone, which lies so far out that a container carried
// past the kettle to the left still counts. The sugar bowl and the saucepan use it; the candy bowl
// must be over the kettle itself.
constexpr Rect kOverOrLeftOfKettle{.left = -1003, .right = 0.94f, .bottom = 1.899f, .top = 2.417f};
constexpr Rect kInKettle{.left = -0.45f, .right = 0.43f, .bottom = 0.25f, .top = 0.48f};

class L2_scene10_Drag;

class L2_scene10 : public StirringScript {
 public:
  L2_scene10() : StirringScript({.tag = "L2_scene11"}, "kittle-mixture") {}

  void Bowl_Drag() {
    moveTo(kSugarBowl, kBowlOverKettle, 0.5f);
    run(Bowl_wait());
  }
  void pan_Drag() {
    moveTo(kSaucepan, {1.2f, 3.72f}, 0.5f);
    run(pan_wait());
  }
  void Bowl_Drag2() {
    moveTo(kCandyBowl, kBowlOverKettle, 0.5f);
    run(Bowl_wait1());
  }
  void Bunner_button() {
    // The hob is lit once: a second press would pull the spoon back out of the child's hand.
    disableButton("button-2");
    hide("hand1");
    turnTo("button", -92.19401f, 0.5f);
    show("fire");
    run(bunner_wait());
  }

 private:
  // The base class is called first, so that its own bindings are kept beside the one added here.
  void bind(Bindings& bindings) override {
    StirringScript::bind(bindings);
    bindings.method("Bunner_button", [this] { Bunner_button(); });
  }

  Routine opening() override {
    co_await bringIn<L2_scene10_Drag>(
        {.item = kSugarBowl, .to = kRest, .hint = "hand", .wait = 0.7f});
  }

  Routine Bowl_wait() {
    co_await pour({.container = kSugarBowl,
                   .tilt = kBowlTilt,
                   .particles = "bowl_particle1",
                   .sound = "bowl_sound1",
                   .fills = "sugar_kittle",
                   .drains = "sugar",
                   .burst = "particles"});
    co_await putAway({.container = kSugarBowl, .to = kAway, .after = 0.7f});
    co_await bringIn<L2_scene10_Drag>({.item = kSaucepan, .to = kRest, .wait = 0});
  }

  Routine pan_wait() {
    co_await pour({.container = kSaucepan,
                   .tilt = 58.259f,
                   .particles = "kittle_particle",
                   .sound = "kittle_sound",
                   .fills = "mixture",
                   .drains = "sus-pen-mixture",
                   .burst = "particles"});
    co_await putAway({.container = kSaucepan, .to = kAway});
    co_await bringIn<L2_scene10_Drag>({.item = kCandyBowl, .to = kRest, .wait = 0});
  }

  // The candies are separate objects that move one by one, so this pour is written out step by
  // step instead of calling pour().
  Routine Bowl_wait1() {
    co_await seconds(0.2f);
    turnTo(kCandyBowl, kBowlTilt, 0.5f);
    // Slightly longer than the 0.5 of the tilt, so the candies leave a bowl that has finished
    // turning.
    co_await seconds(0.6f);
    for (std::size_t i = 0; i < kCandies.size(); ++i) moveTo(kCandies[i], kCandyPlaces[i], 0.5f);
    playSound("bowl_sound");
    // The candies now belong to the kettle, which bunner_wait moves once the hob is lit.
    setParent(kCandies, "kittle-front");
    setOrder(kCandies, 7);
    co_await seconds(1);
    stopSound("bowl_sound");
    win_sound_play();
    playParticles("particles");
    co_await putAway({.container = kCandyBowl, .to = kAway, .after = 0.4f});
    show("hand1");
    // No sooner: lighting the hob moves the kettle away from where everything is poured.
    enableButton("button-2");
  }

  Routine bunner_wait() {
    co_await seconds(0.5f);
    moveTo("kittle-front", {0.58f, -0.7f}, 0.5f);
    moveTo("barner", {0, -2.19f}, 0.5f);
    moveTo("fire", {-0.069999f, -1.14f}, 0.5f);
    co_await seconds(0.5f);
    moveTo("spoon", {0.2f, 0.8f}, 0.5f);
    disableButton("button-2");
    moveTo("bar", {-0.37f, 3.2f}, 0.5f, Ease::Linear);
    show("around");
    // Set at the end, after the kettle, hob and fire have had their 0.5 to move.
    stir.on = true;
  }

  void swept(int a) override {
    for (const Milestone& milestone : kMilestones) {
      // Only an exact match acts: 40 clears the first group, and 41 to 59 change nothing. A count
      // that skipped 40 would miss that stage.
      if (a != milestone.sweeps) continue;
      fadeTo(milestone.melting, milestone.left, 0.3f);
      fadeTo("kittle-mixture", milestone.done, 0.3f);
      scaleXTo("bar-2", milestone.done, 1);
      run(mix_anim());
    }
    // No milestone has this count, so the ending never shares a call with a fade.
    if (a == kLastSweep) {
      endStirring();
      playParticles("particles");
      win_sound_play();
      run(spoon_wait());
    }
  }

  Routine spoon_wait() {
    turnTo("button", 0, 0.5f);
    hide("fire");
    co_await seconds(0.8f);
    moveTo("spoon", {-0.42f, 8.93f}, 0.5f, Ease::Linear);
    moveTo("bar", {-0.006f, 5.602f}, 0.5f, Ease::Linear);
    hide("around");
    co_await finale({.to = Vec2{2.47f, 3.06f}, .time = 0.5f, .ease = Ease::Linear});
  }
};

class L2_scene10_Drag : public DragHandler<L2_scene10> {
  void pressed() override {
    if (is(kSugarBowl)) hide("hand");
    // The spoon is a tool and not a container: it has no layers to raise, and the press is passed
    // on to the script, with releaseTool as its counterpart in released().
    if (is("spoon")) {
      playWhileHeld("spoon_sound");
      script().grabTool();
    } else {
      // Raises the container's three layers above the 3 to 8 that released() gives them.
      stack(10, 11, 12);
    }
  }

  void dragged() override {
    if (is(kSugarBowl) && inside(kOverOrLeftOfKettle)) drop().Bowl_Drag();
    if (is(kSaucepan) && inside(kOverOrLeftOfKettle)) drop().pan_Drag();
    if (is(kCandyBowl) && inside(kOverKettle)) drop().Bowl_Drag2();
    // The spoon is never dropped here; its position is held within the kettle for as long as it is
    // dragged.
    if (is("spoon")) clampTo(kInKettle);
  }

  void released() override {
    if (is({kSugarBowl, kSaucepan})) stack(3, 5, 6);
    if (is(kCandyBowl)) stack(3, 7, 8);
    if (is("spoon")) script().releaseTool();
  }

  // Sets the sorting orders of a container's three layers.
  void stack(int back, int contents, int front) {
    setOrder(owner().child(0), back);
    // The candy bowl's contents are the four named candies; the other containers keep theirs in
    // child 1.
    setOrder(is(kCandyBowl) ? Targets(kCandies) : Targets(owner().child(1)), contents);
    setOrder(owner(), front);
  }
};

}  // namespace

void addScene10(ComponentTypes& types) {
  types.add<L2_scene10>("L2_scene10");
  types.add<L2_scene10_Drag>("L2_scene10_Drag");
}

}  // namespace pindlebox::level2
