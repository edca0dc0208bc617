/*
 * Drives an object's position, rotation, scale and alpha from a counter of steps. animate()
 * advances the counter, progress() turns it into an eased share of the way, and that share is
 * applied to the values captured when the tween first played.
 */
#include "engine/core/animation.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/sprite_renderer.h"
#include "engine/core/world.h"

namespace engine {

void Animation::expose(Bindings& bindings) {
  // In the order of Loop, because choice() casts a name's index to the enum. Static, because the
  // binding keeps only a span of it.
  static constexpr std::array<std::string_view, 3> kLoops{"yoyo", "restart", "none"};
  bindings.field("id", id);
  bindings.field("by", by);
  bindings.field("turn", turn);
  bindings.field("scale", scale);
  bindings.field("fade", fade);
  bindings.field("time", time);
  bindings.field("delay", delay);
  bindings.field("rest", rest);
  bindings.choice("ease", ease, kEaseNames);
  bindings.choice("loop", loop, kLoops);
  bindings.field("paused", paused);
  bindings.field("whileShown", whileShown);
}

void Animation::check() {
  // progress() divides by the time and takes remainders by the length of a run, so neither may be
  // 0.
  if (time <= 0 || rest < 0) throw SceneError("a tween needs a time above 0");
  if (fade || whileShown) owner().get<SpriteRenderer>();
}

void Animation::setPaused(World& world, std::string_view id, bool paused) {
  bool found = false;
  world.root().visit([&](Object& object) {
    for (const auto& component : object.components()) {
      auto* animation = dynamic_cast<Animation*>(component.get());
      if (!animation || animation->id != id) continue;
      animation->paused = paused;
      found = true;
    }
  });
  if (!found) throw SceneError("no tween has the id " + inQuotes(id));
}

float Animation::progress() const {
  // With time 1, rest 0.5 and no delay a run lasts 2 s. At step 165 of a yoyo, elapsed is 2.75,
  // inRun 0.75 and way 0.25; the second run goes back, which makes it 0.75. During a rest way
  // falls below 0 or above 1, and eased() holds it at the end.
  const double elapsed = std::max(0.0, static_cast<double>(step_) / kStepsPerSecond - delay);
  const double run = time + 2 * rest;
  const double inRun = loop == Loop::None ? elapsed : std::fmod(elapsed, run);
  const auto way = static_cast<float>((inRun - rest) / time);
  const bool returning = loop == Loop::Yoyo && std::fmod(elapsed, 2 * run) >= run;
  return eased(ease, returning ? 1 - way : way);
}

void Animation::animate() {
  Object& object = owner();
  auto* sprite = fade || whileShown ? object.find<SpriteRenderer>() : nullptr;
  if (whileShown && sprite && !sprite->enabled()) {
    // The first hidden step goes on with a counter of 0 to put the object back at its beginning;
    // later ones stop here. Hiding is looked at before paused, so a paused tween rewinds too.
    if (std::exchange(step_, 0) == 0) return;
  } else if (paused) {
    return;
  } else {
    ++step_;
  }
  if (!start_) start_ = {object.localRotation, object.localScale, sprite ? sprite->colour.a : 1};

  const float way = progress();
  const Vec2 offset = by * way;
  // Only the change since the last step is added: with by.x at 2, going from 0.25 to 0.5 of the
  // way adds 0.5.
  object.localPosition += Vec3(offset - std::exchange(offset_, offset), 0);
  if (turn != Vec3(0)) object.localRotation = start_->rotation * fromDegrees(turn * way);
  if (scale) object.localScale = glm::mix(start_->scale, Vec3(*scale, start_->scale.z), way);
  if (fade && sprite) sprite->colour.a = glm::mix(start_->alpha, *fade, way);
}

}  // namespace engine
