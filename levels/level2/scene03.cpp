// Baking: the tin goes into the oven, two dials are set, and four stars hurry the sponge along.
#include "levels/level2/level2.h"
#include "shell/step_script.h"

namespace pindlebox::level2 {
namespace {

// A star, and how the sponge looks after a tap on it.
struct Star {
  Name method;
  Name button;
  float baked;
  float raw;
};

constexpr std::array kStars{
    Star{"star1", "STAR-1", 0.3f, 0.8f},
    Star{"star2", "STAR-1 (1)", 0.5f, 0.6f},
    Star{"star3", "STAR-1 (2)", 0.8f, 0.3f},
    Star{"star4", "STAR-1 (3)", 1, 0},
};

constexpr Vec2 kDoorOpen{-7.68f, -0.59f};
constexpr Vec2 kDoorShut{-2.36f, -0.59f};
constexpr Vec2 kOnTable{0.29f, -2.25f};

class L2_scene3 : public StepScript {
 public:
  L2_scene3() : StepScript({.next = "TRB_L2_scene4"}) {}

  // The open door stands on the stage, so each opening switches it off at once: a second tap would
  // pull the tin back out, or play the ending again.
  void oven_door() {
    hide("hand");
    disableButton("ovan-door");
    moveTo("ovan-door", kDoorOpen, 0.5f);
    playSound("oven_doorsound");
    run(oven_wait());
  }

  void Bowl_btn() {
    hide("hand3");
    if (count == 1) {
      hide("hand4");
      // The tin is in: a tap before the door has shut over it would shut it again, and bring the
      // first dial and its hand back once it has been turned.
      disableButton("bowl-back");
      return run(bowl_wait());
    }
    moveTo("bowl-back", {0.28109f, -0.19f}, 0.5f);
    scaleTo("bowl-back", 0.4f, 0.5f);
    count = 1;
    show("hand4");
    playParticles("sparkles (1)");
    win_sound_play();
  }

  // Each dial turns once: a second turn would show the next hand again after it had been heeded.
  void oven_button1() {
    hide("hand1");
    disableButton("button-2");
    turnTo("button-cap", -179.071f, 0.5f);
    run(oven_buttonwait());
  }

  void oven_button2() {
    hide("hand2");
    disableButton("button");
    turnTo("button-1", -267.283f, 0.5f);
    run(oven_buttonwait1());
  }

  void oven_button() {
    hide("hand5");
    playSound({"oven_sound", "bar_sound"});
    stars->setActive(true);
    show("hand6");
  }

  // A star counts once: a hidden one that still answered would end the baking with stars unlit.
  void star(std::size_t index) {
    disableButton(kStars.at(index).button);
    effectTap({.hint = index == 0 ? "hand6" : "", .particles = "sparkles (2)", .bar = "bar front"});
    bake(kStars.at(index));
    hide(stars->child(index));
    debug(++count1);
  }

  void oven_doorbtn2() {
    hide("hand2");
    disableButton("ovan-door");
    moveTo("ovan-door", kDoorOpen, 0.5f);
    moveTo("bowl-back", kOnTable, 0.5f);
    scaleTo("bowl-back", 0.8f, 0.5f);
    playSound("Finsih_sound");
    playParticles("sparkles (4)");
    run(finsih());
  }

 private:
  void bind(Bindings& bindings) override {
    bindings.field("stars", stars);
    bindings.method("oven_door", [this] { oven_door(); });
    bindings.method("Bowl_btn", [this] { Bowl_btn(); });
    bindings.method("oven_button1", [this] { oven_button1(); });
    bindings.method("oven_button2", [this] { oven_button2(); });
    bindings.method("oven_button", [this] { oven_button(); });
    bindings.method("oven_doorbtn2", [this] { oven_doorbtn2(); });
    for (std::size_t i = 0; i < kStars.size(); ++i) {
      bindings.method(kStars[i].method, [this, i] { star(i); });
    }
  }

  Routine opening() override {
    moveTo("ovan", {0.14f, 0}, 0.5f);
    co_await seconds(0.5f);
    show("hand");
    enableButton("ovan-door");
  }

  Routine oven_wait() {
    co_await seconds(0.7f);
    moveTo("bowl-back", kOnTable, 0.5f);
    co_await seconds(0.7f);
    show("hand3");
    disableButton("ovan-door");
    enableButton("bowl-back");
  }

  Routine bowl_wait() {
    moveTo("ovan-door", kDoorShut, 0.5f);
    playSound("oven_doorsound");
    playParticles("sparkles (1)");
    co_await seconds(0.7f);
    moveTo("button-2", {-0.73f, -0.23f}, 0.5f);
    moveTo("button", {0.72f, -0.26f}, 0.5f);
    co_await seconds(0.7f);
    disableButton("bowl-back");
    show("hand1");
    enableButton("button-2");
  }

  Routine oven_buttonwait() {
    co_await seconds(0.7f);
    show("hand2");
    enableButton("button");
    disableButton("button-2");
  }

  Routine oven_buttonwait1() {
    co_await seconds(0.9f);
    moveTo("button-2", {-0.71f, 6.14f}, 0.5f);
    moveTo("button", {0.72f, 6.14f}, 0.5f);
    co_await seconds(0.5f);
    moveTo("bar back", {-0.002f, 3.301f}, 0.5f);
    show("hand5");
  }

  void bake(const Star& star) { fadeEach({{"cake-after", star.baked}, {"cake", star.raw}}, 0.3f); }

  void update() override {
    if (main_helper.fires(count1 == 4)) run(finsish_wait());
  }

  Routine finsish_wait() {
    co_await seconds(0.6f);
    stopSound("oven_sound");
    moveTo("bar back", {-0.002f, 5.34f}, 0.5f);
    co_await seconds(1);
    playParticles("sparkles (3)");
    // Whichever stars were tapped, and in whatever order, the sponge comes out done.
    bake(kStars.back());
    hide("hand6");
    for (const Star& star : kStars) {
      disableButton(star.button);
      hide(star.button);
    }
    co_await seconds(1);
    show("hand2");
    enableButton("ovan-door");
    reroute("ovan-door", "oven_doorbtn2");
  }

  Routine finsih() {
    co_await seconds(0.8f);
    co_await finale({.wait = 0, .to = Vec2{2.6f, 3.15f}, .time = 0.5f});
  }

  int count = 0;  // 1 once the tin is in the oven
  ObjectRef stars;
  int count1 = 0;  // taps on the stars
  Once main_helper;
};

}  // namespace

void addScene3(ComponentTypes& types) { types.add<L2_scene3>("L2_scene3"); }

}  // namespace pindlebox::level2
