/*
 * Opens an OpenGL window with its renderer, either on the desktop or off screen, and reads back
 * what was drawn. Both constructors bring up video first and then share open. Failures there and
 * in reading or saving surface as exceptions.
 */
#include "engine/host/window.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine {
namespace {

Uint32 offscreenVideo() {
  // The driver is chosen when video starts, so the hint must be set before Subsystem is
  // constructed. Being called among its arguments ensures that.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  return SDL_INIT_VIDEO;
}

}  // namespace

Window::Window(const std::string& title) : video_(SDL_INIT_VIDEO, "There is no display") {
  // With no display SDL quietly falls back on a driver that shows nothing.
  const std::string driver = SDL_GetCurrentVideoDriver();
  // A driver that was asked for by the hint is accepted.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw std::runtime_error("There is no display to open a window on");
  }
  SDL_Rect desktop{0, 0, 800, 900};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // Keeps the window at 2:3 within the desktop: 1920x1040 gives 624x936, while 500x1000 is limited
  // by its width to 500x750.
  const int height = std::min(desktop.h * 9 / 10, desktop.w * 3 / 2);
  open(title, height * 2 / 3, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window_.get(), 200, 300);
  SDL_RenderSetVSync(renderer_.get(), 1);
}

Window::Window(int width, int height) : video_(offscreenVideo(), "Cannot draw off screen") {
  open("", width, height, 0);
}

void Window::open(const std::string& title, int width, int height, Uint32 flags) {
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 width, height, flags | SDL_WINDOW_OPENGL));
  if (!window_) throwSdlError("Cannot open a window");
  renderer_.reset(
      SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
  if (!renderer_) throwSdlError("Cannot draw with OpenGL");
}

Surface Window::capture() const {
  int width = 0, height = 0;
  // The size in pixels, which on a high-density display exceeds the window's own size.
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  Surface picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!picture || SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                       picture->pixels, picture->pitch) != 0) {
    throwSdlError("Cannot read the picture");
  }
  return picture;
}

void Window::savePng(const std::filesystem::path& file) const {
  if (IMG_SavePNG(capture().get(), file.c_str()) != 0) throwSdlError("Cannot save the picture");
}

}  // namespace engine
