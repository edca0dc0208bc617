/*
 * Measures speed: the game's logic without drawing, its heaviest frames against plain SDL, its
 * slowest scene change, and the load while idle. Most of these play all the cakes with a function
 * called after each step, which draws or takes the time. Play has to repeat exactly, because step
 * numbers found in one run are used in another.
 */
#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <thread>

#include "engine/host/main_loop.h"
#include "shell/scene_names.h"
#include "tools/benchmark/screen.h"

namespace pindlebox {
namespace {

// The plainest way to draw a frame: each quad, the masks' too, straight to the screen.
std::function<void()> straightToSdl(Screen& screen) {
  struct Prepared {
    SDL_Texture* texture;
    std::array<SDL_Vertex, 4> vertices;
  };
  DrawList list;
  list.collect(screen.game.world.root());
  // Appended, so the masks are drawn last and as ordinary pictures, which costs their pixels
  // without masking anything.
  std::ranges::copy(list.masks, std::back_inserter(list.quads));
  const StageFit fit(kWidth, kHeight);
  std::vector<Prepared> quads;
  for (const Quad& quad : list.quads) {
    if (!quad.sprite) continue;
    // The first corner takes the lower left of the picture: v grows downwards in a texture, so 1
    // is its bottom edge.
    const std::array<SDL_FPoint, 4> uv{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
    Prepared& prepared = quads.emplace_back();
    prepared.texture = screen.painter.textureOf(quad);
    for (std::size_t i = 0; i < 4; ++i) {
      const Vec2 at = fit.toPixels(quad.corners[i]);
      prepared.vertices[i] = {{at.x, at.y}, {255, 255, 255, 255}, uv[i]};
    }
  }
  // Everything above is preparation, and only this returned function draws. It keeps the screen by
  // reference and borrows the painter's textures, so it must run while the screen lives.
  return [&screen, quads] {
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    SDL_Renderer* renderer = &screen.window.renderer();
    SDL_RenderClear(renderer);
    for (const Prepared& quad : quads) {
      SDL_SetTextureBlendMode(quad.texture, SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(renderer, quad.texture, quad.vertices.data(), 4, kTriangles.data(), 6);
    }
    finishDrawing(screen.window);
  };
}

// Times the second of play that begins at one step, frame by frame.
struct FrameTimer {
  void afterStep(Screen& screen) {
    const long step = screen.game.world.clock().real;
    // With a start at step 1000 and 60 steps a second, step 999 is drawn untimed and steps 1000 to
    // 1059 are timed.
    if (step < from - 1 || step >= from + kStepsPerSecond) return;
    const double took = secondsOf([&] { screen.draw(); });
    if (step < from) return;  // that one loaded the textures
    own += took;
    // The quads are collected and prepared while the argument is worked out, before the clock
    // starts, so only the plain drawing is timed.
    plain += secondsOf(straightToSdl(screen));
    if (step == from) scene = screen.game.world.sceneName();
  }

  void print(std::string_view what) const {
    fmt::print("frames with {} ({}): {:.1f} ms, {:.2f} times plain SDL (target: at most 1.25)\n",
               what, scene, own * 1000 / kStepsPerSecond, own / plain);
  }

  long from;
  std::string scene;
  double own = 0;
  double plain = 0;
};

// Processor time of the calling thread alone: sleeping does not count, nor does work on other
// threads.
double threadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace

void playAllCakes(HeadlessGame& game) {
  game.load(kLevelSelectionScene);
  for (const int cake : {1, 2, 3}) Player(game).playCake(cake);
  // A play that went wrong must not yield a figure. The events are dropped only after this look,
  // and dropping them keeps the recorder from growing over repeated plays.
  if (!game.errors().empty()) throw std::runtime_error(game.errors().front());
  game.recorder.events.clear();
}

void measureLogic() {
  HeadlessGame game;
  const double took = secondsOf([&] { playAllCakes(game); });
  const double played = static_cast<double>(game.world.clock().real) / kStepsPerSecond;
  fmt::print(
      "all three cakes, not drawn: {:.0f} s of play in {:.2f} s, {:.0f} times real time (target: "
      "at least 500)\n",
      played, took, played / took);
}

// One run finds the busiest steps; a second, which is the same run, stops there to time them.
void measureFrames() {
  using Peak = std::pair<float, long>;
  // Pairs compare by their first half and then by the step, so of two equal peaks the later step
  // wins.
  Peak mostQuads, mostArea;
  HeadlessGame scout;
  DrawList list;
  scout.afterStep = [&] {
    list.collect(scout.world.root());
    float area = 0;
    // Adds up the bounding boxes, overlaps included, because a pixel covered twice is also painted
    // twice.
    for (const Quad& quad : list.quads) area += quad.bounds().size().x * quad.bounds().size().y;
    mostQuads = std::max(mostQuads, Peak(list.quads.size(), scout.world.clock().real));
    mostArea = std::max(mostArea, Peak(area, scout.world.clock().real));
  };
  playAllCakes(scout);

  HeadlessGame game;
  Screen screen(game);
  FrameTimer quads{mostQuads.second}, pixels{mostArea.second};
  // Where the two timed seconds overlap, each timer draws and times frames of its own.
  game.afterStep = [&] {
    quads.afterStep(screen);
    pixels.afterStep(screen);
  };
  playAllCakes(game);
  quads.print(fmt::format("the most quads, {}", mostQuads.first));
  pixels.print("the most pixels");
}

void measureSceneChanges() {
  Content content;  // its own, so that no scene file has been read before
  HeadlessGame game({.scenes = &content.scenes});
  Screen screen(game);
  game.load(kSplashScene);
  // Drawn before the clock starts, so the splash is not among the changes measured.
  screen.draw();

  std::pair<double, std::string> slowest;
  auto stepBegan = std::chrono::steady_clock::now();
  // The count starts at the present one, so the scene already loaded does not pass for a change.
  game.afterStep = [&, loaded = game.world.scenesLoaded()]() mutable {
    if (std::exchange(loaded, game.world.scenesLoaded()) != game.world.scenesLoaded()) {
      screen.draw();
      // The clock was last set at the end of the step before, so this covers the step that loaded
      // the scene as well as its first drawing.
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - stepBegan;
      slowest = std::max(slowest, {took.count(), game.world.sceneName()});
    }
    stepBegan = std::chrono::steady_clock::now();
  };
  playAllCakes(game);
  fmt::print(
      "slowest scene change, textures and first frame included ({}): {:.3f} s (target: at most "
      "0.1)\n",
      slowest.second, slowest.first);
}

void measureIdling() {
  // Lets the mixer run on a machine without a sound device.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  for (const bool hidden : {false, true}) {
    HeadlessGame game;
    Screen screen(game);
    Mixer mixer(HeadlessGame::content().assets, game.recorder);
    game.load(kMainMenuScene);
    screen.draw();

    // Clears what opening the window put in the queue, so that it does not mix with the events
    // pushed below.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event hide{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    if (hidden) SDL_PushEvent(&hide);
    // The loop runs until it is told to quit, so another thread does that after 2 s. It is joined
    // at the end of each round, before the window goes.
    const std::jthread closer([] {
      std::this_thread::sleep_for(std::chrono::seconds(2));
      SDL_Event quit{.type = SDL_QUIT};
      SDL_PushEvent(&quit);
    });
    const double before = threadSeconds();
    const double wall =
        secondsOf([&] { MainLoop(game.world, screen.window, screen.painter, mixer).run(); });
    // The share of the elapsed time in which this thread was at work: 0.03 s in 2 s is 1.5 %.
    fmt::print("main thread busy while {}: {:.1f} %\n", hidden ? "hidden" : "showing the menu",
               100 * (threadSeconds() - before) / wall);
  }
}

}  // namespace pindlebox
