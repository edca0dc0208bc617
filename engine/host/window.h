#pragma once

#include "engine/host/sdl.h"

namespace engine {

// A window with a GPU renderer. The constructors throw std::runtime_error where there is none.
class Window {
 public:
  // On the desktop: resizable, and as large as fits.
  explicit Window(const std::string& title);
  // Needs no display: for pictures, tests and the benchmark.
  Window(int width, int height);

  SDL_Window& handle() const { return *window_; }
  SDL_Renderer& renderer() const { return *renderer_; }

  // What has been drawn and not yet presented, as RGBA bytes.
  Surface capture() const;
  void savePng(const std::filesystem::path& file) const;

 private:
  void open(const std::string& title, int width, int height, Uint32 flags);

  Subsystem video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

}  // namespace engine
