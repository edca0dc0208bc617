#pragma once

#include <memory>

#include "engine/core/scene_error.h"

namespace engine {

// Remembers an object or a component across steps without keeping it alive.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& target) : target_(std::static_pointer_cast<T>(target.shared_from_this())) {}

  // Null if it was never set or its target is gone.
  T* get() const { return target_.lock().get(); }
  explicit operator bool() const { return !target_.expired(); }

  T& operator*() const {
    if (T* target = get()) return *target;
    throw SceneError("a reference is unset, or what it named is gone");
  }
  T* operator->() const { return &**this; }

 private:
  std::weak_ptr<T> target_;
};

class Object;
using ObjectRef = Ref<Object>;

}  // namespace engine
