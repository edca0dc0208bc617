// Star glitter: the stars are shaken from the cloud into the mortar, and crushed.
#include <algorithm>

#include "levels/level2/level2.h"
#include "shell/step_script.h"

namespace pindlebox::level2 {
namespace {

struct Star {
  Name name;
  int shake;   // the one that brings it down
  Vec2 place;  // in the mortar
};

constexpr std::array kStars{
    Star{"star", 0, {-0.684f, 0.64f}},          Star{"star (1)", 0, {-0.114f, 0.6700006f}},
    Star{"star (2)", 0, {-0.194f, 1.05f}},      Star{"star (3)", 0, {-0.3340001f, -0.1f}},
    Star{"star (4)", 1, {0.277f, 0.84f}},       Star{"star (5)", 1, {0.307f, 0.4600005f}},
    Star{"star (6)", 1, {-0.023f, 0.2900004f}}, Star{"star (7)", 1, {0.837f, 0.7900009f}},
    Star{"star (8)", 2, {0.62f, 0.710001f}},    Star{"star (9)", 2, {0.69f, 0.4800014f}},
    Star{"star (10)", 2, {-0.6399999f, 0.44f}},
};

// The alphas after each turn of the pestle.
struct Crush {
  float stars;
  float hardStar;
  float glitter;
};

constexpr std::array kCrushes{Crush{0.9f, 0.9f, 0.3f}, Crush{0.6f, 0.67f, 0.6f}, Crush{0, 0, 1}};
constexpr Name kHardStar = "star (5)";
constexpr int kLastTap = 2;

class L2_Scene8 : public StepScript {
 public:
  L2_Scene8() : StepScript({.tag = "L2_scene9"}) {}

  void clouds() {
    hide("hand");
    playTween("c_ind");
    for (const Star& star : kStars) {
      if (star.shake != count) continue;
      moveTo(star.name, star.place, 0.5f);
      setParent(star.name, "pestal-front");
    }
    run(count < kLastTap ? wait() : wait1());
    count = std::min(count + 1, kLastTap);
  }

  void Moetor() {
    hide("hand1");
    playTween("m_ind");
    playSound("crush_sound");
    const Crush& crush = kCrushes.at(count1);
    for (const Star& star : kStars) {
      fadeTo(star.name, star.name == kHardStar ? crush.hardStar : crush.stars, 0.3f);
    }
    fadeTo("glitter-2", crush.glitter, 0.3f);
    if (count1 < kLastTap) {
      run(wait3());
      ++count1;
      return;
    }
    // The glitter is made: another tap would play the ending again.
    disableButton("moetar");
    run(wait4());
  }

 private:
  void bind(Bindings& bindings) override {
    bindings.method("clouds", [this] { clouds(); });
    bindings.method("Moetor", [this] { Moetor(); });
  }

  Routine opening() override {
    moveTo("pestal-front", {-0.06f, -2.694f}, 0.5f);
    co_await seconds(0.5f);
    // The cloud answers from the start. Once it has been tapped its hint has nothing to show, and
    // might be left pointing at the sky once the cloud has gone.
    if (count == 0) show("hand");
  }

  Routine praise() {
    co_await seconds(0.8f);
    playParticles("particles");
    win_sound_play();
    co_await seconds(1);
  }

  Routine wait() {
    co_await praise();
    pauseTween("c_ind");
  }

  // The empty cloud makes way for the pestle.
  Routine wait1() {
    co_await wait();
    moveTo("clouds-uper", {6.22f, 1.39f}, 0.5f);
    co_await seconds(0.5f);
    moveTo("moetar", {0, 0.09f}, 0.5f);
    co_await seconds(0.5f);
    // The pestle answers as it slides in; once it has been tapped the hint has nothing to show.
    if (count1 == 0) show("hand1");
  }

  Routine wait3() {
    co_await praise();
    pauseTween("m_ind");
    stopSound("crush_sound");
  }

  Routine wait4() {
    co_await wait3();
    moveTo("moetar", {5.75f, 0.09f}, 0.5f);
    co_await seconds(0.5f);
    moveTo("pestal-front", {-0.06f, -0.67f}, 0.5f);
    co_await seconds(0.8f);
    co_await finale({.wait = 0.7f, .to = Vec2{2.47f, 2.9f}, .time = 0.5f});
  }

  int count = 0;   // taps on the cloud
  int count1 = 0;  // and on the pestle
};

}  // namespace

void addScene8(ComponentTypes& types) { types.add<L2_Scene8>("L2_Scene8"); }

}  // namespace pindlebox::level2
