/*
 * Turns one line of text into an action on the game and one JSON answer. obey() takes the command
 * word off the line and passes the arguments to a helper or straight to the HeadlessGame. look and
 * events answer with data of their own, and the other commands with the name of the scene they end
 * in. A refusal at any depth is a thrown exception, which obey() turns into an error answer, so
 * the game lives on for the next line.
 */
#include "tools/playtest/commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/box_collider.h"
#include "shell/drag_handler.h"
#include "shell/finish/eating_script.h"
#include "shell/scene_names.h"
#include "tools/playtest/player.h"

namespace pindlebox {
namespace {

using nlohmann::json;

// Reads a command line from left to right. Each call consumes what it returns, so the calls must
// follow the order in which the words are typed.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  std::string word() {
    std::string word;
    words_ >> word;
    return word;
  }
  float number() {
    float value = 0;
    if (!(words_ >> value)) throw std::runtime_error("expected a number");
    return value;
  }
  // Takes the rest of the line.
  Vec2 point() {
    // Braces fix the order of evaluation, so x is read before y; with parentheses the two could be
    // swapped.
    const Vec2 point{number(), number()};
    end();
    constexpr float kFarthest = 1e4f;
    if (std::max(std::abs(point.x), std::abs(point.y)) > kFarthest) {
      throw std::runtime_error("expected -10000 to 10000 stage units");
    }
    return point;
  }
  std::string rest() {
    std::string rest;
    std::getline(words_ >> std::ws, rest);
    // On a blank rest find_last_not_of gives npos, and npos + 1 is 0, so the whole string is
    // erased. Blanks inside the text stay, which lets a file name contain them.
    return rest.erase(rest.find_last_not_of(" \t\r") + 1);
  }
  void end() {
    if (!rest().empty()) throw std::runtime_error("too many arguments");
  }

 private:
  std::istringstream words_;
};

// Keeps four decimals, so 1.23456 becomes 1.2346 and float noise stays out of the answers.
double rounded(float value) { return std::round(value * 1e4) / 1e4; }

json toJson(const Rect& r) {
  return {rounded(r.left), rounded(r.bottom), rounded(r.right), rounded(r.top)};
}

// A property the object lacks is null rather than left out, so each object has the same keys. A
// collider that is not running is reported as null too.
json describe(const Object& object) {
  const auto* look = object.find<SpriteRenderer>();
  const auto* collider = object.find<BoxCollider>();
  const auto method = buttonMethod(object);
  return {{"name", object.name},
          {"parent", object.parent() ? json(object.parent()->name) : json()},
          {"x", rounded(object.position().x)},
          {"y", rounded(object.position().y)},
          {"sprite", look && look->sprite ? json(look->sprite->id) : json()},
          {"shown", look && look->sprite && look->enabled()},
          {"alpha", look ? json(rounded(look->colour.a)) : json()},
          {"order", look ? json(look->order) : json()},
          {"bounds", look ? toJson(look->bounds()) : json()},
          {"collider", collider && collider->running() ? toJson(collider->bounds()) : json()},
          {"button", method ? json(*method) : json()},
          {"drag", object.find<Draggable>() != nullptr}};
}

json look(const World& world) {
  json objects = json::array();
  world.root().visit([&](const Object& object) {
    if (object.active()) objects.push_back(describe(object));
  });
  return {{"scene", world.sceneName()}, {"objects", objects}};
}

json takeEvents(Recorder& recorder) {
  json events = json::array();
  // The exchange empties the recorder, so an event is handed out once. Errors are among these
  // events, so HeadlessGame::errors() forgets them here as well.
  for (const auto& event : std::exchange(recorder.events, {})) {
    events.push_back({{"time", rounded(event.time)}, {"kind", event.kind}, {"name", event.name}});
  }
  return {{"events", events}};
}

// The variant "b" of scene "A" is looked up as "A.b". A name that is not listed gives nullopt, and
// the caller decides what to do instead.
std::optional<Walkthrough> variantOf(const std::string& scene, const std::string& variant) {
  const std::string name = scene + '.' + variant;
  if (std::ranges::count(Walkthrough::allNames(), name) == 0) return std::nullopt;
  return Walkthrough::named(name);
}

