/*
 * Builds the objects of a scene from a file and those it includes, and returns the sprites listed
 * under its folders by resource name. Reading goes in layers: defaults, then presets, then an
 * object's own entries, each written over the last. Objects and components are looked up by key,
 * so a later layer changes what an earlier one made. References are resolved and components
 * checked only when all files are read.
 */
#include "engine/scene_file/scene_builder.h"

#include <algorithm>

#include "engine/core/animation.h"
#include "engine/core/sprite_renderer.h"

namespace engine {
namespace {

// Short keys for the components that most objects carry.
const std::map<std::string, std::string> kShortNames{
    {"collider", "BoxCollider"}, {"mask", "SpriteMask"}, {"particles", "ParticleSystem"},
    {"sound", "AudioSource"},    {"tween", "Animation"},
};

// Fields of the sprite renderer that may stand directly on the object.
const std::set<std::string> kLookKeys{"sprite", "order",  "alpha",       "flipX",
                                      "flipY",  "masked", "castsShadow", "size"};

}  // namespace

Resources SceneBuilder::build(const std::string& file) {
  readFile(file);
  fields_.resolveReferences(holder_);
  // Newest first: the last layer that mentions a component is the one to blame.
  for (auto mention = mentions_.rbegin(); mention != mentions_.rend(); ++mention) {
    mention->second.blame([&] { mention->first->check(); });
  }
  // The result is moved out and filesRead_ keeps its entries, so a builder serves for one build.
  return std::move(resources_);
}

void SceneBuilder::readFile(const std::string& id) {
  // The name is noted before the file is read, so files that include each other do not loop, and
  // one included twice counts once.
  if (!filesRead_.insert(id).second) return;
  for (const Entry& section : library_.file(id).entries()) {
    if (section.name == "include") {
      // An included file is read on the spot. Its presets and defaults hold for the sections after
      // this one, and a preset must be read before an object uses it.
      for (const auto& file : section.value.items()) file.blame([&] { readFile(file.text()); });
    } else if (section.name == "presets") {
      for (const Entry& preset : section.value.entries()) {
        if (!presets_.emplace(preset.name, preset.value).second) {
          preset.key.fail("there is a preset " + inQuotes(preset.name) + " already");
        }
      }
    } else if (section.name == "defaults") {
      for (const Entry& type : section.value.entries()) {
        if (!library_.types().find(type.name)) type.failUnknown("component");
        defaults_.emplace(type.name, type.value);
      }
    } else if (section.name == "folders") {
      readFolders(section.value);
    } else if (section.name == "templates") {
      // Templates hang below one inactive object, so they exist for references to find without
      // being active in the scene.
      Object& shelf = childOf(holder_, "(templates)");
      shelf.setActive(false);
      readChildren(shelf, section.value);
    } else if (section.name == "objects") {
      readChildren(holder_, section.value);
    } else {
      section.failUnknown();
    }
  }
}

void SceneBuilder::readFolders(const YamlValue& folders) {
  for (const Entry& folder : folders.entries()) {
    for (const YamlValue& source : folder.value.items()) {
      // Without a slash at the end of the folder's name, a source that is itself a sprite gives
      // one resource of exactly that name. Otherwise the source is taken as a folder of sprites.
      if (!folder.name.ends_with('/') && library_.assets().sprites.contains(source.text())) {
        resources_[folder.name] = &library_.assets().sprite(source.text());
        continue;
      }
      // The slash keeps "cake" from matching "cakes/big".
      const std::string prefix = source.text() + '/';
      const std::size_t before = resources_.size();
      for (const auto& [id, sprite] : library_.assets().sprites) {
        if (!id.starts_with(prefix)) continue;
        // The names are joined as they stand, so a separator has to come from the folder's name.
        const std::string resource = folder.name + std::string(sprite.name());
        if (!resources_.emplace(resource, &sprite).second) {
          source.fail("two sprites would be called " + inQuotes(resource));
        }
      }
      if (resources_.size() == before) source.fail("no sprites in " + inQuotes(prefix));
    }
  }
}

Object& SceneBuilder::childOf(Object& parent, const std::string& key) {
  // The same key under the same parent gives the same object, so an object can refine a child that
  // its preset made. The key is remembered apart from the name, which a "name" entry may change.
  Object*& child = children_[{&parent, key}];
  if (!child) child = &parent.addChild(key);
  return *child;
}

void SceneBuilder::readChildren(Object& parent, const YamlValue& children) {
  // An alias can make a description its own child.
  constexpr int kDeepest = 64;
  int depth = 0;
  // Counts the parent and all above it: 64 levels pass, the 65th fails, which ends an endless
  // alias before the stack runs out.
  for (const Object* above = &parent; above; above = above->parent()) ++depth;
  if (depth > kDeepest) children.fail("objects are nested too deeply");

  for (const Entry& child : children.entries()) {
    readObject(childOf(parent, child.name), child.value);
  }
}

void SceneBuilder::readObject(Object& object, const YamlValue& description) {
  const auto entries = description.entries();
  // Presets are read first wherever "like" stands, so the object's own entries win. Of several
  // presets, the later ones win.
  if (const auto like = std::ranges::find(entries, "like", &Entry::name); like != entries.end()) {
    for (const YamlValue& preset : like->value.items()) readPreset(object, preset);
  }
  for (const Entry& entry : entries) {
    if (entry.name == "like" || readPlacement(object, entry) || readLook(object, entry)) continue;
    if (entry.name == "children") {
      readChildren(object, entry.value);
    } else if (entry.name == "tweens") {
      for (const YamlValue& tween : entry.value.items()) {
        // Each tween adds a new Animation that is not kept in components_, so the tweens of a
        // preset and of the object add up. The single "tween" goes through componentOf and is
        // refined instead.
        readComponent(object.add<Animation>(), tween);
      }
    } else {
      const auto shortName = kShortNames.find(entry.name);
      const std::string& type = shortName == kShortNames.end() ? entry.name : shortName->second;
      readComponent(componentOf(object, type, entry), entry.value);
    }
  }
}

void SceneBuilder::readPreset(Object& object, const YamlValue& name) {
  const auto preset = presets_.find(name.text());
  if (preset == presets_.end()) name.fail("unknown preset " + inQuotes(name.text()));
  // Holds the presets now being read, so a preset that leads back to itself through others is
  // caught too. Erasing it afterwards lets it be used again elsewhere.
  if (!presetsOpen_.insert(preset->first).second) name.fail("a preset cannot contain itself");
  readObject(object, preset->second);
  presetsOpen_.erase(preset->first);
}

bool SceneBuilder::readPlacement(Object& object, const Entry& entry) {
  const YamlValue& value = entry.value;
  if (entry.name == "at") {
    const auto at = value.numbers(2, 3);
    // With two numbers the depth stays, so an object can move sideways and keep the z of its
    // preset.
    object.localPosition = {at[0], at[1], at.size() == 3 ? at[2] : object.localPosition.z};
  } else if (entry.name == "scale") {
    object.localScale = Vec3(value.vec2(), 1);
  } else if (entry.name == "turn") {
    object.localRotation = fromDegrees(FieldReader::degrees(value));
  } else if (entry.name == "active") {
    object.setActive(value.boolean());
  } else if (entry.name == "name") {
    object.name = value.text();
  } else if (entry.name == "tag") {
    object.tag = value.text();
  } else {
    return false;
  }
  return true;
}

bool SceneBuilder::readLook(Object& object, const Entry& entry) {
  if (entry.name != "hidden" && !kLookKeys.contains(entry.name)) return false;
  // A renderer that is already there is used, however it came to be, so that look keys do not add
  // a second one.
  auto* existing = object.find<SpriteRenderer>();
  Component& renderer = existing ? *existing : componentOf(object, "SpriteRenderer", entry);
  if (entry.name == "hidden") {
    renderer.setEnabled(!entry.value.boolean());
  } else {
    readField(renderer, entry);
  }
  return true;
}

Component& SceneBuilder::componentOf(Object& object, const std::string& type, const Entry& entry) {
  Component*& component = components_[{&object, type}];
  if (!component) {
    const auto attach = library_.types().find(type);
    // Keys that nothing else claimed end up here, so a misspelt key is reported at this point.
    if (!attach) entry.failUnknown("key or component");
    component = &attach(object);
    // Defaults go in once, when the component is made, and before the entry that called for it,
    // which can therefore override them. Defaults read later do not reach this component.
    for (auto [layer, end] = defaults_.equal_range(type); layer != end; ++layer) {
      readComponent(*component, layer->second);
    }
  }
  return *component;
}

void SceneBuilder::readComponent(Component& component, const YamlValue& description) {
  // An empty description sets nothing, but the component has been attached with its defaults and
  // is still checked.
  if (description.isMap() || description.isEmpty()) {
    for (const Entry& entry : description.entries()) readField(component, entry);
  } else {
    // A bare value sets the component's first field.
    Bindings bindings;
    component.expose(bindings);
    if (bindings.fields.empty()) description.fail("this component has no fields");
    fields_.read(description, bindings.fields.front().slot);
  }
  // Noted for the check in build, since later layers may yet supply what is lacking here.
  mentions_.emplace_back(&component, description);
}

void SceneBuilder::readField(Component& component, const Entry& entry) {
  // Every component can be switched on or off, so this key is handled before its own fields are
  // searched.
  if (entry.name == "enabled") return component.setEnabled(entry.value.boolean());
  Bindings bindings;
  component.expose(bindings);
  const auto field = std::ranges::find(bindings.fields, entry.name, &Bindings::Field::name);
  if (field == bindings.fields.end()) entry.failUnknown("field");
  fields_.read(entry.value, field->slot);
}

}  // namespace engine
