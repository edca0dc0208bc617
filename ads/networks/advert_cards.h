// What the player sees of a stand-in's advert: a card marked as a test, with its network's name.
// Cards lie over everything, take the presses that land on them, and outlast scene loads.
#pragma once

#include "engine/core/world.h"

namespace TavrinoxStudio {

struct Brand {
  std::string_view name;
  std::string_view colour;  // a variant of the cards' drawings
};

// Stays until its object is destroyed.
engine::Object& showBannerCard(engine::World& world, Brand brand, engine::Rect place);

// Pauses the game until it is closed: by its cross, or by itself once it has been watched.
void showFullScreenCard(engine::World& world, Brand brand,
                        std::function<void(bool watched)> onClosed);

}  // namespace TavrinoxStudio
