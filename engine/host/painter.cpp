/*
 * Paints a world in the order of the quads in list_, after adapting to the output size and loading
 * the sprites of a newly loaded scene. Unmasked runs go straight to the screen, batched by texture
 * and blend mode. Masked runs are composed on an off-screen layer, which is reused while its quads
 * and masks stay the same. Positions are in stage units with y up until StageFit turns them into
 * pixels with y down.
 */
#include "engine/host/painter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/sprite_renderer.h"

namespace engine {
namespace {

constexpr SDL_Color kLetterbox{0x6a, 0x2c, 0x57, 255};

SDL_BlendMode blend(SDL_BlendFactor source, SDL_BlendFactor destination) {
  return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source,
                                    destination, SDL_BLENDOPERATION_ADD);
}

// All for premultiplied alpha.
const SDL_BlendMode kOver = blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
// Colour counts only where something is already drawn, and alpha stays as it was: with source
// alpha s and target alpha d it gives s*d + d*(1-s) = d.
const SDL_BlendMode kAtop = blend(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
// Draws no colour of its own: the target is multiplied by the source's alpha, so it survives where
// the source is opaque. kErase does the reverse.
const SDL_BlendMode kKeep = blend(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
const SDL_BlendMode kErase = blend(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);

// A coat belongs to the layer of the sprites that it lies on.
Masking layerOf(const Quad& quad) {
  return quad.masking == Masking::Coat ? Masking::Outside : quad.masking;
}

SDL_Color premultiply(Colour colour) {
  const Colour c = glm::clamp(colour, 0.0f, 1.0f);
  // Adding 0.5 rounds to the nearest byte: colour (1, 0.5, 0) at alpha 0.5 gives 128, 64, 0 and
  // alpha 128.
  const auto byte = [](float value) { return static_cast<Uint8>(value * 255 + 0.5f); };
  return {byte(c.r * c.a), byte(c.g * c.a), byte(c.b * c.a), byte(c.a)};
}

// Shrinks a quad about its centre to the proportions of a line of text.
void fitText(Quad& quad, SDL_Texture& line) {
  int width = 0, height = 0;
  SDL_QueryTexture(&line, nullptr, nullptr, &width, &height);
  auto& corners = quad.corners;
  const Vec2 centre = (corners[0] + corners[2]) / 2.0f;
  Vec2 across = (corners[1] - corners[0]) / 2.0f;
  Vec2 up = (corners[3] - corners[0]) / 2.0f;
  // Half the width that the text needs at the quad's full height. With half sides 2 and 1, a line
  // of 100x100 pixels needs 1, so the width is halved; one of 300x100 needs 3, so the height is
  // divided by 1.5 instead.
  const float needs = glm::length(up) * static_cast<float>(width) / static_cast<float>(height);
  const float share = needs / glm::length(across);
  share < 1 ? across *= share : up /= share;
  corners = {centre - across - up, centre + across - up, centre + across + up,
             centre - across + up};
}

}  // namespace

StageFit::StageFit(int width, int height) {
  const Vec2 size(width, height);
  pixelsPerUnit = std::min(size.x / kStage.size().x, size.y / kStage.size().y);
  centre = size / 2.0f;
  // The stage's top left is the smallest pixel corner because toPixels flips y. Taking twice the
  // rounded margin from the size keeps opposite margins equal.
  const glm::ivec2 corner(glm::round(toPixels({kStage.left, kStage.top})));
  area = {corner.x, corner.y, width - 2 * corner.x, height - 2 * corner.y};
}

Vec2 StageFit::toPixels(Vec2 stage) const { return centre + stage * Vec2(1, -1) * pixelsPerUnit; }
Vec2 StageFit::toStage(Vec2 pixels) const {
  return (pixels - centre) * Vec2(1, -1) / pixelsPerUnit;
}

void Painter::reset() {
  textures_.clear();
  // A size of zero makes the next paint call resize, which drops both layers and has the sprites
  // loaded again.
  size_ = {0, 0};
}

void Painter::resize(int width, int height) {
  size_ = {width, height};
  fit_ = StageFit(width, height);
  // The layers have the size of the output, so they are made anew on next use. Since
  // setPixelsPerUnit may clear the textures, sceneLoaded_ is also set back, to a value that makes
  // paint load the sprites again.
  layer_.reset();
  masks_.reset();
  textures_.setPixelsPerUnit(fit_.pixelsPerUnit);
  sceneLoaded_ = -1;
}

// Everything that the scene may show, so that no prop's entrance stutters.
void Painter::loadSpritesOf(const World& world) {
  // Components expose pointers to their fields, so sprites are found without knowing the component
  // types. Single sprites and lists of them are both gathered.
  Bindings bindings;
  world.root().visit([&](const Object& object) {
    for (const auto& component : object.components()) component->expose(bindings);
  });
  std::set<const Sprite*> sprites;
  for (const auto& field : bindings.fields) {
    if (const auto* one = std::get_if<const Sprite**>(&field.slot)) sprites.insert(**one);
    if (const auto* many = std::get_if<std::vector<const Sprite*>*>(&field.slot)) {
      sprites.insert((*many)->begin(), (*many)->end());
    }
  }
  // Fields with no sprite set hold null, which must not reach keepOnly, as that looks into what
  // the pointers point to.
  sprites.erase(nullptr);
  textures_.keepOnly(sprites);
  sceneLoaded_ = world.scenesLoaded();
}

void Painter::paint(const World& world) {
  SDL_Point size;
  SDL_GetRendererOutputSize(&renderer_, &size.x, &size.y);
  if (size.x != size_.x || size.y != size_.y) resize(size.x, size.y);
  if (sceneLoaded_ != world.scenesLoaded()) loadSpritesOf(world);
  list_.collect(world.root());

  SDL_SetRenderDrawColor(&renderer_, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
  SDL_RenderClear(&renderer_);
  SDL_RenderSetClipRect(&renderer_, &fit_.area);
  // Cuts the list into runs of one layer kind. Only neighbours are joined, so the painting order
  // holds.
  for (auto first = list_.quads.cbegin(); first != list_.quads.cend();) {
    const Masking layer = layerOf(*first);
    const auto end = std::find_if(first, list_.quads.cend(),
                                  [&](const Quad& quad) { return layerOf(quad) != layer; });
    layer == Masking::None ? draw({first, end}, kOver) : drawMasked({first, end});
    first = end;
  }
}

void Painter::draw(std::span<const Quad> quads, SDL_BlendMode mode) {
  // Coats keep kAtop whatever mode is asked for. The flush at the end leaves no quads waiting when
  // the caller changes the render target.
  for (const Quad& quad : quads) append(quad, quad.masking == Masking::Coat ? kAtop : mode);
  flush();
}

SDL_Texture* Painter::textureOf(const Quad& quad) {
  if (!quad.sprite) return textures_.of(quad.text);
  // Judged by the less squeezed side, so that a turning door does not blur.
  const Vec2 own = quad.sprite->box.size();
  // A door 2 wide and 1 high, turned until it looks 0.2 wide, has ratios 0.1 and 1. The 1 wins, so
  // the picture is chosen as for the full width of 2.
  const float scale = std::max(glm::distance(quad.corners[0], quad.corners[1]) / own.x,
                               glm::distance(quad.corners[0], quad.corners[3]) / own.y);
  return textures_.of(*quad.sprite, own.x * scale * fit_.pixelsPerUnit);
}

void Painter::append(Quad quad, SDL_BlendMode mode) {
  SDL_Texture* texture = textureOf(quad);
  if (!texture) return;
  if (!quad.sprite) fitText(quad, *texture);
  // Waiting vertices must go out before the blend mode changes, because SDL keeps that mode on the
  // texture.
  if (texture != batchTexture_ || mode != batchBlend_) {
    flush();
    batchTexture_ = texture;
    batchBlend_ = mode;
    SDL_SetTextureBlendMode(texture, mode);
  }
  // Corners run from bottom left anticlockwise, while v grows downwards in the picture, hence 1 at
  // the bottom. A fill of 0.5 takes only the left half of the picture.
  const std::array<SDL_FPoint, 4> uv{{{0, 1}, {quad.fill, 1}, {quad.fill, 0}, {0, 0}}};
  const SDL_Color colour = premultiply(quad.colour);
  for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
    const Vec2 at = fit_.toPixels(quad.corners[corner]);
    batch_.push_back({{at.x, at.y}, colour, uv[corner]});
  }
}

void Painter::flush() {
  if (!batch_.empty()) {
    SDL_RenderGeometry(&renderer_, batchTexture_, batch_.data(), static_cast<int>(batch_.size()),
                       nullptr, 0);
  }
  batch_.clear();
  // Forgetting the texture makes the next append set the blend mode again, and keeps no pointer to
  // a texture that may be freed before the next frame.
  batchTexture_ = nullptr;
}

// The sprites go onto a layer of their own, the masks are cut out of it (or all else is), and the
// rest goes to the screen. Only the pixels that the sprites cover are touched.
void Painter::drawMasked(std::span<const Quad> quads) {
  Rect bounds = quads.front().bounds();
  for (const Quad& quad : quads) {
    // A coat shows only where sprites are, so it need not widen the bounds.
    if (quad.masking == Masking::Coat) continue;
    for (const Vec2 corner : quad.corners) bounds = bounds.including(corner);
  }
  const bool inside = layerOf(quads.front()) == Masking::Inside;
  const auto reaches = [&](const Quad& mask) { return mask.bounds().overlaps(bounds); };
  // With no mask in reach, sprites shown only inside masks vanish and others can be drawn
  // directly. Coats still need the layer: on the screen, kAtop would take the backdrop's alpha for
  // that of the sprites.
  if (std::ranges::none_of(list_.masks, reaches)) {
    if (inside) return;
    if (!std::ranges::count(quads, Masking::Coat, &Quad::masking)) return draw(quads, kOver);
  }

  // Rounding outwards keeps pixels that are covered only in part.
  const glm::ivec2 from(glm::floor(fit_.toPixels({bounds.left, bounds.top})));
  const glm::ivec2 to(glm::ceil(fit_.toPixels({bounds.right, bounds.bottom})));
  const SDL_Rect covered{from.x, from.y, to.x - from.x, to.y - from.y};
  SDL_Rect area;
  if (!SDL_IntersectRect(&covered, &fit_.area, &area)) return;

  // A bitten cake stands still for seconds on end, and its layer with it.
  const auto same = [](const Quad& a, const Quad& b) {
    // Quads of text have no sprite and never count as the same, so a layer with text is painted
    // afresh.
    return a.sprite && a.sprite == b.sprite && a.corners == b.corners && a.colour == b.colour &&
           a.fill == b.fill && a.masking == b.masking;
  };
  if (!layer_ || !std::ranges::equal(quads, onLayer_, same) ||
      !std::ranges::equal(list_.masks, cutFromLayer_, same)) {
    paintLayer(quads, area);
  }
  copyLayer(*layer_, area, kOver);
}

void Painter::paintLayer(std::span<const Quad> quads, const SDL_Rect& area) {
  const bool inside = layerOf(quads.front()) == Masking::Inside;
  if (inside) {
    // The masks are first united on a texture of their own. Applied one by one, kKeep would leave
    // only what lies under all of them, and would not touch pixels outside a mask's quad.
    beginLayer(masks_, area);
    draw(list_.masks, kOver);
  }
  beginLayer(layer_, area);
  draw(quads, kOver);
  inside ? copyLayer(*masks_, area, kKeep) : draw(list_.masks, kErase);
  SDL_SetRenderTarget(&renderer_, nullptr);
  SDL_RenderSetClipRect(&renderer_, &fit_.area);

  // Copies are needed, since the span points into list_, which is collected again for the next
  // picture.
  onLayer_.assign(quads.begin(), quads.end());
  cutFromLayer_ = list_.masks;
}

void Painter::beginLayer(Texture& layer, const SDL_Rect& area) {
  if (!layer) {
    layer.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                  size_.x, size_.y));
    if (!layer) throwSdlError("Cannot make a layer for masks");
  }
  SDL_SetRenderTarget(&renderer_, layer.get());
  SDL_RenderSetClipRect(&renderer_, &area);
  // With blending off, the fill replaces old pixels by transparent ones. Those outside the area
  // stay, but copyLayer is given the same area and does not read them.
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
  SDL_RenderFillRect(&renderer_, &area);
}

void Painter::copyLayer(SDL_Texture& layer, const SDL_Rect& area, SDL_BlendMode mode) {
  SDL_SetTextureBlendMode(&layer, mode);
  SDL_RenderCopy(&renderer_, &layer, &area, &area);
}

}  // namespace engine
