#pragma once

#include "engine/core/label.h"

namespace TavrinoxStudio {

// Shows the chosen entry in its object's label. A button sends "toggle" to open or close `list`,
// whose children are the entries: buttons that send "choose", each with a label.
class Dropdown : public engine::Component {
 public:
  engine::ObjectRef list;
  std::function<void(int index)> onValueChanged;

  // Tells nobody. An index that no entry has is passed over.
  void show(int index);

  void expose(engine::Bindings& bindings) override;

 private:
  void choose();

  int value_ = 0;
};

}  // namespace TavrinoxStudio
