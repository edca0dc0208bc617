#pragma once

#include <span>

#include "engine/core/draw_list.h"
#include "engine/core/world.h"
#include "engine/host/textures.h"

namespace engine {

// Where the stage lies in a picture of some size: as large as fits, and centred.
struct StageFit {
  StageFit(int width, int height);

  Vec2 toPixels(Vec2 stage) const;
  Vec2 toStage(Vec2 pixels) const;

  float pixelsPerUnit;
  Vec2 centre;
  SDL_Rect area;
};

// Draws a world with an SDL renderer.
class Painter {
 public:
  Painter(SDL_Renderer& renderer, const BakedAssets& assets, Log& log)
      : renderer_(renderer), textures_(renderer, assets, log) {}

  void paint(const World& world);
  // After the GPU has lost its textures.
  void reset();

  // The picture that a quad is drawn with. Null if it cannot be loaded.
  SDL_Texture* textureOf(const Quad& quad);

 private:
  void resize(int width, int height);
  void loadSpritesOf(const World& world);
  void draw(std::span<const Quad> quads, SDL_BlendMode blend);
  void append(Quad quad, SDL_BlendMode blend);
  void flush();
  void drawMasked(std::span<const Quad> quads);
  void paintLayer(std::span<const Quad> quads, const SDL_Rect& area);
  void beginLayer(Texture& layer, const SDL_Rect& area);
  void copyLayer(SDL_Texture& layer, const SDL_Rect& area, SDL_BlendMode blend);

  SDL_Renderer& renderer_;
  Textures textures_;
  DrawList list_;
  SDL_Point size_{0, 0};
  StageFit fit_{1, 1};
  int sceneLoaded_ = -1;
  Texture layer_;
  Texture masks_;
  // What the layer was last painted from.
  std::vector<Quad> onLayer_;
  std::vector<Quad> cutFromLayer_;
  // Consecutive quads of one texture go to SDL together.
  std::vector<SDL_Vertex> batch_;
  SDL_Texture* batchTexture_ = nullptr;
  SDL_BlendMode batchBlend_ = SDL_BLENDMODE_NONE;
};

}  // namespace engine
