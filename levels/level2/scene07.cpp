// Two swipes sweep the stars onto the cloud: first to the right, then to the left.
#include <span>

#include "levels/level2/level2.h"
#include "shell/cooking/swipe_detector.h"
#include "shell/step_script.h"

namespace pindlebox::level2 {
namespace {

// Runs a two-step exchange between the swipe detector and two tables of stars. The flags check1
// and check say which swipe is awaited; opening() sets the first, and update() feeds the detector
// while either is set. Swipe_right sweeps its stars and passes the turn to check, and Swipe_Left
// clears that too, so the detector is no longer fed and Finsih_wait plays the ending.
struct Star {
  Name name;
  Vec2 onCloud;
};

constexpr std::array kFirstStars{
    Star{"star", {-1.48f, 0.81f}},     Star{"star (1)", {-0.72f, 1.05f}},
    Star{"star (2)", {-0.18f, 0.74f}}, Star{"star (3)", {0.32f, 0.79f}},
    Star{"star (4)", {0.23f, 1.07f}},  Star{"star (5)", {1.25f, 0.71f}},
};
constexpr std::array kSecondStars{
    Star{"star (6)", {-1.05f, 0.63f}},  Star{"star (7)", {0.81f, 1}},
    Star{"star (8)", {1.58f, 1}},       Star{"star (9)", {0.77f, 0.63f}},
    Star{"star (10)", {-0.51f, 0.58f}},
};

class L2_scene7 : public StepScript {
 public:
  L2_scene7() : StepScript({.next = "TRB_L2_scene8", .winSounds = 1}) {}

 private:
  Routine opening() override {
    show("hand");
    check1 = true;
    // Nothing is awaited here; the co_return is what makes this function a coroutine.
    co_return;
  }

  void update() override {
    if (check || check1) swipe.watch(world());
    // Tested before the right swipe, so the update that handles the right swipe can't go on to
    // accept a left one as well.
    if (check && swipe.left()) Swipe_Left();
    if (check1 && swipe.right()) Swipe_right();
  }

  void Swipe_right() {
    hide("hand");
    sweep(kFirstStars, {"doted-line", "doted-line (1)", "doted-line (2)"});
    check = true;
    check1 = false;
    show("hand1");
  }

  void Swipe_Left() {
    hide("hand1");
    sweep(kSecondStars, {"doted-line (3)", "doted-line (4)", "doted-line (5)"});
    check = false;
    run(Finsih_wait());
  }

  void sweep(std::span<const Star> stars, const Names& trails) {
    // The moves are started together and not awaited.
    for (const Star& star : stars) moveTo(star.name, star.onCloud, 0.5f);
    hide(trails);
    playParticles("particles");
    win_sound_play();
  }

  Routine Finsih_wait() {
    // Longer than the 0.5 given to the stars' moves, so they land before the finale.
    co_await seconds(0.8f);
    co_await finale({.wait = 0.7f, .to = Vec2{2.48f, 3.02f}, .time = 0.5f});
  }

  SwipeDetector swipe;
  bool check = false;   // a swipe to the left is awaited
  bool check1 = false;  // one to the right
};

}  // namespace

void addScene7(ComponentTypes& types) { types.add<L2_scene7>("L2_scene7"); }

}  // namespace pindlebox::level2
