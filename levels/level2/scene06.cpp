// Scales are pressed into the sheet of candy, which is then trimmed and lifted from its tray.
#include <utility>

#include "levels/level2/level2.h"
#include "shell/drag_handler.h"
#include "shell/step_script.h"

namespace pindlebox::level2 {
namespace {

constexpr Rub kTrimming{
    .target = "mixture-shade", .reveal = "mixture final", .cover = "mixture-shade", .bar = "bar-2"};

class L2_Scene6_Drag;

class L2_scene6 : public StepScript {
 public:
  L2_scene6() : StepScript({.tag = "L2_scene7", .winSounds = 2}) {}

  void Desing_Drag() {
    moveTo("desing", {-0.17f, -0.78f}, 0.5f);
    run(Desing_wait2());
  }

  void Desing_btn() {
    hide("hand1");
    playTween("d_ind");
    run(count == 0 ? Desing_wait(0.5f) : Desing_wait1());
    count = 1;
  }

  void Knife_darg() {
    moveTo("Knife", {4.24f, 0.15f}, 0.5f);
    moveTo("bar", {-0.17f, 5.78f}, 0.5f);
    run(knife_wait());
  }

  // The pieces are lifted once: another tap would play the ending again.
  void Mixturefinal_btn() {
    hide("hand1");
    disableButton("mixture final");
    moveTo("mixture final", {-0.214f, 2.01f}, 0.5f);
    moveTo("mixture-after", {-6.09f, -1.09f}, 0.5f);
    run(wait());
  }

 private:
  void bind(Bindings& bindings) override {
    bindings.method("Desing_btn", [this] { Desing_btn(); });
    bindings.method("Mixturefinal_btn", [this] { Mixturefinal_btn(); });
  }

  Routine opening() override {
    co_await bringIn<L2_Scene6_Drag>(
        {.item = "desing", .to = {-0.19f, 2.6f}, .hint = "hand", .wait = 0.5f});
  }

  Routine Desing_wait2() {
    co_await seconds(0.5f);
    enableButton("desing");
    show("hand1");
  }

  // The press stamps away until so much of the print shows.
  Routine Desing_wait(float printed) {
    co_await seconds(0.8f);
    playParticles("sparkles (1)");
    win_sound_play();
    fadeTo("mixture-2", printed, 0.3f);
    co_await seconds(0.5f);
    fadeTo("mixture-1", 1 - printed, 0.3f);
    co_await seconds(0.4f);
    pauseTween("d_ind");
  }

  Routine Desing_wait1() {
    co_await Desing_wait(1);
    co_await seconds(0.4f);
    moveTo("desing", {5.93f, -0.9f}, 0.5f);
    disableButton("desing");
    // A third tap on the press runs this twice. The knife comes once: a second coming would pull it
    // back from the child's hand, show its hint again, and bring it back after its work is done.
    if (std::exchange(knifeBrought, true)) co_return;
    co_await seconds(0.6f);
    moveTo("Knife", {-0.212f, 1.93f}, 0.5f);
    co_await seconds(0.3f);
    moveTo("bar", {-0.15f, 3.51f}, 0.5f);
    co_await seconds(0.3f);
    offer<L2_Scene6_Drag>("Knife", "hand");
  }

  Routine knife_wait() {
    co_await seconds(0.5f);
    playParticles("sparkles (2)");
    win_sound_play();
    co_await seconds(0.3f);
    enableButton("mixture final");
    show("hand1");
  }

  Routine wait() {
    co_await seconds(0.7f);
    moveTo("mixture final", {-0.34f, -1}, 0.5f);
    co_await seconds(0.3f);
    playParticles("sparkles (2)");
    playSound("End_sound");
    co_await seconds(0.8f);
    co_await finale({.to = Vec2{2.62f, 3.14f}, .time = 0.5f});
  }

  int count = 0;  // 1 once the press has been tapped
  bool knifeBrought = false;
};

class L2_Scene6_Drag : public DragHandler<L2_scene6> {
  void pressed() override {
    hide("hand");
    if (is("Knife")) {
      show("mixture-shade");
      hide("mixture-2");
    }
  }

  void dragged() override {
    if (is("desing") && inside("try_rect")) dropKeepingCollider().Desing_Drag();
    if (is("Knife") && rub(kTrimming)) dropKeepingCollider().Knife_darg();
  }
};

}  // namespace

void addScene6(ComponentTypes& types) {
  types.add<L2_scene6>("L2_scene6");
  types.add<L2_Scene6_Drag>("L2_Scene6_Drag");
}

}  // namespace pindlebox::level2
