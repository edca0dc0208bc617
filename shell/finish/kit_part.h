#pragma once

#include <optional>
#include <span>

#include "engine/core/ease.h"
#include "shell/game_manager.h"
#include "shell/names.h"

namespace pindlebox {

// The finished cake, which the decoration scene hands over to the eating scene.
inline constexpr Name kFinalKit = "FinalKit";

// One part of a cake's kit: how the decoration scene puts it on, and how the eating scene finds it.
struct KitPart {
  Name picker;  // the method that its design buttons send
  Name panel;   // the scene file's field for its panel
  Name prefab;  // and for its template
  Name copy;    // what a copy of that template is called
  Name container;
  Name folder;
  GameManager::SpriteName GameManager::*stored = nullptr;

  // On the pick it flies from the finger to its place.
  Vec2 to{0};
  float time = 0.5f;
  Ease ease = Ease::OutQuad;
  std::optional<float> scale;
  std::optional<int> order;
  bool burstsAtOnce = false;

  // Then: a wait; the burst, with a second move and order; a wait; a last order.
  float beforeBurst = 0.3f;
  std::optional<Vec2> settlesAt;
  std::optional<int> settlingOrder;
  float afterBurst = 0.3f;
  std::optional<int> lastOrder;

  // Each pick joins the cake as soon as it has landed, and stays when another follows.
  bool pilesUp = false;
};

// In the order of the panels.
using KitParts = std::span<const KitPart>;

}  // namespace pindlebox
