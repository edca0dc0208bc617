// The mirror is cast: the mould is oiled, filled with syrup, and jiggled until it sets.
#include <algorithm>

#include "engine/core/box_collider.h"
#include "levels/level2/level2.h"
#include "shell/drag_handler.h"
#include "shell/step_script.h"

namespace pindlebox::level2 {
namespace {

// The alphas after each tap on the mould.
struct Jiggle {
  // Given to "mixtur", which rises from 0.3 to 1 over the three taps.
  float glass;
  // Given to "mixture", which falls from 0.9 to 0 as the other rises.
  float syrup;
};

constexpr std::array kJiggles{Jiggle{0.3f, 0.9f}, Jiggle{0.6f, 0.5f}, Jiggle{1, 0}};
constexpr int kLastTap = 2;  // further taps repeat it

constexpr Names kDrops{"supr-drop", "supr-drop (1)", "supr-drop (2)", "supr-drop (3)",
                       "supr-drop (4)"};
// Tested for both the spray and the kettle.
constexpr Rect kOverMould{.left = -1.71f, .right = 1.68f, .bottom = -1.31f, .top = -0.02f};

class L2_scene11_Drag;

// Two pours come first, each started by a drag and run by its own routine; then the mould's button
// takes over. count picks the row of kJiggles for a tap, and mouldSet guards the single run of the
// ending.
class L2_scene11 : public StepScript {
 public:
  L2_scene11() : StepScript({.next = "TRB_L2_scene12"}) {}

  void spray() {
    moveTo("supry-2", {1.29f, 0.23f}, 0.5f);
    run(Spray_wait());
  }
  void Kittle_Drag() {
    moveTo("kittle-back", {0.75f, 0.99f}, 0.5f);
    run(Kittle_wait());
  }
  // Bound by name in bind() and enabled at the end of Kittle_wait. The first tap uses row 0, the
  // second row 1, the third row 2. The alphas are absolute values and not steps, so a further tap
  // sets row 2 again and changes nothing in the mixture.
  void Cake_trybtn() {
    hide("hand1");
    playTween("c_ind");
    fadeTo("mixtur", kJiggles.at(count).glass, 0.5f);
    fadeTo("mixture", kJiggles.at(count).syrup, 0.5f);
    // A tap after the third jiggles the mould again, but the mould is set only once.
    if (count < kLastTap) {
      run(wait());
    } else if (mouldSet.fires(true)) {
      run(wait1());
    }
    // Stops at 2, which keeps kJiggles.at(count) within its three rows however often the mould is
    // tapped.
    count = std::min(count + 1, kLastTap);
  }

 private:
  void bind(Bindings& bindings) override {
    bindings.method("Cake_trybtn", [this] { Cake_trybtn(); });
  }

  Routine opening() override {
    co_await bringIn<L2_scene11_Drag>(
        {.item = "supry-2", .to = {2.33f, 2.1f}, .hint = "hand", .wait = 0.7f});
  }

  Routine Spray_wait() {
    co_await pour({.container = "supry-2",
                   .tilt = 30.98f,
                   .particles = "spray_particle",
                   .sound = "spray_sound",
                   .fills = kDrops,
                   .burst = "particles"});
    co_await putAway({.container = "supry-2", .to = {6.17f, 2.1f}, .after = 0.7f});
    // Comes after putAway, so the kettle moves in when the spray has left.
    moveTo("kittle-back", {1.3f, 2.49f}, 0.5f);
  }

  Routine Kittle_wait() {
    co_await pour({.container = "kittle-back",
                   .tilt = 60,
                   .particles = "Kittle_particle",
                   .sound = "Kittle_sound",
                   .fills = "mixture",
                   .drains = "sus pen mixture",
                   .burst = "particles"});
    co_await putAway({.container = "kittle-back", .to = {5.74f, 0.64f}, .after = 0.7f});
    show("hand1");
    // Enabled after the pour, so that the mould can't be jiggled while it is still being filled.
    enableButton("cake-try-back");
  }

  Routine wait() {
    co_await seconds(1);
    pauseTween("c_ind");
    win_sound_play();
    playParticles("particles (1)");
  }

  Routine wait1() {
    // The third tap gets the same pause and praise as the others. The button stays enabled
    // meanwhile, which is why mouldSet is needed.
    co_await wait();
    disableButton("cake-try-back");
    co_await seconds(0.8f);
    co_await finale({.to = Vec2{2.58f, 3.06f}, .time = 0.5f, .ease = Ease::Linear});
  }

  int count = 0;  // taps on the mould
  Once mouldSet;  // the third tap's win and finale
};

class L2_scene11_Drag : public DragHandler<L2_scene11> {
  void pressed() override {
    if (is("supry-2")) {
      hide("hand");
      setOrder(owner(), 8);
      setOrder(owner().child(0), 9);
    } else {
      // While held, the kettle's layers run from back to front as the owner at 8, child 1 at 9 and
      // child 0 at 10.
      setOrder(owner(), 8);
      setOrder(owner().child(0), 10);
      setOrder(owner().child(1), 9);
      // A fixed size and not a factor, so pressing the kettle repeatedly gives the same collider.
      owner().get<BoxCollider>().size = {4.135209f, 1.915346f};
    }
  }

  void dragged() override {
    if (is("supry-2") && inside(kOverMould)) drop().spray();
    if (is("kittle-back") && inside(kOverMould)) dropKeepingCollider().Kittle_Drag();
  }
};

}  // namespace

void addScene11(ComponentTypes& types) {
  types.add<L2_scene11>("L2_scene11");
  types.add<L2_scene11_Drag>("L2_scene11_Drag");
}

}  // namespace pindlebox::level2
