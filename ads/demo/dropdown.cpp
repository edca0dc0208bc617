/*
 * Keeps the chosen index, the label and a listener in step. A press on an entry ends in choose(),
 * which finds the pressed object among the list's children and closes the list before it updates
 * the label and calls onValueChanged.
 */
#include "ads/demo/dropdown.h"

#include <algorithm>

#include "engine/core/world.h"

namespace TavrinoxStudio {

using engine::Label;

void Dropdown::show(int index) {
  // Kept even if no entry has this index, so that picking a real entry afterwards counts as a
  // change.
  value_ = index;
  if (index < 0 || index >= std::ssize(list->children())) return;
  owner().get<Label>().text = list->child(index).get<Label>().text;
}

void Dropdown::expose(engine::Bindings& bindings) {
  bindings.field("list", list);
  bindings.method("toggle", [this] { list->setActive(!list->activeSelf()); });
  bindings.method("choose", [this] { choose(); });
}

void Dropdown::choose() {
  const auto& entries = list->children();
  const auto chosen = std::ranges::find(entries, world().selected->shared_from_this());
  const auto index = static_cast<int>(chosen - entries.begin());
  list->setActive(false);
  if (index == value_) return;
  show(index);
  if (onValueChanged) onValueChanged(index);
}

}  // namespace TavrinoxStudio
