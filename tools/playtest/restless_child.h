#pragma once

#include "tools/playtest/player.h"

namespace pindlebox {

// Plays a scene as a restless child would: taps and drags anything at any moment, swipes, leans a
// second finger on the screen, opens the exit pop-up, and now and then does the right thing. It
// never leaves the scene on purpose.
class RestlessChild {
 public:
  RestlessChild(HeadlessGame& game, const Walkthrough& walkthrough, std::uint64_t seed);

  // Ends with the pointer up and the pop-up shut, or with the scene left by its Next button.
  void play();

  // Asked before each act: true calms the child down, and `play` returns.
  std::function<bool()> stopWhen;

 private:
  void act();
  void rightMove();
  void tapAround();
  void dragAstray();
  void secondFinger();
  void peekAtExit();
  void closeExit();
  void press(Vec2 point);
  Vec2 anywhere();
  Vec2 somethingUsable();
  bool sceneLeft() const { return game_.world.scenesLoaded() != loaded_; }

  HeadlessGame& game_;
  const Walkthrough& walkthrough_;
  Player player_;
  Random random_;
  int loaded_;
  std::size_t nextGesture_ = 0;
};

}  // namespace pindlebox
