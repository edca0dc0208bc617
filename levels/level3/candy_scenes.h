// From candy to lipsticks: two scenes, and the one drag handler that serves them both.
#pragma once

#include "levels/level3/colour_choice.h"
#include "shell/drag_handler.h"
#include "shell/step_script.h"

namespace pindlebox::level3 {

// One colour of candy, in each of its states from the panel to the pan.
struct Candy {
  StoredColour colour;
  Name choice;
  Name chooseMethod;
  Name wrapped;
  Vec2 wrappedAt;
  Name unwrapMethod;
  Name unwrapped;
  Vec2 inBagAt;
  Name cracked;
  Name crushed;
  float afterCrushing = 0;
  Name inPan;
  Name melted;
};

class Level3_Scene3_script : public StepScript {
 public:
  Level3_Scene3_script() : StepScript({.next = "TRB_L3_scene4"}) {}

  void candydrag();
  void hit_drag();
  void hit_drag2();
  void matchstick_drag();
  void matchstick_drag1();

  int count = 0;  // hammer blows begun

 private:
  void bind(Bindings& bindings) override;
  Routine opening() override;
  const Candy& candy() const;

  void select_candy(const Candy& picked);
  Routine wait();
  void plasticbag();
  Routine wait1();
  void cover_candy(const Candy& tapped);
  Routine cover_wait();
  Routine candywait();
  Routine swingHammer();
  Routine liftHammer();
  Routine hit_wait();
  Routine hit_wait1();
  void plasticbag3();
  Routine waitmix();
  Routine matchstick_wait();
  Routine matchstick_wait1();

  bool bagOpened_ = false;
};

// One colour of lipstick, from the melted candy to its coat of glitter.
struct Lipstick {
  Name melted;
  Name stream;
  float afterStream;
  Name inMould;
  Name plain;
  Name bottle;
  Name cap;
  Name glitter;
  Name glittering;
};

class Level3_Scene4_script : public StepScript {
 public:
  Level3_Scene4_script() : StepScript({.tag = "L3_scene5"}) {}

  void try_drag();
  void lipstick();
  void glitters_drag();

 private:
  void bind(Bindings& bindings) override;
  Routine opening() override;
  void update() override;
  const Lipstick& colour() const;

  Routine try_wait();
  void ovendoor();
  Routine door_wait();
  Routine lipstick_wait();
  void lipstick1();
  void tapSnowflake(std::size_t child, EffectTap tap);
  Routine wait();
  void ovendoor1();
  Routine door_wait1();
  void glitters();
  Routine glitters_wait1();
  void coat(float glittering, float plain);
  Routine glitter_wait();

  ObjectRef effects;
  Once main_helper;
  int count = 0;  // taps on snowflakes
  bool doorOpened_ = false;
};

class Level3_scene3_Drag : public Draggable {
  void pressed() override;
  void dragged() override;
  void released() override;

  // Ends the drag, and hands over the script of the scene that is being played.
  template <class Steps>
  Steps& drop() {
    withdraw(owner());
    return world().component<Steps>();
  }
};

}  // namespace pindlebox::level3
