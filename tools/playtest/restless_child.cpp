/*
 * Plays a scene by a random stream of gestures, some from its walkthrough and the rest aimless.
 * The play loop draws a budget of acts, and each act picks its kind by weighted chance. The first
 * finger's aimless touches go through one guarded press, which refuses buttons that leave the
 * scene or open the exit pop-up. The random choices here share one seeded generator, so adding or
 * reordering a draw changes what a given seed plays.
 */
#include "tools/playtest/restless_child.h"

#include <algorithm>

#include "engine/core/box_collider.h"

namespace pindlebox {
namespace {

// A null object gives an empty optional, which equals none of the names, so the answer is false.
bool leavesScene(const Object* object) {
  const auto method = object ? buttonMethod(*object) : std::nullopt;
  return method == "Yes_btn" || method == "Next_btn" || method == "eatagain";
}

bool opensExit(const Object* object) {
  const auto method = object ? buttonMethod(*object) : std::nullopt;
  return method == "Exit_Button" || method == "Exit_btn";
}

}  // namespace

RestlessChild::RestlessChild(HeadlessGame& game, const Walkthrough& walkthrough, std::uint64_t seed)
    : game_(game),
      walkthrough_(walkthrough),
      player_(game),
      random_(seed),
      loaded_(game.world.scenesLoaded()) {}

void RestlessChild::play() {
  const int gestures = static_cast<int>(walkthrough_.gestures.size());
  // The upper bound of range is exclusive: with 4 gestures the budget is 5 to 129 acts.
  for (int acts = random_.range(5, 30 + 25 * gestures); acts > 0 && !sceneLeft(); --acts) {
    if (stopWhen && stopWhen()) return;
    act();
    if (random_.range(0, 2) == 0) game_.wait(random_.within({0, 0.9f}));
  }
}

void RestlessChild::act() {
  const int whim = random_.range(0, 100);
  // Out of 100 draws: 22 right moves, 36 taps, 32 drags, 8 second fingers, 2 looks at the exit.
  if (whim < 22) {
    rightMove();
  } else if (whim < 58) {
    tapAround();
  } else if (whim < 90) {
    dragAstray();
  } else if (whim < 98) {
    secondFinger();
  } else {
    peekAtExit();
  }
}

// The next gesture of the solution that can be made, without waiting for anything to end.
void RestlessChild::rightMove() {
  const auto& gestures = walkthrough_.gestures;
  for (std::size_t tried = 0; tried < gestures.size(); ++tried) {
    // The counter lives on between calls and also passes gestures that fail, so the solution
    // resumes where it stopped and wraps round: with 5 gestures, 7 gives index 2.
    const Gesture& gesture = gestures[nextGesture_++ % gestures.size()];
    if (gesture.kind != Gesture::Kind::Wait && player_.attempt(gesture)) return;
  }
}

void RestlessChild::tapAround() {
  const Vec2 point = random_.range(0, 4) == 0 ? anywhere() : somethingUsable();
  for (int taps = random_.range(1, 5); taps > 0; --taps) {
    press(point);
    game_.wait(random_.within({0, 0.1f}));
    game_.release();
    game_.wait(random_.within({0, 0.5f}));
  }
}

// From nowhere in particular this is a swipe.
void RestlessChild::dragAstray() {
  press(random_.range(0, 4) == 0 ? anywhere() : somethingUsable());
  for (int legs = random_.range(1, 4); legs > 0; --legs) {
    player_.glide(anywhere() * 1.15f, random_.range(1, 30));
    if (random_.range(0, 4) == 0) game_.wait(random_.within({0, 1.5f}));
  }
  game_.release();
}

void RestlessChild::secondFinger() {
  constexpr Pointer::Finger kSecond = 2;
  Pointer& pointer = game_.world.pointer();
  press(somethingUsable());
  // The guarded press may have refused, and the second finger needs a first one already down.
  if (!pointer.held()) return;
  pointer.press(anywhere(), kSecond);
  player_.glide(anywhere(), 8);
  pointer.move(anywhere(), kSecond);
  game_.release();
  pointer.release(kSecond);
  game_.step();
}

void RestlessChild::peekAtExit() {
  const auto home = findGrip(game_.world, opensExit);
  if (!home) return;
  // Tapped through the player, because press refuses exit buttons.
  player_.tap(*home);
  game_.wait(0.3f);
  for (int pokes = random_.range(0, 3); pokes > 0; --pokes) dragAstray();
  closeExit();
}

void RestlessChild::closeExit() {
  game_.wait(1.2f);
  player_.closePopUp();
  game_.wait(1.2f);
}

void RestlessChild::press(Vec2 point) {
  const Object* target = objectAt(game_.world, point);
  // A refusal is silent, so a caller that needs the finger down must check for it.
  if (!sceneLeft() && !leavesScene(target) && !opensExit(target)) game_.press(point);
}

Vec2 RestlessChild::anywhere() {
  return {random_.within({kStage.left, kStage.right}), random_.within({kStage.bottom, kStage.top})};
}

Vec2 RestlessChild::somethingUsable() {
  std::vector<Vec2> grips;
  for (const BoxCollider* collider : game_.world.colliders()) {
    const Object& object = collider->owner();
    // Leave buttons stay in the list; press turns them down later.
    if (collider->trigger || opensExit(&object)) continue;
    if (const auto grip = gripOn(object)) grips.push_back(*grip);
  }
  if (grips.empty()) return anywhere();
  return grips[static_cast<std::size_t>(random_.range(0, static_cast<int>(grips.size())))];
}

}  // namespace pindlebox
