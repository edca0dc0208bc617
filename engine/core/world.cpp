/*
 * Drives the game step by step and swaps its scenes. A step advances the clocks, takes input,
 * switches the scene if one was asked for, calls the components' hooks, resumes scripts that are
 * due and moves the tweens. Removals come last, when the loops over the components are done. Each
 * hook runs inside `guard`, so an exception from one is logged and the rest still get their turn.
 */
#include "engine/core/world.h"

namespace engine {
namespace {

// Goes depth first: a child is tested before its own children, and those before its next sibling.
// An inactive child hides everything below it.
Object* findBelow(const Object& parent, std::string_view name) {
  for (const auto& child : parent.children()) {
    if (!child->active()) continue;
    if (child->name == name) return child.get();
    if (Object* found = findBelow(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

World::World(Platform platform, SceneSource& scenes, std::uint64_t seed)
    : platform_(platform),
      scenes_(scenes),
      stored_(platform.data, platform.log),
      random_(seed),
      root_(std::make_shared<Object>(*this, "")),
      scheduler_(clock_, platform.log) {
  root_->refresh();
}

// Components get their goodbye while everything that they might use still stands.
World::~World() {
  root_->end();
  scheduler_.sweep();
}

void World::step() {
  const bool timePasses = !paused;
  ++clock_.real;
  if (timePasses) ++clock_.game;
  pointer_.takeEvents();

  // The request is emptied before the switch, so a scene that fails to build is not tried again at
  // every step.
  if (const auto name = std::exchange(nextScene_, std::nullopt)) guard([&] { switchScene(*name); });
  // A component that a later hook adds in this step is not yet started, so `callEach` skips it
  // until the next step has called its `start`.
  startNewComponents();
  if (timePasses) callEach(&Component::fixedUpdate);
  pointer_.callBack(*this);
  callEach(&Component::update);
  scheduler_.resumeDue();
  if (timePasses) {
    callEach(&Component::animate);
    tweens_.advance();
  }
  carryOutRemovals();
  typed.clear();
}

// The loops below go by index: a hook may add components.
void World::startNewComponents() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // Refers to the component and not to the vector's slot, which moves if a hook adds components
    // and the vector grows.
    Component& each = *components_[i];
    // The mark is set before the call, so a `start` that throws is not repeated. One that is not
    // running keeps its mark unset and starts later.
    if (each.running_ && !std::exchange(each.started_, true)) guard([&] { each.start(); });
  }
}

void World::callEach(void (Component::*hook)()) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& each = *components_[i];
    if (each.running_ && each.started_) guard([&] { (each.*hook)(); });
  }
}

void World::carryOutRemovals() {
  // Cleared first, so that a removal asked for during the sweep is noted for the next call.
  const bool removals = std::exchange(removalsPending_, false);
  if (removals) root_->sweep();
  scheduler_.sweep();
  if (removals) std::erase_if(components_, [](const auto& each) { return each->gone_; });
}

void World::loadScene(std::string_view name) {
  if (!scenes_.has(name)) throw SceneError("unknown scene " + inQuotes(name));
  // Only one request is held: a second call before the next step replaces the first.
  nextScene_ = name;
}

void World::switchScene(const std::string& name) {
  // Built aside and inactive, so that nothing wakes before the whole scene stands.
  Object holder(*this, "");
  // If this throws, the old scene has not been touched, and `guard` in `step` logs the failure.
  resources_ = scenes_.build(name, holder);

  for (const auto& old : root_->children()) {
    if (!old->kept_) old->destroy();
  }
  carryOutRemovals();
  while (!holder.children().empty()) holder.child(0).moveUnder(*root_);
  sceneName_ = name;
  ++scenesLoaded_;
  report("scene", name);
  // Comes last, so whatever it sets off already sees the new name and count.
  root_->refresh();
}

Object* World::findObject(std::string_view name) const { return findBelow(*root_, name); }

Object& World::object(std::string_view name) const {
  if (Object* found = findObject(name)) return *found;
  throw SceneError(sceneName_ + " has no active object " + inQuotes(name));
}

Object& World::copy(const Object& original, Vec2 position) {
  Object& copy = original.copyUnder(*root_);
  copy.name += "(Clone)";
  copy.localPosition = Vec3(position, 0);
  copy.refresh();
  return copy;
}

Component& World::addByName(Object& object, std::string_view type) {
  if (const auto attach = scenes_.types().find(type)) return attach(object);
  throw SceneError("unknown component " + inQuotes(type));
}

const Sprite& World::loadSprite(std::string_view resource) const {
  const auto found = resources_.find(resource);
  if (found == resources_.end()) throw SceneError("no sprite resource " + inQuotes(resource));
  return *found->second;
}

void World::openLink(const std::string& url) {
  report("link", url);
  platform_.links.open(url);
}

void World::report(std::string_view kind, std::string_view name) const {
  if (onEvent) onEvent(kind, name);
}

}  // namespace engine
