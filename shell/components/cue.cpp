#include "shell/components/cue.h"

#include "engine/core/box_collider.h"
#include "shell/drag_handler.h"
#include "shell/scene_button.h"

namespace pindlebox {
namespace {

bool isWaiting(const Object& item) {
  const auto* collider = item.find<BoxCollider>();
  if (!collider || !collider->running() || !kStage.contains(item.position())) return false;
  const auto* handler = item.find<Draggable>();
  const auto* button = item.find<SceneButton>();
  return (handler && handler->running()) || (button && button->running());
}

}  // namespace

void Cue::expose(Bindings& bindings) {
  bindings.field("items", items);
  bindings.field("unless", unless);
  bindings.field("offset", offset);
}

Object* Cue::waitingItem() const {
  if (world().pointer().held()) return nullptr;
  if (unless && unless->get<SpriteRenderer>().enabled()) return nullptr;
  for (const ObjectRef& item : items) {
    if (item && isWaiting(*item)) return world().tweens().destinationOf(*item) ? nullptr : &*item;
  }
  return nullptr;
}

void Cue::update() {
  // Long enough not to flash up between two taps, or two strokes of a tool.
  constexpr int kPatience = kStepsPerSecond * 3 / 4;
  const Object* item = waitingItem();
  stepsWaited_ = item ? stepsWaited_ + 1 : 0;
  if (stepsWaited_ == kPatience) owner().setPosition({Vec2(item->position()) + offset, 0});
  setShown(owner(), stepsWaited_ >= kPatience);
}

void ShownWith::expose(Bindings& bindings) {
  bindings.field("leader", leader);
  bindings.field("opposite", opposite);
}

void ShownWith::check() {
  owner().get<SpriteRenderer>();
  leader->get<SpriteRenderer>();
}

// After the routines, so that both change in the same frame.
void ShownWith::animate() {
  setShown(owner(), (leader && leader->get<SpriteRenderer>().enabled()) != opposite);
}

}  // namespace pindlebox
