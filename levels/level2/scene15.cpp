// Four fruits, for the eye shadow's colours, are matched with their shadows.
#include "levels/level2/level2.h"
#include "shell/drag_handler.h"
#include "shell/step_script.h"

namespace pindlebox::level2 {
namespace {

// Offers four fruits together and counts them as they reach their shadows. The drag handler finds
// the entry whose name and shadow both match, drops the fruit and calls that fruit's method, which
// leads to place(). There the dragged fruit is swapped for its placed picture and count goes up;
// update() sees the full count and runs the ending.
struct Fruit {
  Name name;
  Name shadow;
  Name placed;
  Vec2 to;
};

// In the order in which a drag looks for its fruit.
constexpr std::array kFruits{
    Fruit{"graps", "graps-shadow", "bar-graps", {-2.07f, -5.81f}},
    Fruit{"stwberry-3", "stwberry-shadow", "stwberry", {2.32f, -3.88f}},
    Fruit{"kiwi-full", "kiwi-shadow", "kiwi", {0.79f, -5.85f}},
    Fruit{"blue-berry", "biue-berry-shadow", "blue-berry-pec", {-0.59f, -1.76f}},
};
// The order in which they can be picked up, all at once.
constexpr Names kOffered{"graps", "stwberry-3", "blue-berry", "kiwi-full"};

class L2_scene15_Drag;

class L2_scene15 : public StepScript {
 public:
  L2_scene15() : StepScript({.tag = "L2_scene16"}) {}

  void Grapes_Drag() { place(kFruits[0]); }
  void Strawberry_Drag() { place(kFruits[1]); }
  void kiwi_Drag() { place(kFruits[2]); }
  void Bluebery_Drag() { place(kFruits[3]); }

 private:
  void place(const Fruit& fruit) {
    moveTo(fruit.name, fruit.to, 0.5f);
    hide(fruit.name);
    scaleTo(fruit.placed, 1, 0.7f);
    win_sound_play();
    ++count;
  }

  Routine opening() override {
    scaleTo("pop-up", 1.5f, 1);
    // The fruits are offered only after the pop-up has been shown and told to shrink, so none can
    // be dragged before that.
    co_await seconds(3);
    scaleTo("pop-up", 0, 1);
    for (Name fruit : kOffered) offer<L2_scene15_Drag>(fruit);
  }

  void update() override {
    // The fruits may come in any order, so the total decides, and the Once stops later updates
    // from repeating the ending.
    if (main_helper.fires(count == kFruits.size())) run(Finsih_wait());
  }

  Routine Finsih_wait() {
    co_await seconds(0.8f);
    co_await finale({.to = Vec2{2.58f, 3.06f}, .time = 0.5f, .ease = Ease::Linear});
  }

  std::size_t count = 0;  // fruits placed
  Once main_helper;
};

class L2_scene15_Drag : public DragHandler<L2_scene15> {
  // Lifts the held fruit to order 8; released() puts it back to 4.
  void pressed() override { setOrder(owner(), 8); }

  void dragged() override {
    using Step = void (L2_scene15::*)();
    // Follows kFruits and not kOffered, whose last two entries are the other way round.
    constexpr std::array<Step, kFruits.size()> kSteps{
        &L2_scene15::Grapes_Drag, &L2_scene15::Strawberry_Drag, &L2_scene15::kiwi_Drag,
        &L2_scene15::Bluebery_Drag};
    for (std::size_t i = 0; i < kFruits.size(); ++i) {
      // Both tests are needed: a fruit held over another fruit's shadow does nothing.
      if (is(kFruits[i].name) && inside(kFruits[i].shadow)) (drop().*kSteps[i])();
    }
  }

  void released() override { setOrder(owner(), 4); }
};

}  // namespace

void addScene15(ComponentTypes& types) {
  types.add<L2_scene15>("L2_scene15");
  types.add<L2_scene15_Drag>("L2_scene15_Drag");
}

}  // namespace pindlebox::level2
