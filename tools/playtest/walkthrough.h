#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace pindlebox {

// A point of the stage, or the middle of an object.
struct Place {
  std::string object;
  engine::Vec2 point{0};
};

struct Gesture {
  enum class Kind { Tap, Drag, Rub, Stir, Swipe, Wait };

  Kind kind = Kind::Wait;
  std::vector<std::string> items;  // the first of them that can be used
  std::vector<Place> way;
  std::string when;  // a sprite that must be showing first
  int times = 1;
  float amount = 0;    // a wait's seconds, or a swipe's direction along x
  bool hurry = false;  // does not wait for the scene to come to rest
  std::string label;   // for messages and picture names
};

// A scene's solution, made with the pointer alone. docs/scene-files.md describes the files.
struct Walkthrough {
  // By its file's name: "TRB_L3_scene3", or "TRB_L3_scene3.green" for another way through.
  static Walkthrough named(const std::string& name);
  static std::vector<std::string> allNames();

  std::string scene;
  std::string after;  // a walkthrough that has to be played first
  std::string next;   // the scene that it leads to, past any loading screen
  std::map<std::string, int> stored;
  std::vector<Gesture> gestures;
  // At the way on, beside it and the home button: the hint hands that the scene leaves on show, and
  // the things that still answer a tap or a drag there.
  std::vector<std::string> hinting;
  std::vector<std::string> answering;
};

}  // namespace pindlebox
