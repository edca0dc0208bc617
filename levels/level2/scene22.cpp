// The compact is put together: pearls, the palette and the nail polish go onto the cake.
#include "levels/level2/level2.h"
#include "shell/drag_handler.h"
#include "shell/step_script.h"

namespace pindlebox::level2 {
namespace {

// The bowl tips here, and comes back here after its sweep across the cake.
constexpr Vec2 kPouringPlace{1.73f, 1.97f};

class L2_scene22_Drag;

// Each item is brought in by the routine that finishes the one before: the bowl's brings the kit,
// the kit's brings the nail polish, and the nail polish's ends the scene. The order of the steps
// lives in those calls alone.
class L2_scene22 : public StepScript {
 public:
  L2_scene22() : StepScript({.next = "TRB_L2_scene23"}) {}

  void Bowl_Drag() {
    moveTo("bowl-back", kPouringPlace, 0.5f);
    turnTo("bowl-back", 78.795f, 0.5f);
    run(bowl_wait());
  }
  void Kit() {
    moveTo("kit", {-0.586f, 1}, 0.5f);
    scaleTo("kit", 0.5f, 0.5f);
    run(kit_wait());
  }
  void Nailpaint() {
    moveTo("nail-paint", {0.69f, 1.37f}, 0.5f);
    scaleTo("nail-paint", 0.6f, 0.5f);
    run(Nailpaint_wait());
  }

 private:
  Routine opening() override {
    co_await bringIn<L2_scene22_Drag>(
        {.item = "bowl-back", .to = {1.68f, -2.62f}, .hint = "hand", .wait = 0.8f});
  }

  // The 0.5 s equals the move and the shrinking started in `Kit` and `Nailpaint`, so the cheer
  // falls as the item lands.
  Routine settleAndCheer() {
    co_await seconds(0.5f);
    win_sound_play();
    playParticles("particles");
  }

  // The bowl is shaken across the cake and back.
  Routine bowl_wait() {
    playParticles("bowl_particles1");
    playSound("bowl_sound");
    co_await seconds(0.5f);
    moveTo("bowl-back", {-0.3f, 1.93f}, 0.5f);
    co_await seconds(0.5f);
    moveTo("bowl-back", kPouringPlace, 0.5f);
    scaleTo("stons", 1, 2);
    // As long as `stons` takes to grow, so the sound and the particles stop when it has its full
    // size, 3 s after they began.
    co_await seconds(2);
    stopSound("bowl_sound");
    stopParticles("bowl_particles1");
    co_await settleAndCheer();
    co_await putAway({.container = "bowl-back",
                      .to = {5.72f, 0.45f},
                      .beforeTurn = 0.8f,
                      .turnTime = 0.5f,
                      .beforeMove = 0.8f});
    co_await bringIn<L2_scene22_Drag>({.item = "kit", .to = {1.44f, -2.35f}, .wait = 0});
  }

  Routine kit_wait() {
    co_await settleAndCheer();
    co_await seconds(0.2f);
    co_await bringIn<L2_scene22_Drag>({.item = "nail-paint", .to = {1.89f, -1.77f}, .wait = 0});
  }

  Routine Nailpaint_wait() {
    co_await settleAndCheer();
    co_await seconds(0.8f);
    co_await finale({.to = Vec2{2.58f, 3.12f}, .time = 0.5f});
  }
};

class L2_scene22_Drag : public DragHandler<L2_scene22> {
  void pressed() override {
    // Only the bowl is brought in with a hint, so only its hand needs hiding.
    if (is("bowl-back")) hide("hand");
  }

  void dragged() override {
    // All three items share the cake as their target; the name alone decides which step follows.
    if (!inside("cake")) return;
    if (is("bowl-back")) drop().Bowl_Drag();
    if (is("kit")) drop().Kit();
    if (is("nail-paint")) drop().Nailpaint();
  }
};

}  // namespace

void addScene22(ComponentTypes& types) {
  types.add<L2_scene22>("L2_scene22");
  types.add<L2_scene22_Drag>("L2_scene22_Drag");
}

}  // namespace pindlebox::level2
