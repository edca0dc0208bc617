#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/content.h"
#include "engine/core/world.h"

namespace engine {
class Painter;
class Window;
}  // namespace engine

namespace pindlebox {

using namespace engine;

class MemoryFolder : public DataFolder {
 public:
  std::string pathOf(std::string_view file) const override { return "memory/" + std::string(file); }
  std::optional<std::string> read(std::string_view file) const override;
  void write(std::string_view file, std::string_view text) override;
  void moveAside(std::string_view file) override;

  std::map<std::string, std::string, std::less<>> files;
};

// Stands in for the loudspeaker, the browser and the log, and remembers what they were given.
class Recorder : public Log, public SoundOut, public Links {
 public:
  struct Event {
    float time;
    std::string kind;  // sound, particles, scene, link or error
    std::string name;
  };

  void write(Level level, std::string_view line) override;
  Voice play(const Clip& clip, float volume, bool loop) override;
  void stop(Voice voice) override { looping.erase(voice); }
  void open(const std::string&) override {}

  std::vector<std::string> namesOf(std::string_view kind) const;

  float now = 0;
  std::vector<Event> events;
  std::vector<std::string> lines;  // of the log, from the level `least` up
  Level least = Level::Info;
  std::map<Voice, std::string> looping;

 private:
  Voice lastVoice_ = 0;
};

// Contacts nobody.
class Offline : public Http {
 public:
  Reply send(const Request&) override { return {.error = "There is no network"}; }
};

// The real game with no window and no waiting. Adverts are off unless the settings given say
// `ads.stopShowingAds: false`.
class HeadlessGame {
 public:
  struct Options {
    std::uint64_t seed = 1;
    DataFolder* data = nullptr;                          // without one, nothing outlasts the game
    SceneSource* scenes = nullptr;                       // without one, the game's own
    nlohmann::json settings = nlohmann::json::object();  // laid over the shipped ones
    Http* http = nullptr;                                // without one, every request fails
  };

  HeadlessGame() : HeadlessGame(Options()) {}
  explicit HeadlessGame(const Options& options);
  ~HeadlessGame();

  // Read once a process.
  static Content& content();

  void step();
  void wait(float seconds);
  // Each of these takes one step.
  void load(std::string_view scene);
  void press(Vec2 at);
  void move(Vec2 to);
  void release();

  // 800 by 1200, from the game's own renderer.
  void shot(const std::filesystem::path& file);
  Colour pixelAt(Vec2 point);
  // From one picture.
  std::vector<Colour> pixelsAt(const std::vector<Vec2>& points);

  // The pointer has been pressed in this scene.
  bool touched() const { return touchedScene_ == world.scenesLoaded(); }
  std::vector<std::string> errors() const { return recorder.namesOf("error"); }

  Recorder recorder;
  std::function<void()> afterStep;

 private:
  void paint();

  int touchedScene_ = -1;
  MemoryFolder memory_;
  Offline offline_;
  nlohmann::json settings_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Painter> painter_;

 public:
  // Last, since it uses all of the above until it is gone.
  World world;
};

}  // namespace pindlebox
