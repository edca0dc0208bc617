// The cream is warmed in the oven, whipped, poured into the vanity case and whipped again.
#pragma once

#include "shell/cooking/stirring.h"
#include "shell/drag_handler.h"

namespace pindlebox::level3 {

// One colour of cream, in the order in which its layers show.
struct Cream {
  Name smooth;
  Names frothy;
  Name foamy;
  Name whipped;
  Name stream;
  Name inKit;
  Name finished;
};

class L3_scene7 : public StirringScript {
 public:
  static constexpr Name kBowl = "bowl-back";

  L3_scene7() : StirringScript({.next = "TRB_L3_scene8"}, {}) {}

  void bowl_fun();
  void bowl_drag();
  void grabBeater(Name beater);

  bool r_helper = false;   // the dust has been wiped off the kit
  bool r1_helper = false;  // the bowl is on its way to the kit

 private:
  void bind(Bindings& bindings) override;
  void update() override;
  Routine opening() override;
  const Cream& cream() const;

  // Warming.
  void oven_door();
  Routine door_wait();
  Routine bowl_wait();
  void offerDoor(Name hint, Name method);
  void bowl_fun1();
  Routine bowl_wait1();
  void Effect(EffectTap tap);
  Routine wait();
  void ovendoor1();
  Routine door_wait1();

  // Whipping.
  void bringBar();
  void bringBeater(Name beater);
  void churnBowl(const Cream& layers);
  void churnKit(const Cream& layers);
  void swept(int a) override;
  void sweptKit(int a1);
  Routine endBeating(StirCounter* counter);
  Routine bit_wait();
  Routine bowl_wait2();
  Routine bit1_wait();

  StirCounter stir1;  // the beater in the kit
  int count = 0;      // taps on suns
  bool doorShut = false;
  Once main_helper1;
};

class L3_scene7_Drag : public DragHandler<L3_scene7> {
 public:
  L3_scene7_Drag() { playsSounds = false; }

 private:
  void pressed() override;
  void dragged() override;
  void released() override;

  void carryBowl();
  void wipeDust();
  void clampBeater();
};

}  // namespace pindlebox::level3
