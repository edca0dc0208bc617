#pragma once

#include "shell/finish/kit_part.h"
#include "shell/step_script.h"

namespace pindlebox {

// A cake's last scene: ten bites, and then Next, or the same cake again.
class EatingScript : public StepScript {
 public:
  struct Eating {
    KitParts parts;
    Names dressed;  // the pickers whose parts the opening dresses again, in its order
    // Where the two buttons come to rest after the tenth bite.
    Vec2 nextAt;
    Vec2 eatAgainAt;
    Name finaleLine;  // for the debug log, if any
  };

  explicit EatingScript(Eating eating) : StepScript({}), eating_(eating) {}

  void Next_btn() override;
  void eatagain() { loadScene(world().sceneName()); }
  void Exit_btn() { popup->setActive(true); }
  void No_btn() { popup->setActive(false); }
  void Yes_btn() { run(Wait_Yes()); }

 private:
  void bind(Bindings& bindings) override;
  Routine opening() override;
  void update() override;
  void dress(const KitPart& part);
  const KitPart& partOf(Name picker) const;
  void leaveFor(Name scene);
  Routine Wait_Yes();

  Eating eating_;
  ObjectRef popup;
  Once main_helper;
};

}  // namespace pindlebox
