#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"

namespace engine {

// A named place in the scene's tree that carries components. Its parent owns it.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object(World& world, std::string name) : name(std::move(name)), world_(world) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::string name;
  std::string tag;
  Vec3 localPosition{0};
  Quat localRotation{1, 0, 0, 0};
  Vec3 localScale{1};

  World& world() const { return world_; }

  Mat4 localMatrix() const;
  Mat4 matrix() const;
  Vec3 position() const;
  Quat rotation() const;
  Vec3 scale() const;
  // Along an axis that a parent has flattened to nothing, the local value stays as it is.
  void setPosition(Vec3 position);
  void setRotation(Quat rotation);

  // Null at the top of the scene.
  Object* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  const std::vector<std::shared_ptr<Object>>& children() const { return children_; }
  Object& child(std::size_t index) const;
  Object& addChild(std::string childName);
  // Keeps its place in the world, and becomes the last child.
  void setParent(Object& parent);
  bool isWithin(const Object& ancestor) const;

  // It and all its parents are switched on.
  bool active() const { return active_; }
  bool activeSelf() const { return activeSelf_; }
  void setActive(bool active);

  // Takes effect at the end of the step.
  void destroy();
  bool destroyed() const { return destroyed_; }
  // Moves it to the top of the tree, where scene loads leave it alone.
  void keepAcrossLoads();

  template <class T>
  T& add() {
    return static_cast<T&>(
        attach([]() -> std::shared_ptr<Component> { return std::make_shared<T>(); }));
  }
  template <class T>
  T* find() const {
    for (const auto& component : components_) {
      auto* wanted = dynamic_cast<T*>(component.get());
      if (wanted && !component->removed()) return wanted;
    }
    return nullptr;
  }
  // Throws a SceneError if it has none.
  template <class T>
  T& get() const {
    if (T* found = find<T>()) return *found;
    throwMissing(typeid(T));
  }
  // Adds one if it has none.
  template <class T>
  T& require() {
    T* found = find<T>();
    return found ? *found : add<T>();
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // One of its running components has a use for presses.
  bool handlesPointer() const;

  // Calls the method of that name on every component that has one; a SceneError if none has.
  void send(std::string_view method, const Argument& argument = {});
  void checkUnderstands(std::string_view method, const Argument& argument = {}) const;

  // Calls `visitor` for every descendant, parents first. It must leave the tree's shape alone.
  template <class Visitor>
  void visit(const Visitor& visitor) const {
    for (const auto& each : children_) {
      visitor(*each);
      each->visit(visitor);
    }
  }

 private:
  friend class World;

  Component& attach(std::shared_ptr<Component> (*make)());
  [[noreturn]] void throwMissing(const std::type_info& type) const;
  std::vector<Bindings::Method> methodsNamed(std::string_view method, const Argument&) const;
  Vec3 toLocal(Vec3 point, Vec3 whereFlat) const;
  Object& copyUnder(Object& parent) const;
  void moveUnder(Object& parent);
  void refresh();
  void passOnActivity();
  void refreshComponents();
  void sweep();
  void end();

  World& world_;
  Object* parent_ = nullptr;
  std::vector<std::shared_ptr<Object>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool active_ = false;
  bool destroyed_ = false;
  bool kept_ = false;
};

// A type's name as a person would write it.
std::string readableName(const std::type_info& type);

}  // namespace engine
