#pragma once

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <vector>

#include "engine/host/sdl.h"
#include "engine/scene_file/baked_assets.h"

namespace engine {

// Sprites and lines of text on the GPU, with premultiplied alpha so that edges have no dark fringe.
// Each sprite is also held at half and quarter size: filtering alone turns jagged below a half.
class Textures {
 public:
  Textures(SDL_Renderer& renderer, const BakedAssets& assets, Log& log);
  ~Textures();

  // Drops everything if the window has grown or shrunk enough to call for another size.
  void setPixelsPerUnit(float pixels);
  // Loads these, on all cores, and drops the rest.
  void keepOnly(const std::set<const Sprite*>& sprites);
  void clear();

  // The size that suits a picture drawn so many pixels wide. Null if it cannot be loaded.
  SDL_Texture* of(const Sprite& sprite, float pixelsWide);
  SDL_Texture* of(std::string_view text);

 private:
  struct Decoded {
    std::vector<Surface> sizes;
    std::string failure;
  };

  Decoded decode(const Sprite& sprite) const;
  void upload(const Sprite& sprite, const Decoded& decoded);
  Texture upload(const SDL_Surface& surface);

  SDL_Renderer& renderer_;
  const BakedAssets& assets_;
  Log& log_;
  bool large_ = false;
  std::map<const Sprite*, std::vector<Texture>> sprites_;  // largest first
  std::map<std::string, Texture, std::less<>> lines_;
  Owned<TTF_Font, TTF_CloseFont> font_;
};

}  // namespace engine
