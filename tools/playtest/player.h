#pragma once

#include "tools/playtest/headless_game.h"
#include "tools/playtest/walkthrough.h"

namespace pindlebox {

// The method that a tap on the object sends now, if it is a button.
std::optional<std::string> buttonMethod(const Object& object);
// A point on the stage at which a press reaches the object and is of use to it.
std::optional<Vec2> gripOn(const Object& object);
// It can be tapped or dragged now, at a place within reach.
bool awaitsGesture(const Object& object);
// Where the first reachable object that suits can be pressed.
std::optional<Vec2> findGrip(const World& world, const std::function<bool(const Object*)>& suits);

// Plays by pointer alone, and throws std::runtime_error where it cannot go on.
class Player {
 public:
  explicit Player(HeadlessGame& game) : game_(game), world_(game.world) {}

  // Is told the name of each moment worth a picture.
  std::function<void(const std::string& moment)> onMoment;
  // Plays as a child in a hurry: each gesture is made in the step in which its item first answers
  // it, with no waiting for the scene to come to rest or for a hint.
  bool hurried = false;

  // Sets the stage for a walkthrough: its stored settings, what comes before it, and its scene.
  void begin(const Walkthrough& walkthrough);
  // Makes each gesture in turn, as soon as the scene is ready for it, until a scene is loaded.
  void finish(const Walkthrough& walkthrough);
  // The same from any state of the scene: goes round the gestures, making those that can be made.
  void rescue(const Walkthrough& walkthrough);
  // Taps the cross of a pop-up, if one is open.
  void closePopUp();
  // From the level selection through all scenes of cake 1, 2 or 3, and back.
  void playCake(int cake);
  // Waits out a loading screen.
  void arrive();

  // Waits until the scene is ready for it.
  void make(const Gesture& gesture);
  // False if it cannot be made just now.
  bool attempt(const Gesture& gesture);
  // Makes a tap as a child unsure of it does, once the scene is ready for it: a press that slides
  // off before it lets go, and a moment later another tap at the same place.
  void tapTwice(const Gesture& gesture);
  void tap(const std::string& item) {
    make({.kind = Gesture::Kind::Tap, .items = {item}, .label = "tap " + item});
  }
  void tap(Vec2 point);
  void glide(Vec2 to, int steps);
  // Waits until no tween or routine is under way, though not for ever.
  void settle();

 private:
  struct Grip {
    ObjectRef item;
    Vec2 point{0};
  };

  std::optional<Grip> gripFor(const Gesture& gesture) const;
  Vec2 pointOf(const Place& place) const;
  void carry(const Gesture& gesture, const Grip& grip);
  void moment(const std::string& name) const;
  bool waitUntil(const std::function<bool()>& done, float seconds);

  HeadlessGame& game_;
  World& world_;
};

}  // namespace pindlebox
