#pragma once

#include <memory>

#include "engine/core/bindings.h"
#include "engine/core/routine.h"

namespace engine {

class DrawList;
class Object;
class World;

// A piece of behaviour on an object. The world calls the hooks; docs/architecture.md has the order.
class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object& owner() const { return *owner_; }
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an active object.
  bool running() const { return running_; }

  // Takes effect at the end of the step; lookups pass the component over from now on.
  void remove();
  bool removed() const { return removed_; }

  // Runs a routine up to its first wait at once. It survives this component being switched off, and
  // ends with the component or with its object's deactivation.
  void run(Routine routine);

  virtual void expose(Bindings&) {}
  // Called once a scene file is read: throw a SceneError if the fields make no sense.
  virtual void check() {}
  virtual void draw(DrawList&) const {}
  // Whether presses are of use to it; such an object wins a press from an equally near one.
  virtual bool handlesPointer() const { return false; }

 protected:
  virtual void awake() {}  // once, when its object is first active, enabled or not
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDeactivate() {}  // its object became inactive or it was removed: routines are over
  virtual void start() {}         // once, in the first step in which it is running
  virtual void fixedUpdate() {}
  virtual void onTriggerEnter(Object& /*other*/) {}
  virtual void onPress() {}
  virtual void onDrag() {}  // every step from the press on, moved or not
  virtual void onRelease() {}
  virtual void update() {}
  virtual void animate() {}  // with the tweens, and like them not while the game is paused

 private:
  friend class BoxCollider;
  friend class Object;
  friend class Pointer;
  friend class World;

  // Calls the hooks that a change of `enabled_` or of the object's activity asks for.
  void refresh();

  Object* owner_ = nullptr;
  std::shared_ptr<Component> (*makeAnother_)() = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool alive_ = false;  // on an active object
  bool running_ = false;
  bool started_ = false;
  bool removed_ = false;
  bool gone_ = false;
};

}  // namespace engine
