// Each of these measures one thing and prints it beside its target.
#pragma once

#include <chrono>
#include <functional>

#include "tools/playtest/player.h"

namespace pindlebox {

inline constexpr int kWidth = 800;
inline constexpr int kHeight = 1200;

inline double secondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void playAllCakes(HeadlessGame& game);

void measureLogic();
void measureFrames();
void measureSceneChanges();
void measureIdling();
// These two compare fresh processes, so they must run before this one has touched SDL.
void measureFirstFrame();
void measureMemory();

}  // namespace pindlebox
