/*
 * Ties SDL's resources to C++ lifetimes and its error codes to exceptions. Owned frees a resource
 * by the function named in its type, and Subsystem pairs start with shutdown.
 */
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/platform.h"

namespace engine {

// The function is part of the type, so the deleter holds no data.
template <auto Free>
struct FreeWith {
  template <class T>
  void operator()(T* resource) const {
    Free(resource);
  }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

[[noreturn]] inline void throwSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// Keeps one of SDL's subsystems up.
class Subsystem {
 public:
  Subsystem(Uint32 flags, const std::string& failure) : flags_(flags) {
    // If this throws, the destructor does not run, so only a start that succeeded is undone.
    if (SDL_InitSubSystem(flags) != 0) throwSdlError(failure);
  }
  // A copy would shut the subsystem down twice for one start.
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() { SDL_QuitSubSystem(flags_); }

 private:
  Uint32 flags_;
};

class BrowserLinks : public Links {
 public:
  explicit BrowserLinks(Log& log) : log_(log) {}

  void open(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) != 0) log_.warning("Cannot open " + url + ": " + SDL_GetError());
  }

 private:
  Log& log_;
};

}  // namespace engine
