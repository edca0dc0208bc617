#include "shell/finish/next_bite.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "shell/components/cue.h"

namespace pindlebox {

void NextBite::check() {
  if (owner().get<Cue>().items.empty() || spots->children().empty()) {
    throw SceneError("the next bite needs a cue with an item, and spots");
  }
}

// How far off the nearest bite is. All spots beyond a bite's reach are equally good.
float NextBite::roomAround(const Object& spot) const {
  constexpr float kReach = 1.1f;
  float room = kReach;
  for (const auto& bite : world().root().children()) {
    if (bite->find<SpriteMask>())
      room = std::min(room, glm::distance(bite->position(), spot.position()));
  }
  return room;
}

void NextBite::update() {
  const auto room = [this](const auto& spot) { return roomAround(*spot); };
  const Object& best = **std::ranges::max_element(spots->children(), {}, room);
  Cue& cue = owner().get<Cue>();
  cue.offset = best.position() - cue.items.front()->position();
}

}  // namespace pindlebox
