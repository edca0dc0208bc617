/*
 * Drives the World in fixed steps and stands in for its surroundings: files kept in memory, and a
 * recorder for sound, links and log. Input calls change the pointer and then take one step, so
 * their effect has been played when they return. Pictures are painted on request from the state
 * after the last step, and taking one does not advance the game.
 */
#include "tools/playtest/headless_game.h"

#include "engine/host/painter.h"
#include "engine/host/window.h"

namespace pindlebox {
namespace {

// pixelsAt() maps stage points with the same two numbers, so the window and the mapping must stay
// the same size.
constexpr int kShotWidth = 800;
constexpr int kShotHeight = 1200;

// The caller's changes are merged last and therefore win over the advert default. In a merge patch
// a null removes the key.
nlohmann::json settingsWith(const nlohmann::json& changes) {
  nlohmann::json settings = HeadlessGame::content().settings;
  settings["ads"]["stopShowingAds"] = true;
  settings.merge_patch(changes);
  return settings;
}

}  // namespace

// The map's transparent comparison finds a string_view without building a string.
std::optional<std::string> MemoryFolder::read(std::string_view file) const {
  const auto found = files.find(file);
  return found == files.end() ? std::nullopt : std::optional(found->second);
}

void MemoryFolder::write(std::string_view file, std::string_view text) {
  files[std::string(file)] = text;
}

// A file that does not exist still leaves an empty .corrupt copy.
void MemoryFolder::moveAside(std::string_view file) {
  write(std::string(file) + ".corrupt", read(file).value_or(""));
  files.erase(std::string(file));
}

void Recorder::write(Level level, std::string_view line) {
  if (level >= least) lines.emplace_back(line);
  // Errors become events whatever `least` is, since errors() reads them from there.
  if (level == Level::Error) events.push_back({now, "error", std::string(line)});
}

SoundOut::Voice Recorder::play(const Clip& clip, float /*volume*/, bool loop) {
  // The key is the number returned on the next line, so stop() can find the loop by its voice.
  // Voices count from 1.
  if (loop) looping[lastVoice_ + 1] = clip.id;
  return ++lastVoice_;
}

std::vector<std::string> Recorder::namesOf(std::string_view kind) const {
  std::vector<std::string> names;
  for (const Event& event : events) {
    if (event.kind == kind) names.push_back(event.name);
  }
  return names;
}

Content& HeadlessGame::content() {
  static Content content;
  return content;
}

HeadlessGame::HeadlessGame(const Options& options)
    : settings_(settingsWith(options.settings)),
      world({recorder, recorder, recorder, options.data ? *options.data : memory_,
             options.http ? *options.http : offline_, settings_},
            options.scenes ? *options.scenes : content().scenes, options.seed) {
  world.onEvent = [this](std::string_view kind, std::string_view name) {
    recorder.events.push_back({recorder.now, std::string(kind), std::string(name)});
  };
}

// Defined here, where Window and Painter are complete types, as unique_ptr needs to delete them.
HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::step() {
  // Set before the step, so events raised during it carry the time at which it began.
  recorder.now = static_cast<float>(world.clock().real) / kStepsPerSecond;
  world.step();
  if (afterStep) afterStep();
}

void HeadlessGame::wait(float seconds) {
  for (int steps = stepsIn(seconds); steps > 0; --steps) step();
}

void HeadlessGame::load(std::string_view scene) {
  world.loadScene(scene);
  step();
}

void HeadlessGame::press(Vec2 at) {
  // Noted before the step: if the press itself loads a scene, the new one counts as untouched.
  touchedScene_ = world.scenesLoaded();
  world.pointer().press(at);
  step();
}

void HeadlessGame::move(Vec2 to) {
  world.pointer().move(to);
  step();
}

void HeadlessGame::release() {
  world.pointer().release();
  step();
}

void HeadlessGame::paint() {
  // The window is made for the first picture and then kept, so a run without pictures never
  // creates one.
  if (!window_) {
    window_ = std::make_unique<Window>(kShotWidth, kShotHeight);
    painter_ = std::make_unique<Painter>(window_->renderer(), content().assets, recorder);
  }
  painter_->paint(world);
}

void HeadlessGame::shot(const std::filesystem::path& file) {
  paint();
  window_->savePng(file);
}

Colour HeadlessGame::pixelAt(Vec2 point) { return pixelsAt({point}).front(); }

std::vector<Colour> HeadlessGame::pixelsAt(const std::vector<Vec2>& points) {
  paint();
  const Surface picture = window_->capture();
  std::vector<Colour> colours;
  for (const Vec2 point : points) {
    const glm::ivec2 at(StageFit(kShotWidth, kShotHeight).toPixels(point));
    const auto* pixel =
        static_cast<const Uint8*>(picture->pixels) + at.y * picture->pitch + at.x * 4;
    colours.push_back(Colour(pixel[0], pixel[1], pixel[2], 255) / 255.0f);
  }
  return colours;
}

}  // namespace pindlebox
