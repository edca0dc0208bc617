// Two short scenes with one drag handler. In scene 18 the brush goes onto the cake; in scene 19 a
// bottle of nail polish and its heart are patted into shape and put together.
#include "levels/level2/level2.h"
#include "shell/cooking/tap_counter.h"
#include "shell/drag_handler.h"
#include "shell/step_script.h"

namespace pindlebox::level2 {
namespace {

constexpr Finale kFinale{.to = Vec2{2.58f, 3.12f}, .time = 0.5f};

class L2_scene18_Drag;

class L2_scene18 : public StepScript {
 public:
  L2_scene18() : StepScript({.tag = "L2_scene19"}) {}

  void Brush_Drag() {
    moveTo("brush", {0.02f, -0.45f}, 0.5f);
    scaleTo("brush", 0.6f, 0.5f);
    run(wait());
  }

 private:
  Routine opening() override {
    co_await bringIn<L2_scene18_Drag>(
        {.item = "brush", .to = {0.05f, -2.63f}, .hint = "hand", .wait = 0.8f});
  }

  Routine wait() {
    co_await seconds(0.8f);
    playParticles("particles");
    playSound("complete_sound");
    co_await seconds(0.8f);
    co_await finale(kFinale);
  }
};

class L2_scene19 : public StepScript {
 public:
  L2_scene19() : StepScript({.next = "TRB_L2_scene20"}) {}

  void Ball() {
    hide("hand");
    if (!pat(count, "1", "5")) return;
    turnTo("5", 0, 0.5f);
    run(wait());
  }
  void Heart() {
    hide("hand1");
    if (pat(count1, "1 (1)", "heart-2")) run(wait1());
  }
  void Heart_Drag() {
    moveTo("heart-2", {1.13f, -0.68f}, 0.5f);
    hide("heart-2");
    // To a depth of 1 as well: `scaleTo` would leave it flat.
    world().tweens().scale(object("nail hear"), {1, 1, 1}, 0.8f);
    run(finish_wait());
  }

 private:
  void bind(Bindings& bindings) override {
    bindings.method("Ball", [this] { Ball(); });
    bindings.method("Heart", [this] { Heart(); });
  }

  Routine opening() override {
    show("hand");
    enableButton("1");
    co_return;
  }

  // A lump of fondant takes a little more of its shape. True for the last pat.
  bool pat(TapCounter& pats, Name lump, Name shape) {
    const auto tap = pats.tap();
    if (tap != TapCounter::Tap::Spare) crossFade(shape, lump, 0.1f);
    return tap == TapCounter::Tap::Last;
  }

  void cheer() {
    playParticles("particles");
    win_sound_play();
  }

  Routine wait() {
    disableButton("1");
    cheer();
    co_await seconds(0.5f);
    moveTo("5", {-5, 0}, 0.5f);
    co_await seconds(0.5f);
    moveTo("heart", {0, 0}, 0.5f);
    moveTo("1 (1)", {-0.04f, 0.48f}, 0.5f);
    co_await seconds(0.5f);
    show("hand1");
    enableButton("1 (1)");
  }

  Routine wait1() {
    disableButton("1 (1)");
    cheer();
    co_await seconds(0.5f);
    moveTo("heart-2", {1.499f, 2.043f}, 0.5f);
    co_await seconds(0.5f);
    moveTo("heart", {7, 0}, 0.5f);
    moveTo("5", {0.12f, -0.62f}, 0.5f);
    co_await seconds(0.5f);
    offer<L2_scene18_Drag>("heart-2", "hand2");
  }

  Routine finish_wait() {
    co_await seconds(0.5f);
    cheer();
    co_await seconds(0.8f);
    co_await finale(kFinale);
  }

  TapCounter count{11};   // on the bottle
  TapCounter count1{11};  // on the heart
};

class L2_scene18_Drag : public DragHandler<L2_scene18> {
  void pressed() override {
    hide(is("brush") ? "hand" : "hand2");
    show(outline());
  }

  void dragged() override {
    if (!inside(outline())) return;
    if (is("brush")) drop().Brush_Drag();
    if (is("heart-2")) {
      remove();
      world().component<L2_scene19>().Heart_Drag();
    }
  }

  Name outline() const { return is("brush") ? "brush_rect" : "nail hear_rect"; }
};

}  // namespace

void addScene18(ComponentTypes& types) {
  types.add<L2_scene18>("L2_scene18");
  types.add<L2_scene18_Drag>("L2_scene18_Drag");
}

void addScene19(ComponentTypes& types) { types.add<L2_scene19>("L2_scene19"); }

}  // namespace pindlebox::level2
