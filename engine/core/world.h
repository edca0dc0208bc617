#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/pointer.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/stored_settings.h"
#include "engine/core/tweens.h"

namespace engine {

class BoxCollider;

// The sprites that a scene's scripts may load, by resource folder and name: "brush/fan".
using Resources = std::map<std::string, const Sprite*, std::less<>>;

class SceneSource {
 public:
  virtual ~SceneSource() = default;
  virtual const Assets& assets() const = 0;
  virtual const ComponentTypes& types() const = 0;
  virtual bool has(std::string_view scene) const = 0;
  // Builds a scene's objects under `holder`, or throws a SceneError.
  virtual Resources build(std::string_view scene, Object& holder) = 0;
};

// The running game: one scene, whatever was kept from earlier ones, and the step that drives them.
class World {
 public:
  World(Platform platform, SceneSource& scenes, std::uint64_t seed);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // A sixtieth of a second.
  void step();

  // Takes effect at the start of the next step. If that scene's file is broken, this one stays.
  void loadScene(std::string_view name);
  const std::string& sceneName() const { return sceneName_; }
  int scenesLoaded() const { return scenesLoaded_; }

  // Lookups see active objects only, in the order of the tree.
  Object* findObject(std::string_view name) const;
  Object& object(std::string_view name) const;
  template <class T>
  T* findComponent() const {
    for (const auto& component : components_) {
      if (!component->alive_ || component->removed_) continue;
      if (auto* wanted = dynamic_cast<T*>(component.get())) return wanted;
    }
    return nullptr;
  }
  template <class T>
  T& component() const {
    if (T* found = findComponent<T>()) return *found;
    throw SceneError("the scene has no " + readableName(typeid(T)));
  }
  const Object& root() const { return *root_; }
  const std::vector<BoxCollider*>& colliders() const { return colliders_; }

  Object& create(std::string name) { return root_->addChild(std::move(name)); }
  // Copies an object or a template to the top of the scene, as "NAME(Clone)".
  Object& copy(const Object& original, Vec2 position);
  Component& addByName(Object& object, std::string_view type);
  const Sprite& loadSprite(std::string_view resource) const;

  // One T for as long as the world lasts, made on first use.
  template <class T>
  T& shared() {
    std::shared_ptr<void>& slot = shared_[typeid(T)];
    if (!slot) {
      if constexpr (std::is_constructible_v<T, World&>) {
        slot = std::make_shared<T>(*this);
      } else {
        slot = std::make_shared<T>();
      }
    }
    return *static_cast<T*>(slot.get());
  }

  // Runs a call, and logs a failure instead of passing it on.
  template <class Call>
  void guard(const Call& call) {
    try {
      call();
    } catch (const std::exception& failure) {
      log().error(failure.what());
    }
  }

  void openLink(const std::string& url);
  // Tells `onEvent` of a sound, particles, a scene or a link.
  void report(std::string_view kind, std::string_view name) const;

  const Platform& platform() const { return platform_; }
  Log& log() const { return platform_.log; }
  const Assets& assets() const { return scenes_.assets(); }
  const Clock& clock() const { return clock_; }
  const Scheduler& scheduler() const { return scheduler_; }
  Pointer& pointer() { return pointer_; }
  Random& random() { return random_; }
  StoredSettings& stored() { return stored_; }
  Tweens& tweens() { return tweens_; }

  std::function<void(std::string_view kind, std::string_view name)> onEvent;
  // Stops game time: its waits, physics, tweens and particles. Buttons go on working.
  bool paused = false;
  // The interface button pressed last.
  ObjectRef selected;
  // What was typed since the last step, with '\b' for a backspace.
  std::string typed;

 private:
  friend class BoxCollider;
  friend class Component;
  friend class Object;

  void switchScene(const std::string& name);
  void startNewComponents();
  void callEach(void (Component::*hook)());
  void carryOutRemovals();

  Platform platform_;
  SceneSource& scenes_;
  StoredSettings stored_;
  Random random_;
  Clock clock_;
  Pointer pointer_;
  Tweens tweens_;
  std::map<std::type_index, std::shared_ptr<void>> shared_;
  std::shared_ptr<Object> root_;
  std::vector<std::shared_ptr<Component>> components_;  // all that have woken, oldest first
  std::vector<BoxCollider*> colliders_;                 // those that are running
  Scheduler scheduler_;
  Resources resources_;
  std::string sceneName_;
  std::optional<std::string> nextScene_;
  int scenesLoaded_ = 0;
  bool removalsPending_ = false;
};

}  // namespace engine
