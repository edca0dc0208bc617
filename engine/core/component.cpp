/*
 * Derives a component's state from its object's activity, enabled_ and gone_, and calls the hooks
 * that a change asks for. With nothing changed, refresh() calls none.
 */
#include "engine/core/component.h"

#include "engine/core/world.h"

namespace engine {

World& Component::world() const { return owner_->world(); }

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  refresh();
}

void Component::remove() {
  removed_ = true;
  world().removalsPending_ = true;
}

void Component::run(Routine routine) {
  if (!alive_) throw SceneError("a routine cannot run on the inactive " + inQuotes(owner_->name));
  world().scheduler_.start(*this, std::move(routine));
}

void Component::refresh() {
  // Each flag is stored before its hooks run, so a hook that leads back into refresh() does not
  // set off the same change twice. The order is awake, onEnable; and on the way out onDisable, end
  // of routines, onDeactivate.
  const bool wasAlive = std::exchange(alive_, owner_->active() && !gone_);
  if (alive_ && !std::exchange(awoken_, true)) {
    world().components_.push_back(shared_from_this());
    world().guard([this] { awake(); });
  }
  if (const bool running = alive_ && enabled_; running != std::exchange(running_, running)) {
    world().guard([this] { running_ ? onEnable() : onDisable(); });
  }
  if (wasAlive && !alive_) {
    world().scheduler_.endAllOf(*this);
    world().guard([this] { onDeactivate(); });
  }
}

}  // namespace engine
