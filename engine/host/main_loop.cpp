/*
 * Polls SDL's events, runs the world's steps that have come due, and paints once after them. Input
 * reaches the world through its pointer and its `typed` text, with positions turned from window
 * units into stage units on the way. While the window is hidden nothing is stepped or painted and
 * the mixer is paused.
 */
#include "engine/host/main_loop.h"

#include <chrono>
#include <thread>

namespace engine {

MainLoop::MainLoop(World& world, Window& window, Painter& painter, Mixer& mixer)
    : world_(world), window_(window), painter_(painter), mixer_(mixer) {
  // Fingers are read as fingers; they must not come again as a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front then also counts as a press in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void MainLoop::run() {
  using Time = std::chrono::steady_clock;
  constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / kStepsPerSecond;
  // A slow display gets a few steps a frame. Anything longer is a stall, and is not made up for.
  constexpr int kMostStepsAFrame = 4;

  // The time of the next step. It moves on by whole steps, so small delays in a frame do not add
  // up to drift.
  auto due = Time::now();
  while (!closed_) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    if (hidden_) {
      // Not SDL_WaitEvent, which on some systems wakes a thousand times a second.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      continue;
    }

    const auto now = Time::now();
    // After a stall of one second, `due` is set three steps before `now`. The loop below then runs
    // at -3, -2, -1 and 0, which makes four steps instead of sixty.
    if (now - due > kMostStepsAFrame * kStep) due = now - (kMostStepsAFrame - 1) * kStep;
    for (; due <= now; due += kStep) world_.step();
    painter_.paint(world_);
    SDL_RenderPresent(&window_.renderer());
    // The loop above leaves `due` later than `now`. If presenting the frame has already taken
    // until then, this returns at once.
    std::this_thread::sleep_until(due);
  }
}

void MainLoop::handle(const SDL_Event& event) {
  Pointer& pointer = world_.pointer();
  switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT: handle(event.window); break;
    case SDL_RENDER_TARGETS_RESET:
    // After such a reset the contents of textures may be lost, so the painter has to start afresh.
    case SDL_RENDER_DEVICE_RESET: painter_.reset(); break;
    case SDL_MOUSEMOTION: pointer.move(fromMouse(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        pointer.press(fromMouse(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) pointer.release();
      break;
    case SDL_FINGERDOWN: pointer.press(fromFinger(event.tfinger), event.tfinger.fingerId); break;
    case SDL_FINGERMOTION: pointer.move(fromFinger(event.tfinger), event.tfinger.fingerId); break;
    case SDL_FINGERUP: pointer.release(event.tfinger.fingerId); break;
    case SDL_TEXTINPUT: world_.typed += event.text.text; break;
    case SDL_KEYDOWN:
      // Text input events carry no backspace, so it is added here from the key. A key held down
      // repeats this event and so erases on.
      if (event.key.keysym.sym == SDLK_BACKSPACE) world_.typed += '\b';
      break;
    default: break;
  }
}

void MainLoop::handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    // The release may go to another window, so a press is ended here and not left hanging.
    case SDL_WINDOWEVENT_FOCUS_LOST: world_.pointer().releaseAny(); break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: setHidden(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: setHidden(false); break;
    default: break;
  }
}

// May be called twice with the same value, as when a window is both minimized and hidden; the
// second call changes nothing further.
void MainLoop::setHidden(bool hidden) {
  hidden_ = hidden;
  mixer_.setPaused(hidden);
  if (hidden) world_.pointer().releaseAny();
}

// In the units of mouse events, which on a dense screen are not pixels.
SDL_Point MainLoop::windowSize() const {
  SDL_Point size;
  SDL_GetWindowSize(&window_.handle(), &size.x, &size.y);
  return size;
}

Vec2 MainLoop::fromMouse(int x, int y) const {
  // Asked for at each event, so a resized window is taken into account at once.
  const SDL_Point size = windowSize();
  return StageFit(size.x, size.y).toStage(Vec2(x, y));
}

Vec2 MainLoop::fromFinger(const SDL_TouchFingerEvent& finger) const {
  const SDL_Point size = windowSize();
  // SDL gives a finger's place as a fraction of the window. In a window of 1280 by 720, (0.5,
  // 0.25) becomes (640, 180) before it is fitted to the stage.
  return StageFit(size.x, size.y).toStage(Vec2(finger.x, finger.y) * Vec2(size.x, size.y));
}

}  // namespace engine
