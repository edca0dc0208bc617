/*
 * Ties each level to a tag and its particles; the tag must have a row in the loading screen's
 * table, or that screen throws.
 */
#pragma once

#include "shell/script.h"

namespace pindlebox {

class Level_Selection : public Script {
 public:
  void Level_1() { run(choose("Pindlebox_cake1", "Bubbles1")); }
  void Level_2() { run(choose("Pindlebox_cake2", "Bubbles1")); }
  void Level_3() { run(choose("Pindlebox_cake3", "Bubbles")); }
  void Home() { run(Wait_Home()); }
  void sound_btn();

  void expose(Bindings& bindings) override;

 private:
  void start() override { run(bringCakes()); }
  Routine bringCakes();
  Routine choose(Name tag, Name particles);
  Routine Wait_Home();
};

}  // namespace pindlebox
