#pragma once

#include <functional>
#include <list>
#include <optional>

#include "engine/core/ease.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

// One value of one object on its way to a target. Set it up in the statement that starts it.
class Tween {
 public:
  Tween& ease(Ease ease) {
    ease_ = ease;
    return *this;
  }
  Tween& delay(float seconds) {
    step_ = -stepsIn(seconds);
    return *this;
  }
  // Every run starts again from the first start value.
  Tween& loops(int runs) {
    runs_ = runs;
    return *this;
  }

 private:
  friend class Tweens;
  using Write = std::function<void(Object&, float progress)>;
  using Begin = std::function<Write(Object&)>;

  bool advance();

  ObjectRef object_;
  Begin begin_;  // reads the start value, on the first advance
  Write write_;
  std::optional<Vec3> destination_;
  Ease ease_ = Ease::OutQuad;
  int steps_ = 1;
  int step_ = 0;
  int runs_ = 1;
};

// The tweens that scripts start. Those of one property run side by side; the newest writes last.
class Tweens {
 public:
  enum Axis { X, Y };

  Tween& move(Object& object, Vec3 local, float seconds);
  Tween& moveAlong(Object& object, Axis axis, float local, float seconds);
  Tween& moveInWorld(Object& object, Vec3 position, float seconds);
  Tween& moveInWorldAlong(Object& object, Axis axis, float position, float seconds);
  // Turns go the short way.
  Tween& turn(Object& object, Vec3 degrees, float seconds);
  Tween& turnLocally(Object& object, Vec3 degrees, float seconds);
  Tween& scale(Object& object, Vec3 scale, float seconds);
  Tween& scaleAlong(Object& object, Axis axis, float scale, float seconds);
  Tween& fade(Object& object, float alpha, float seconds);

  void cancel(const Object& object);
  // The local position at which the object's running `move` will leave it.
  std::optional<Vec3> destinationOf(const Object& object) const;
  bool idle() const { return tweens_.empty(); }

  void advance();

 private:
  template <class Value, class Get, class Set>
  Tween& add(Object& object, Value target, float seconds, Get get, Set set);

  std::list<Tween> tweens_;
};

}  // namespace engine
