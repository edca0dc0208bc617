/*
 * Keeps the tree of objects and carries activity, copies, removals and messages through it. A
 * parent owns its children, and parent_ only points back. An object's active_ follows from its own
 * activeSelf_ and its parent's active_, and refresh() passes a change on to the components.
 * destroy() only marks an object; sweep() later ends it and takes it out.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/world.h"

namespace engine {
namespace {

// Both must be of the same class, so that expose() lists the same fields in the same order and
// index i means the same field in each. What expose() leaves out is not copied.
void copyFields(Component& from, Component& to) {
  Bindings source, copy;
  from.expose(source);
  to.expose(copy);
  for (std::size_t i = 0; i < source.fields.size(); ++i) {
    std::visit(
        [&]<class Slot>(const Slot& value) {
          const Slot& slot = std::get<Slot>(copy.fields[i].slot);
          // Every slot but Choice is a pointer to the field itself; a Choice goes through its
          // getter and setter.
          if constexpr (std::is_pointer_v<Slot>) {
            *slot = *value;
          } else {
            slot.set(value.get());
          }
        },
        source.fields[i].slot);
  }
}

}  // namespace

std::string readableName(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence std::free. It is null on failure, and the
  // raw name then serves.
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Cuts "engine::Button" to "Button". Without a colon rfind gives npos, and adding 1 wraps it to
  // 0, which keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

Object& Object::child(std::size_t index) const {
  if (index < children_.size()) return *children_[index];
  throw SceneError(inQuotes(name) + " has no child " + std::to_string(index));
}

Object& Object::addChild(std::string childName) {
  Object& child = *children_.emplace_back(std::make_shared<Object>(world_, std::move(childName)));
  child.parent_ = this;
  child.active_ = active_;
  return child;
}

bool Object::isWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Object::moveUnder(Object& parent) {
  // Holds the object while no parent's list does. Its local position and its activity stay as they
  // were.
  auto self = shared_from_this();
  std::erase(parent_->children_, self);
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
}

// The copy is returned asleep. attach() refreshes each twin, but with active_ false that calls no
// hook before the fields are filled in; the caller has to refresh the copy to wake it.
Object& Object::copyUnder(Object& parent) const {
  Object& copy = parent.addChild(name);
  copy.tag = tag;
  copy.localPosition = localPosition;
  copy.localRotation = localRotation;
  copy.localScale = localScale;
  copy.activeSelf_ = activeSelf_;
  copy.active_ = false;  // nothing wakes before the whole copy stands
  for (const auto& component : components_) {
    if (component->removed()) continue;
    Component& twin = copy.attach(component->makeAnother_);
    twin.enabled_ = component->enabled_;
    copyFields(*component, twin);
  }
  for (const auto& each : children_) each->copyUnder(copy);
  return copy;
}

void Object::setActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) refresh();
}

// Two passes, so that a waking component finds every object that became active with it.
void Object::refresh() {
  passOnActivity();
  refreshComponents();
}

void Object::passOnActivity() {
  // Parents come before children, since each reads its parent's new value. An object switched on
  // below an inactive parent stays inactive.
  active_ = activeSelf_ && (!parent_ || parent_->active_);
  for (const auto& each : children_) each->passOnActivity();
}

void Object::refreshComponents() {
  // Hooks may add components and move objects, hence the index and the copy.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refresh();
  for (const auto& each : std::vector(children_)) each->refreshComponents();
}

void Object::destroy() {
  destroyed_ = true;
  world_.removalsPending_ = true;
}

void Object::keepAcrossLoads() {
  if (parent()) setParent(*world_.root_);
  kept_ = true;
}

void Object::sweep() {
  // Goes through copies of both lists, because the hooks called on the way out may change the
  // originals.
  for (const auto& component : std::vector(components_)) {
    if (!component->removed_) continue;
    // Set before the refresh, which then sees the component as no longer alive and calls onDisable
    // and onDeactivate while it is still in the list.
    component->gone_ = true;
    component->refresh();
    std::erase(components_, component);
  }
  for (const auto& each : std::vector(children_)) {
    if (each->destroyed_) {
      each->end();
      std::erase(children_, each);
    } else {
      each->sweep();
    }
  }
}

void Object::end() {
  // The whole subtree is marked before any hook runs, so that no hook can bring one of these
  // components back to life. If the object was already switched off, setActive() does nothing, as
  // the closing hooks have run before.
  for (const auto& component : components_) component->gone_ = true;
  visit([](Object& below) {
    for (const auto& component : below.components_) component->gone_ = true;
  });
  setActive(false);
}

Component& Object::attach(std::shared_ptr<Component> (*make)()) {
  Component& component = *components_.emplace_back(make());
  component.owner_ = this;
  component.makeAnother_ = make;
  // On an active object awake() and onEnable() run here, before the caller gets the component and
  // can set its fields.
  component.refresh();
  return component;
}

bool Object::handlesPointer() const {
  return std::ranges::any_of(components_, [](const auto& component) {
    return component->running() && component->handlesPointer();
  });
}

void Object::throwMissing(const std::type_info& type) const {
  throw SceneError(inQuotes(name) + " has no " + readableName(type));
}

std::vector<Bindings::Method> Object::methodsNamed(std::string_view method,
                                                   const Argument& argument) const {
  Bindings bindings;
  // Gathers from all components, so several may answer to one name. A text argument, index 2, fits
  // methods that take text or nothing.
  for (const auto& component : components_) component->expose(bindings);
  std::erase_if(bindings.methods, [&](const Bindings::Method& candidate) {
    return candidate.name != method || !candidate.accepts(argument);
  });
  if (bindings.methods.empty()) {
    throw SceneError(inQuotes(name) + " has no method " + inQuotes(method));
  }
  return std::move(bindings.methods);
}

void Object::send(std::string_view method, const Argument& argument) {
  // The list is complete before the first call, so a component added by a receiver does not get
  // this message.
  for (const auto& receiver : methodsNamed(method, argument)) receiver.call(argument);
}

void Object::checkUnderstands(std::string_view method, const Argument& argument) const {
  // Only the exception for an empty result matters here; the list is dropped and nothing is
  // called.
  methodsNamed(method, argument);
}

}  // namespace engine
