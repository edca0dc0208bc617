#pragma once

#include "engine/host/mixer.h"
#include "engine/host/painter.h"
#include "engine/host/window.h"

namespace engine {

// Feeds a window's events to the world, steps it 60 times a second and draws it.
class MainLoop {
 public:
  MainLoop(World& world, Window& window, Painter& painter, Mixer& mixer);

  // Until the window is closed.
  void run();

 private:
  void handle(const SDL_Event& event);
  void handle(const SDL_WindowEvent& event);
  void setHidden(bool hidden);
  Vec2 fromMouse(int x, int y) const;
  Vec2 fromFinger(const SDL_TouchFingerEvent& finger) const;
  SDL_Point windowSize() const;

  World& world_;
  Window& window_;
  Painter& painter_;
  Mixer& mixer_;
  bool hidden_ = false;
  bool closed_ = false;
};

}  // namespace engine
