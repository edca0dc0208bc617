#pragma once

#include <initializer_list>

#include "engine/core/sprite_renderer.h"
#include "engine/core/world.h"
#include "shell/names.h"

namespace pindlebox {

class GameManager;

// The verbs in which scenes are written. Each finds its objects by name at the moment of the call.
// An empty name is passed over, so that a table can leave out a hint or a sound.
class Script : public Component {
 public:
  struct Fade {
    Name sprite;
    float alpha;
  };

  Object& object(Name name) const { return world().object(name); }
  SpriteRenderer& sprite(Name name) const { return object(name).get<SpriteRenderer>(); }
  float alpha(Name name) const { return sprite(name).colour.a; }
  GameManager& game() const;

  // These switch the sprite alone; the object and its children stay as they are.
  void show(const Targets& targets) { setShown(targets, true); }
  void hide(const Targets& targets) { setShown(targets, false); }
  void setShown(const Targets& targets, bool shown);
  void setOrder(const Targets& targets, int order);
  void setFlipped(const Targets& targets, bool flipped);
  // Both leave the sprite white, and do not clamp.
  void setAlpha(const Targets& targets, float alpha);
  void addAlpha(const Targets& targets, float step);
  // The children keep their places in the world.
  void setParent(const Targets& children, Name parent);

  // Tweens. Places are local and end at depth 0; scales end with a z of 0; turns go the short way.
  // The result is the last target's tween, for `.delay()` and `.loops()`.
  Tween& moveTo(const Targets& targets, Vec2 place, float time, Ease ease = Ease::OutQuad);
  Tween& moveToWorldX(const Targets& targets, float x, float time, Ease ease = Ease::OutQuad);
  Tween& turnTo(const Targets& targets, float degrees, float time, Ease ease = Ease::OutQuad);
  Tween& turnTo(const Targets& targets, Vec3 degrees, float time, Ease ease = Ease::OutQuad);
  Tween& turnLocallyTo(const Targets& targets, Vec3 degrees, float time, Ease ease = Ease::OutQuad);
  Tween& scaleTo(const Targets& targets, float scale, float time, Ease ease = Ease::OutQuad);
  Tween& scaleTo(const Targets& targets, Vec2 scale, float time, Ease ease = Ease::OutQuad);
  Tween& scaleXTo(const Targets& targets, float x, float time, Ease ease = Ease::OutQuad);
  Tween& scaleYTo(const Targets& targets, float y, float time, Ease ease = Ease::OutQuad);
  Tween& fadeTo(const Targets& targets, float alpha, float time);
  void fadeEach(std::initializer_list<Fade> fades, float time);
  // Tweens of the scene file, by id.
  void playTween(const Names& ids);
  void pauseTween(const Names& ids);

  void playSound(const Targets& sources);
  void stopSound(const Targets& sources);
  void playParticles(const Targets& systems);
  void stopParticles(const Targets& systems);

  void enableButton(const Targets& buttons);
  void disableButton(const Targets& buttons);
  // From its next press on, the scene button sends this method.
  void reroute(Name button, Name method);
  void setColliderEnabled(const Targets& targets, bool enabled);
  void resizeCollider(Name name, Vec2 size);  // about the pivot

  // Shows the hint, if any, and makes the item draggable. An item never gets two handlers: a step
  // that a double tap runs twice must not lead to two drops.
  template <class Handler>
  void offer(Name item, const Names& hints = {}) {
    show(hints);
    object(item).require<Handler>();
  }
  // Takes away the item's drag handler and its collider, even while it is held.
  void withdraw(const Targets& items);

  void loadScene(Name scene) { world().loadScene(scene); }
  void debug(std::string_view line) const { world().log().debug(line); }
  void debug(int value) const { debug(std::to_string(value)); }

 private:
  template <class Action>
  void forEach(const Targets& targets, const Action& action) const;
  template <class Start>
  Tween& tweenEach(const Targets& targets, Ease ease, const Start& start);
};

}  // namespace pindlebox
