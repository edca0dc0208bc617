// The values that scenes give to the shared cooking steps. The defaults are the usual ones; times
// are seconds, and a wait of 0 is left out.
#pragma once

#include <optional>

#include "engine/core/ease.h"
#include "shell/names.h"

namespace pindlebox {

// A container tilts and pours; it ends with the win sound and the burst.
struct Pour {
  Name container;
  float tilt = 0;   // degrees about z
  float tiltX = 0;  // and about x
  Names particles;
  Name sound;
  Names fills;   // grow to full size
  Names drains;  // shrink to nothing meanwhile
  Names burst = "sparkles";
  float beforeTilt = 0.2f;
  float tiltTime = 0.5f;
  float beforeFlow = 0.6f;
  float fillTime = 2.5f;
  float flowTime = 2;
};

// After a pour the container rights itself and leaves.
struct PutAway {
  Name container;
  Vec2 to{4.48f, 0.69f};
  float beforeTurn = 0.6f;
  float turnTime = 0.2f;
  float beforeMove = 0.2f;
  float moveTime = 0.5f;
  float after = 0.2f;
};

// The next item slides in, and after a wait it is offered.
struct BringIn {
  Name item;
  Vec2 to;
  Names hint;
  float time = 0.5f;
  float wait = 0.3f;
  Ease ease = Ease::OutQuad;
};

// Confetti, a wait, and the Next button slides to a place or along x in the world.
struct Finale {
  float wait = 0.8f;
  std::optional<Vec2> to;
  float worldX = 2.584f;  // unless there is a `to`
  float time = 0.3f;
  Ease ease = Ease::OutQuad;
  Name button = "Next_button";
};

// A tap on one of the four sparkles that hurry an oven or a fridge along.
struct EffectTap {
  Name tween;  // paused
  Names hint;
  Name sound;
  Names particles;
  Name bar;  // its x scale grows by a quarter
  Name sparkle;
  Ease ease = Ease::OutQuad;  // of the bar
};

}  // namespace pindlebox
