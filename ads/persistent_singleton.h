#pragma once

#include "engine/core/world.h"

namespace TavrinoxStudio {

// A component of which a world has one, kept across scene loads.
template <class T>
class PersistentSingleton : public engine::Component {
 public:
  // Made on first use, unless a scene has brought one.
  static T& Instance(engine::World& world) {
    if (T* instance = world.shared<Slot>()._instance.get()) return *instance;
    if (T* found = world.findComponent<T>()) return *found;
    return world.create(engine::readableName(typeid(T))).template add<T>();
  }

 protected:
  // Runs as soon as the one instance exists, so that the request that made it is served too.
  virtual void startUp() = 0;

 private:
  struct Slot {
    engine::Ref<T> _instance;
  };

  void awake() final {
    auto& instance = world().template shared<Slot>()._instance;
    if (instance) return owner().destroy();
    instance = static_cast<T&>(*this);
    owner().keepAcrossLoads();
    startUp();
  }
};

}  // namespace TavrinoxStudio
