#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class World;

// The mouse or a finger, in stage units. It follows the first finger down and no other: a child's
// second hand resting on the screen must do no harm.
class Pointer {
 public:
  using Finger = long long;
  static constexpr Finger kMouse = -1;

  // From the host, at any time. Each step takes one change, so that no tap is too short to count.
  void press(Vec2 position, Finger finger = kMouse);
  void move(Vec2 position, Finger finger = kMouse);
  void release(Finger finger = kMouse);
  void releaseAny();

  // For components: the state in this step.
  Vec2 position() const { return position_; }
  bool held() const { return held_; }
  bool wentDown() const { return wentDown_; }
  bool wentUp() const { return wentUp_; }
  // What the latest press landed on, or null.
  Object* target() const { return target_.get(); }

 private:
  friend class World;
  struct Event {
    enum Kind { Press, Move, Release } kind;
    Vec2 position{0};
  };

  void takeEvents();
  void callBack(World& world);

  std::deque<Event> events_;
  std::optional<Finger> finger_;
  Vec2 position_{0};
  bool held_ = false;
  bool wentDown_ = false;
  bool wentUp_ = false;
  ObjectRef target_;
  // A component added during the drag never saw the press, and gets none of what follows it.
  std::vector<Ref<Component>> pressed_;
};

// Where a press at this point goes: to the nearest collider; among equally near ones to one that
// handles the pointer, and then to the one drawn on top. Nothing beyond the stage can be pressed.
Object* objectAt(const World& world, Vec2 point);

}  // namespace engine
