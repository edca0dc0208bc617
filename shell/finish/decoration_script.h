#pragma once

#include "shell/finish/kit_part.h"
#include "shell/step_script.h"

namespace pindlebox {

// A cake's last scene but one: a panel of designs for each part, and Next and Back between them.
class DecorationScript : public StepScript {
 public:
  struct Decoration {
    KitParts parts;
    Name eatingScene;
    Name burst;      // the particles that greet a pick
    Name pickSound;  // if any
    Names gathered;  // the containers that the done test takes to the cake, in its order
    bool lastPanelHidesBack = false;
    // For the debug log, if any: on leaving the first panel, and the last; and the panel reached.
    Name firstLine;
    Name doneLine;
    bool logsPanel = true;
  };

  explicit DecorationScript(Decoration decoration);

  void Next();
  void Back();
  void Next_btn() override;

 protected:
  void bind(Bindings& bindings) override;
  void update() override;

 private:
  struct Slot {
    const KitPart* part;
    ObjectRef panel;
    ObjectRef prefab;
    ObjectRef onCake;  // its pick under "FinalKit"
    int inFlight = 0;
  };

  void pick(Slot& slot);
  Routine box_wait(Slot* slot, ObjectRef copy);
  void burst();
  void gather(Slot& slot);
  Routine Finsih_wait();
  Routine Wait_Next();

  Decoration decoration_;
  std::vector<Slot> slots_;
  ObjectRef next;
  ObjectRef back;
  std::size_t count = 0;  // the panel shown; one past the last when all are done
  Once main_helper;
  bool leaving_ = false;
};

}  // namespace pindlebox
