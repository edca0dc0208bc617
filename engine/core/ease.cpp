/*
 * Shapes a progress with one of glm's curves. Input outside 0 to 1 is held at the nearer end, so
 * callers need not clamp; in between, OutBack rises above 1.
 */
#include "engine/core/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {

float eased(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  switch (ease) {
    case Ease::OutQuad: return glm::quadraticEaseOut(progress);
    case Ease::InOutSine: return glm::sineEaseInOut(progress);
    case Ease::OutBack: return glm::backEaseOut(progress);
    case Ease::OutBounce: return glm::bounceEaseOut(progress);
    case Ease::Linear: break;
  }
  return progress;
}

}  // namespace engine
