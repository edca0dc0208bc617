#pragma once

#include <algorithm>
#include <array>

#include "engine/core/event.h"
#include "shell/script.h"

namespace pindlebox {

// Rubbing a tool over a target, a hundredth at a time, until a new layer shows.
struct Rub {
  Name target;
  Names reveal;
  Names cover;
  Names particles;
  Name bar;  // a fill whose x scale follows the rubbing
  // The rub goes on while all of these are short of their limits; if none, `reveal` and `cover`.
  Names watchReveal;
  Names watchCover;
};

// Lets the pointer carry an object, which goes back to where it was picked up when it is let go.
class Draggable : public Script {
 public:
  Event<> ActionDownEvent;
  Event<> ActionMoveEvent;
  Event<> ActionUpEvent;

  bool held() const { return held_; }
  bool handlesPointer() const override { return true; }

 protected:
  // A scene's own part, after the common one.
  virtual void pressed() {}
  virtual void dragged() {}
  virtual void released() {}

  Name name() const { return owner().name; }
  // Whether this handler's object has that name, or one of those.
  bool is(const Names& names) const;
  // The row that bears this object's name, if the table has one.
  template <class Row, std::size_t kRows>
  const Row* rowOf(const std::array<Row, kRows>& table) const {
    const auto found = std::ranges::find(table, name(), &Row::name);
    return found == table.end() ? nullptr : &*found;
  }

  // Drop tests, strict, on the place to which the pointer has just moved the object.
  bool inside(Name target) const { return sprite(target).bounds().contains(position_); }
  bool inside(const Rect& window) const { return window.contains(position_); }
  // Holds a stirring tool in a box. The bounds apply in the order left, right, top, bottom.
  void clampTo(const Rect& box);
  // One step of rubbing. True on the first call inside the target after the layer is complete.
  bool rub(const Rub& how);
  // Plays a sound until the object is let go, or this handler is taken away while it is held.
  void playWhileHeld(Name sound);

  bool playsSounds = true;  // "up_sound" and "down_sound"
  bool snapsBack = true;
  float b = 0;  // the rubbing's progress

  void awake() override;
  void onPress() override;
  void onDrag() override;
  void onRelease() override;
  void onDeactivate() override;

 private:
  void letGo();

  Vec3 offset{0};
  Vec3 pos{0};      // where it was picked up, in the frame of `tray_`
  ObjectRef tray_;  // its parent at that moment
  Vec2 position_{0};
  bool held_ = false;
  ObjectRef heldSound_;
};

// The drag handler of the scene that `Steps` runs.
template <class Steps>
class DragHandler : public Draggable {
 protected:
  Steps& script() const { return world().template component<Steps>(); }

  // Ends the drag, so that no release follows, and hands over the script: `drop().jug_drag()`.
  Steps& drop() {
    withdraw(owner());
    return script();
  }
  Steps& dropKeepingCollider() {
    remove();
    return script();
  }
};

}  // namespace pindlebox
