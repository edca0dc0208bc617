/*
 * Measures the time to the first frame and the memory in use, each beside a bare window. Every
 * measurement runs in a forked child that sends three numbers back through a pipe, so that neither
 * memory peaks nor libraries already started carry over from one to the next. A measurement that
 * has fewer numbers leaves the rest at zero.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "shell/scene_names.h"
#include "tools/benchmark/screen.h"

namespace pindlebox {
namespace {

using Numbers = std::array<double, 3>;

Numbers inFreshProcess(const std::function<Numbers()>& measure) {
  std::array<int, 2> ends{};
  Numbers numbers{};
  if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
  // Text still in the buffer would be copied into the child and could come out twice.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    numbers = measure();
    // Leaves at once, without running the exit handlers and static destructors that the child
    // shares with its parent.
    _exit(write(ends[1], &numbers, sizeof numbers) == sizeof numbers ? 0 : 1);
  }
  // While the parent held this end open, a child that died without an answer would leave the read
  // below waiting for ever. With it closed the read returns 0 and the failure is reported.
  close(ends[1]);
  const bool answered = read(ends[0], &numbers, sizeof numbers) == sizeof numbers;
  close(ends[0]);
  waitpid(child, nullptr, 0);
  if (!answered) throw std::runtime_error("a measurement failed");
  return numbers;
}

// The field is given with its colon. The kernel counts in kB, so "VmHWM: 51200 kB" gives 50.
double megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error("cannot read the memory in use");
}

// Seconds to its first frame, and peak megabytes.
Numbers bareWindow() {
  // Declared outside the timed work, so that closing the window is not counted.
  std::optional<Window> window;
  const double took = secondsOf([&] {
    window.emplace(kWidth, kHeight);
    SDL_RenderClear(&window->renderer());
    finishDrawing(*window);
  });
  return {took, megabytes("VmHWM:")};
}

Numbers splash() {
  // The game and the screen are built within the timed work but destroyed after it, the screen
  // first because it refers to the game.
  std::optional<HeadlessGame> game;
  std::optional<Screen> screen;
  return {secondsOf([&] {
    screen.emplace(game.emplace());
    game->load(kSplashScene);
    screen->draw();
  })};
}

// Megabytes: the peak, and what is in use after the second play and after the tenth.
Numbers tenPlays() {
  constexpr int kStepsBetweenFrames = 300;
  HeadlessGame game;
  Screen screen(game);
  game.afterStep = [&, loaded = 0]() mutable {
    // The exchange returns the count from the step before and stores the present one, so this is
    // true once for each load.
    const bool isNew =
        std::exchange(loaded, game.world.scenesLoaded()) != game.world.scenesLoaded();
    if (isNew || game.world.clock().real % kStepsBetweenFrames == 0) screen.draw();
  };
  double early = 0;
  for (int play = 1; play <= 10; ++play) {
    playAllCakes(game);
    if (play == 2) early = megabytes("VmRSS:");
  }
  return {megabytes("VmHWM:"), early, megabytes("VmRSS:")};
}

}  // namespace

void measureFirstFrame() {
  // An odd number, so that the sorted middle, the fifth of nine, is a real median and one slow
  // round does not shift it.
  constexpr int kRounds = 9;
  std::vector<double> bare, own;
  for (int round = 0; round < kRounds; ++round) {
    bare.push_back(inFreshProcess(bareWindow)[0]);
    own.push_back(inFreshProcess(splash)[0]);
  }
  std::ranges::sort(bare);
  std::ranges::sort(own);
  fmt::print("first frame: {:.3f} s, {:.2f} times a bare window's {:.3f} s (target: at most 1.5)\n",
             own[kRounds / 2], own[kRounds / 2] / bare[kRounds / 2], bare[kRounds / 2]);
}

void measureMemory() {
  const double bare = inFreshProcess(bareWindow)[1];
  const auto [peak, early, late] = inFreshProcess(tenPlays);
  fmt::print("peak memory: {:.0f} MB over a bare window's {:.0f} MB (target: at most 100)\n",
             peak - bare, bare);
  fmt::print("memory after the second and the tenth play of all cakes: {:.0f} MB and {:.0f} MB\n",
             early, late);
}

}  // namespace pindlebox