ObjectRef refTo(Object* object) { return object ? ObjectRef(*object) : ObjectRef(); }

void discard(const ObjectRef& object) {
  if (!object) return;
  object->setActive(false);
  object->destroy();
}

// Stored settings are written before the scene loads, so that it can find them when it starts.
// Without a matching variant they are left as they are.
void load(HeadlessGame& game, const std::string& scene, const std::string& variant) {
  if (const auto walkthrough = variantOf(scene, variant)) {
    for (const auto& [key, value] : walkthrough->stored) game.world.stored().set(key, value);
  }
  const int loaded = game.world.scenesLoaded();
  // Both refs are taken before the load, so what is discarded below is the object carried over and
  // not one of the same name that the new scene brings.
  const ObjectRef cake = refTo(game.world.findObject(kFinalKit));
  const ObjectRef music = refTo(game.world.findObject("Bg_sound"));
  game.load(scene);
  // A failed load shows as an unchanged count of scenes; the latest recorded error then becomes
  // the answer.
  if (game.world.scenesLoaded() == loaded) throw std::runtime_error(game.errors().back());

  // This jump is none of the game's own ways, which see to what is kept across loads.
  if (!game.world.findComponent<EatingScript>()) discard(cake);
  if (scene == kSplashScene) discard(music);
}

void wait(HeadlessGame& game, float seconds) {
  constexpr float kLongest = 24 * 60 * 60;
  if (seconds < 0 || seconds > kLongest) throw std::runtime_error("expected 0 to 86400 seconds");
  game.wait(seconds);
}

void finish(HeadlessGame& game, const std::filesystem::path& folder, const PlayStyle& style) {
  const std::string scene = game.world.sceneName();
  if (scene.empty()) throw std::runtime_error("no scene is loaded");
  const Walkthrough walkthrough =
      variantOf(scene, style.variant).value_or(Walkthrough::named(scene));
  Player player(game);
  player.hurried = style.hurried;
  if (!folder.empty()) {
    std::filesystem::create_directories(folder);
    // The counter belongs to the lambda and numbers the pictures of one finish from 01: "before
    // stir" becomes SCENE-01-before-stir.png. The parameter is unsigned char because isalnum is
    // undefined for negative values.
    player.onMoment = [&, count = 0](std::string moment) mutable {
      std::ranges::replace_if(
          moment, [](unsigned char c) { return !std::isalnum(c); }, '-');
      game.shot(folder / fmt::format("{}-{:02}-{}.png", scene, ++count, moment));
    };
  }
  // A scene that has been played with is no longer where its walkthrough begins.
  game.world.pointer().releaseAny();
  // touched() compares scene counts, so loading the same scene again makes it untouched and it is
  // played from the start.
  game.touched() ? player.rescue(walkthrough) : player.finish(walkthrough);
}

}  // namespace

json obey(HeadlessGame& game, const std::string& line, const PlayStyle& style) try {
  Arguments arguments(line);
  const std::string command = arguments.word();
  // Checked before anything runs, so that "events x" is refused without emptying the list of
  // events.
  if (command == "release" || command == "look" || command == "events") arguments.end();

  if (command == "look") return look(game.world);
  if (command == "events") return takeEvents(game.recorder);
  if (command == "load") {
    load(game, arguments.rest(), style.variant);
  } else if (command == "wait") {
    const float seconds = arguments.number();
    // Surplus words are refused before any time passes.
    arguments.end();
    wait(game, seconds);
  } else if (command == "press") {
    game.press(arguments.point());
  } else if (command == "move") {
    game.move(arguments.point());
  } else if (command == "release") {
    game.release();
  } else if (command == "shot") {
    game.shot(arguments.rest());
  } else if (command == "finish") {
    finish(game, arguments.rest(), style);
  } else {
    throw std::runtime_error("unknown command " + inQuotes(command));
  }
  return {{"scene", game.world.sceneName()}};
} catch (const std::exception& failure) {
  return {{"error", failure.what()}};
}

}  // namespace pindlebox
