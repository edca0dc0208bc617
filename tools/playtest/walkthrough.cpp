/*
 * Turns YAML walkthrough files into gesture lists. The folder is scanned once, on the first
 * request, and the resulting table serves both the list of names and the lookup of one. Loading
 * goes through the entries of the chosen file and hands each gesture to a reader that fills one
 * record key by key, then checks it as a whole. Unknown keys are reported at both levels instead
 * of being skipped.
 */
#include "tools/playtest/walkthrough.h"

#include "engine/scene_file/yaml_value.h"

namespace pindlebox {
namespace {

using engine::YamlValue;
using Kind = Gesture::Kind;

const std::map<std::string, std::filesystem::path>& files() {
  static const auto files = [] {
    std::map<std::string, std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(WALKTHROUGH_FOLDER)) {
      // The stem loses only the last extension, so "TRB_L3_scene3.green.yaml" is filed as
      // "TRB_L3_scene3.green". Names have to be unique across subfolders, since a repeated one
      // replaces the earlier entry.
      if (entry.path().extension() == ".yaml") found[entry.path().stem()] = entry.path();
    }
    return found;
  }();
  return files;
}

Place readPlace(const YamlValue& value) {
  return value.isList() ? Place{.point = value.vec2()} : Place{.object = value.text()};
}

Gesture readGesture(const YamlValue& value) {
  static const std::map<std::string, Kind> kOnItems{
      {"tap", Kind::Tap}, {"drag", Kind::Drag}, {"rub", Kind::Rub}, {"stir", Kind::Stir}};
  Gesture gesture;
  for (const auto& entry : value.entries()) {
    const std::string& key = entry.name;
    if (const auto kind = kOnItems.find(key); kind != kOnItems.end()) {
      gesture.kind = kind->second;
      for (const YamlValue& item : entry.value.items()) gesture.items.push_back(item.text());
      // An empty list makes at(0) throw, so these gestures always name at least one item.
      gesture.label = key + ' ' + gesture.items.at(0);
    } else if (key == "swipe") {
      const std::string way = entry.value.text();
      if (way != "left" && way != "right") entry.value.fail("expected left or right");
      gesture.kind = Kind::Swipe;
      gesture.amount = way == "left" ? -1 : 1;
      gesture.label = "swipe " + way;
    } else if (key == "wait") {
      // The kind is left at its default, Wait.
      gesture.amount = entry.value.number();
      gesture.label = key;
    } else if (key == "to" || key == "over" || key == "at") {
      // Places are appended, so the way follows the order of the keys in the file.
      gesture.way.push_back(readPlace(entry.value));
    } else if (key == "through") {
      for (const YamlValue& place : entry.value.items()) gesture.way.push_back(readPlace(place));
    } else if (key == "when") {
      gesture.when = entry.value.text();
    } else if (key == "times") {
      gesture.times = entry.value.integer();
    } else if (key == "hurry") {
      gesture.hurry = entry.value.boolean();
    } else {
      entry.failUnknown();
    }
  }
  const bool needsWay = gesture.kind == Kind::Drag || gesture.kind == Kind::Rub;
  // Only action keys set the label, so an empty one means that the entry had modifiers such as
  // "when" or "times" but nothing to do. A drag or a rub also needs somewhere to go, while a tap
  // or a stir may do without.
  if (gesture.label.empty() || (needsWay && gesture.way.empty())) value.fail("incomplete gesture");
  return gesture;
}

}  // namespace

std::vector<std::string> Walkthrough::allNames() {
  std::vector<std::string> names;
  for (const auto& [name, path] : files()) names.push_back(name);
  return names;
}

Walkthrough Walkthrough::named(const std::string& name) {
  const auto file = files().find(name);
  if (file == files().end()) throw std::runtime_error("no walkthrough for " + name);
  // Cuts at the first dot, so "TRB_L3_scene3.green" plays "TRB_L3_scene3"; without a dot, find
  // gives npos and the whole name is kept.
  Walkthrough walkthrough{.scene = name.substr(0, name.find('.'))};
  for (const auto& entry : YamlValue::load(file->second).entries()) {
    if (entry.name == "after") {
      walkthrough.after = entry.value.text();
    } else if (entry.name == "next") {
      walkthrough.next = entry.value.text();
    } else if (entry.name == "stored") {
      for (const auto& pair : entry.value.entries()) {
        walkthrough.stored[pair.name] = pair.value.integer();
      }
    } else if (entry.name == "hinting" || entry.name == "answering") {
      auto& names = entry.name == "hinting" ? walkthrough.hinting : walkthrough.answering;
      for (const auto& each : entry.value.items()) names.push_back(each.text());
    } else if (entry.name == "gestures") {
      for (const auto& each : entry.value.items())
        walkthrough.gestures.push_back(readGesture(each));
    } else {
      entry.failUnknown();
    }
  }
  return walkthrough;
}

}  // namespace pindlebox
