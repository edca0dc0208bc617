/*
 * Plays walkthroughs through the pointer. finish() and rescue() go through the gestures; gripFor()
 * decides whether one can be made now and where to press, and attempt() turns it into presses,
 * moves and releases. Time passes only through the game's steps, so all waiting is done by
 * stepping until a condition holds or a limit runs out. The end of a scene is seen as a change in
 * the World's count of loaded scenes, which is why that count is noted before a gesture or a wait
 * begins.
 */
#include "tools/playtest/player.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/box_collider.h"
#include "engine/core/button.h"
#include "shell/drag_handler.h"
#include "shell/scene_button.h"
#include "shell/scene_names.h"

namespace pindlebox {
namespace {

using Kind = Gesture::Kind;

constexpr float kPatience = 20;       // seconds to wait for anything
constexpr float kLongestToil = 60;    // seconds of stirring or rubbing
constexpr float kFingerSpeed = 0.1f;  // units a step
// A finger cannot be put on the very edge of the glass.
const Rect kReach = Rect::around({0, 0}, kStage.size() - 0.3f);

Vec2 withinReach(Vec2 point) {
  return glm::clamp(point, {kReach.left, kReach.bottom}, {kReach.right, kReach.top});
}

// A running SceneButton decides alone, and refuses while busy. Otherwise any running component
// that handles the pointer will do, except a Draggable, which wants a drag.
bool takesTaps(const Object& object) {
  const auto* button = object.find<SceneButton>();
  if (button && button->running()) return !button->busy();
  return std::ranges::any_of(object.components(), [](const auto& each) {
    return each->running() && each->handlesPointer() && !dynamic_cast<Draggable*>(each.get());
  });
}

bool takesDrags(const Object& object) {
  const auto* handler = object.find<Draggable>();
  return handler && handler->running();
}

// In the order of the names. Several objects may share one.
std::vector<Object*> objectsNamed(const World& world, const std::vector<std::string>& names) {
  std::vector<Object*> found;
  for (const std::string& name : names) {
    world.root().visit([&](Object& object) {
      if (object.active() && object.name == name) found.push_back(&object);
    });
  }
  return found;
}

}  // namespace

std::optional<std::string> buttonMethod(const Object& object) {
  // A SceneButton that is not running is passed over, and a plain Button on the same object may
  // still answer.
  if (const auto* button = object.find<SceneButton>(); button && button->running()) {
    return button->ActionDown.empty() ? button->ActionUp : button->ActionDown;
  }
  if (const auto* button = object.find<Button>(); button && button->running())
    return button->method;
  return std::nullopt;
}

// Tries 25 points, the centre first, and takes the first at which this object is the one hit, so
// an item partly covered by another is gripped where it shows. For a box 2 wide centred on x = 1,
// the columns are 1, 1.4, 0.6, 1.76 and 0.24.
std::optional<Vec2> gripOn(const Object& object) {
  const auto* collider = object.find<BoxCollider>();
  if (!collider || !collider->running()) return std::nullopt;
  const Rect box = collider->bounds();
  for (const float y : {0.0f, 0.2f, -0.2f, 0.38f, -0.38f}) {
    for (const float x : {0.0f, 0.2f, -0.2f, 0.38f, -0.38f}) {
      const Vec2 point = box.centre() + box.size() * Vec2(x, y);
      if (kReach.contains(point) && objectAt(object.world(), point) == &object) return point;
    }
  }
  return std::nullopt;
}

bool awaitsGesture(const Object& object) {
  return (takesTaps(object) || takesDrags(object)) && gripOn(object).has_value();
}

std::optional<Vec2> findGrip(const World& world, const std::function<bool(const Object*)>& suits) {
  for (const BoxCollider* collider : world.colliders()) {
    if (!suits(&collider->owner())) continue;
    if (const auto grip = gripOn(collider->owner())) return grip;
  }
  return std::nullopt;
}

// Follows the chain of `after` back to a walkthrough that has none and loads that one's scene. For
// C after B after A, it loads A, finishes A and then B, and stops with C still to be played. A
// scene with a predecessor is thus reached by play, not loaded here.
void Player::begin(const Walkthrough& walkthrough) {
  for (const auto& [key, value] : walkthrough.stored) world_.stored().set(key, value);
  if (walkthrough.after.empty()) return game_.load(walkthrough.scene);
  const Walkthrough before = Walkthrough::named(walkthrough.after);
  begin(before);
  finish(before);
  arrive();
}

void Player::finish(const Walkthrough& walkthrough) {
  const int loaded = world_.scenesLoaded();
  const auto left = [&] { return world_.scenesLoaded() != loaded; };
  for (const Gesture& gesture : walkthrough.gestures) {
    // A scene that ends with gestures left over is an error, since the rest would be played on the
    // wrong scene.
    if (left()) throw std::runtime_error(walkthrough.scene + " was over before: " + gesture.label);
    make(gesture);
  }
  if (!waitUntil(left, kPatience)) throw std::runtime_error(walkthrough.scene + " did not end");
}

void Player::rescue(const Walkthrough& walkthrough) {
  constexpr int kRounds = 25;
  const int loaded = world_.scenesLoaded();
  const auto left = [&] { return world_.scenesLoaded() != loaded; };
  for (int round = 0; round < kRounds; ++round) {
    if (!left()) closePopUp();
    // A copy, because the hint may be cleared below and the walkthrough must keep it for later
    // rounds.
    for (Gesture gesture : walkthrough.gestures) {
      // A hint may be gone for good; the first rounds heed hints, and the later ones try
      // everything.
      if (round % 3 == 2) gesture.when.clear();
      for (int time = 0; time < gesture.times; ++time) {
        settle();
        if (left()) return;
        // What cannot be made now is skipped with its remaining repeats and gets another chance in
        // the next round.
        if (!gripFor(gesture)) break;
        moment("before " + gesture.label);
        attempt(gesture);
      }
    }
    // Allows for a scene that ends shortly after its last gesture, before another round starts.
    if (waitUntil(left, 0.5f)) return;
  }
  throw std::runtime_error(walkthrough.scene + " can no longer be finished");
}

void Player::closePopUp() {
  const auto closes = [](const Object* object) {
    const auto method = buttonMethod(*object);
    return method == "No_btn" || method == "Close_popup";
  };
  if (const auto cross = findGrip(world_, closes)) tap(*cross);
}

void Player::playCake(int cake) {
  // Choosing a cake is played as a walkthrough of one tap, on "kit-2" for cake 2, so finish() also
  // waits for the level selection to be left.
  finish({.scene = world_.sceneName(),
          .gestures = {
              {.kind = Kind::Tap, .items = {"kit-" + std::to_string(cake)}, .label = "the cake"}}});
  // finish() returns as soon as a scene is loaded, and that may be the loading screen, so arrive()
  // has to run before each look at the scene's name.
  for (arrive(); world_.sceneName() != kLevelSelectionScene; arrive()) {
    finish(Walkthrough::named(world_.sceneName()));
  }
}

void Player::arrive() {
  if (!waitUntil([this] { return world_.sceneName() != kLoadingScene; }, kPatience)) {
    throw std::runtime_error("the loading screen did not end");
  }
}

// Throws if the item does not get ready in time. No step is taken between finding the grip and
// attempt(), so the grip found is still good when attempt() looks it up again.
void Player::make(const Gesture& gesture) {
  const int loaded = world_.scenesLoaded();
  for (int time = 0; time < gesture.times; ++time) {
    if (!gesture.hurry && !hurried) settle();
    if (!waitUntil([&] { return gripFor(gesture).has_value(); }, kPatience)) {
      moment("stuck");
      throw std::runtime_error(world_.sceneName() + " never got ready for: " + gesture.label);
    }
    if (time == 0) moment("before " + gesture.label);
    attempt(gesture);
  }
  if (!onMoment || hurried) return;
  // What the gesture sets off, in the act.
  for (const float wait : {0.6f, 1.2f}) {
    const auto over = [&] { return world_.scheduler().idle() || world_.scenesLoaded() != loaded; };
    if (!waitUntil(over, wait)) moment("after " + gesture.label);
  }
}

void Player::tapTwice(const Gesture& gesture) {
  if (!hurried) settle();
  if (!waitUntil([&] { return gripFor(gesture).has_value(); }, kPatience)) {
    throw std::runtime_error(world_.sceneName() + " never got ready for: " + gesture.label);
  }
  moment("before " + gesture.label);
  // Kept from before the press, so the second tap lands on the same point whatever the first did
  // to the button.
  const Grip grip = *gripFor(gesture);
  const Vec2 point = grip.point;
  // Off the button, above it or, at the top of the stage, below it.
  const Rect box = grip.item->get<BoxCollider>().bounds();
  // A button whose top is at 2 is left at 2.3, unless that is at or beyond the top of the reach.
  const Vec2 off = box.top + 0.3f < kReach.top ? Vec2(point.x, box.top + 0.3f)
                                               : Vec2(point.x, box.bottom - 0.3f);
  game_.press(point);
  game_.wait(0.1f);
  game_.move(withinReach(off));
  game_.release();
  game_.wait(0.15f);
  tap(point);
}

// Looks the grip up afresh and touches nothing if there is none.
bool Player::attempt(const Gesture& gesture) {
  const auto grip = gripFor(gesture);
  if (!grip) return false;
  if (gesture.kind == Kind::Wait) {
    game_.wait(gesture.amount);
  } else if (gesture.kind == Kind::Tap) {
    tap(grip->point);
  } else if (gesture.kind == Kind::Swipe) {
    // The amount is half the length of the stroke: with 2 and no place given, it runs from (-2,
    // -4) to (2, -4) in 12 moves.
    const Vec2 middle = gesture.way.empty() ? Vec2(0, -4) : pointOf(gesture.way.front());
    game_.press(middle - Vec2(gesture.amount, 0));
    glide(middle + Vec2(gesture.amount, 0), 12);
    game_.release();
  } else {
    carry(gesture, *grip);
  }
  return true;
}

// Takes no step and changes nothing, so it can be polled at each step.
std::optional<Player::Grip> Player::gripFor(const Gesture& gesture) const {
  // A hurried child does not wait for a hint, but a swipe has no item to tell when it is wanted.
  const bool heedsSign = !hurried || gesture.items.empty();
  if (!gesture.when.empty() && heedsSign) {
    const Object* sign = world_.findObject(gesture.when);
    if (!sign || !sign->get<SpriteRenderer>().enabled()) return std::nullopt;
  }
  // An empty grip means that the gesture can be made but has no item to hold, which differs from
  // nullopt.
  if (gesture.items.empty()) return Grip{};
  for (Object* item : objectsNamed(world_, gesture.items)) {
    if (!(gesture.kind == Kind::Tap ? takesTaps(*item) : takesDrags(*item))) continue;
    if (gesture.kind == Kind::Tap && !gesture.way.empty()) {
      // A tap aimed at a given place counts only if the item is what a press there would hit;
      // otherwise the next item of the list is tried.
      const Vec2 point = pointOf(gesture.way.front());
      if (objectAt(world_, point) == item) return Grip{*item, point};
    } else if (const auto point = gripOn(*item)) {
      return Grip{*item, *point};
    }
  }
  return std::nullopt;
}

// An object's place is read at the time of the call, so a target that moves between gestures is
// found where it is now.
Vec2 Player::pointOf(const Place& place) const {
  if (place.object.empty()) return place.point;
  const Object& object = world_.object(place.object);
  const auto* sprite = object.find<SpriteRenderer>();
  return sprite ? sprite->bounds().centre() : Vec2(object.position());
}

void Player::carry(const Gesture& gesture, const Grip& grip) {
  const Ref<Draggable> handler = grip.item->get<Draggable>();
  // Items are seldom gripped at their position, so the finger keeps this distance from each place:
  // an item at (1, 1) gripped at (1.2, 1) is taken to (3, 2) by a finger at (3.2, 2).
  const Vec2 offset = grip.point - Vec2(grip.item->position());
  // The ref is tested first because the item may be gone in the middle of the drag.
  const auto stillHeld = [&] { return handler && handler->held(); };
  game_.press(grip.point);

  for (const Place& place : gesture.way) {
    if (!stillHeld()) break;
    const Vec2 from = world_.pointer().position();
    const Vec2 to = withinReach(pointOf(place) + offset);
    // A distance of 0.25 makes 2 + 2 = 4 steps. The 2 also keeps the division below from being by
    // zero when the finger is already there.
    const int steps = 2 + static_cast<int>(glm::distance(from, to) / kFingerSpeed);
    for (int step = 1; step <= steps && stillHeld(); ++step) {
      game_.move(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
      // Comparing addresses picks out the middle place itself, even if another place in the list
      // is equal to it.
      const bool halfway = &place == &gesture.way[gesture.way.size() / 2] && step == steps / 2;
      if (halfway && gesture.kind == Kind::Drag) moment("during " + gesture.label);
    }
  }

  // Stirring is wide and brisk; rubbing stays near the middle of its target.
  const float width = gesture.kind == Kind::Stir ? 1.3f : 0.15f;
  const Vec2 centre = world_.pointer().position();
  // A plain drag stays two steps at its end and lets go. Stirring and rubbing go on until the
  // handler drops the item or the time is up.
  const int steps = gesture.kind == Kind::Drag ? 2 : stepsIn(kLongestToil);
  for (int step = 0; step < steps && stillHeld(); ++step) {
    // The sine advances 0.2 a step, so one stroke there and back takes about 31 steps.
    game_.move(withinReach(centre + Vec2(width * std::sin(static_cast<float>(step) * 0.2f), 0)));
    if (step == 50 || step == 400) moment("during " + gesture.label);
  }
  // Done even if the item was dropped earlier, so the pointer is up for the next gesture.
  game_.release();
}

void Player::tap(Vec2 point) {
  game_.press(point);
  game_.wait(0.08f);
  game_.release();
  game_.wait(0.08f);
}

// The last fraction is exactly 1, so the finger ends on the target.
void Player::glide(Vec2 to, int steps) {
  const Vec2 from = world_.pointer().position();
  for (int step = 1; step <= steps; ++step) {
    game_.move(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
  }
}

// Running out of time is not an error here; the caller finds out for itself whether its gesture
// can be made. Loading another scene ends each of the waits at once.
void Player::settle() {
  constexpr float kLongestAnimation = 10;
  const int loaded = world_.scenesLoaded();
  const auto left = [&] { return world_.scenesLoaded() != loaded; };
  const auto still = [&] {
    return left() || (world_.tweens().idle() && world_.scheduler().idle());
  };
  waitUntil(still, kLongestAnimation);
  // A test of each step may start the next animation one step after the last one ended.
  if (!left()) game_.step();
  waitUntil(still, kLongestAnimation);
  // A moment's thought, in which buttons get ready again and hints come up.
  waitUntil(left, 0.9f);
}

// Tests before each step, so a condition that already holds costs no time, and once more at the
// end to count what the last step did.
bool Player::waitUntil(const std::function<bool()>& done, float seconds) {
  for (int steps = stepsIn(seconds); steps > 0 && !done(); --steps) game_.step();
  return done();
}

void Player::moment(const std::string& name) const {
  if (onMoment) onMoment(name);
}

}  // namespace pindlebox
