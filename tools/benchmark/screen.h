#pragma once

#include "engine/host/painter.h"
#include "engine/host/window.h"
#include "tools/benchmark/measures.h"

namespace pindlebox {

// Reading a pixel back makes the GPU finish what it was given.
inline void finishDrawing(const Window& window) {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(&window.renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

struct Screen {
  explicit Screen(HeadlessGame& shown) : game(shown) {}

  void draw() {
    painter.paint(game.world);
    finishDrawing(window);
  }

  HeadlessGame& game;
  Window window{kWidth, kHeight};
  Painter painter{window.renderer(), HeadlessGame::content().assets, game.recorder};
};

}  // namespace pindlebox
