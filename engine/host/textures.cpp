/*
 * Loads sprites and renders text into GPU textures, and picks the one that suits the size on
 * screen. Decoding to premultiplied surfaces needs no renderer, so keepOnly spreads it over
 * threads, while uploads stay on the calling thread. Sprites that were not loaded ahead are
 * decoded on first use. Failures are remembered as empty entries, so they are logged once until
 * the cache is cleared.
 */
#include "engine/host/textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kSizes = 3;
constexpr int kFontPixels = 64;
// A smaller size serves as long as it is stretched by no more than this.
constexpr float kStretch = 1.06f;

Uint8* pixelAt(const SDL_Surface& surface, int x, int y) {
  return static_cast<Uint8*>(surface.pixels) + y * surface.pitch + x * 4;
}

Surface premultiplied(Surface surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion reads the old surface before reset frees it. If it fails the surface becomes
    // null, which the loop below checks for.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  for (int y = 0; surface && y < surface->h; ++y) {
    Uint8* pixel = pixelAt(*surface, 0, y);
    for (const Uint8* end = pixel + surface->w * 4; pixel != end; pixel += 4) {
      if (pixel[3] == 255) continue;
      // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. Opaque pixels
      // would not change and are skipped.
      for (int c = 0; c < 3; ++c) pixel[c] = static_cast<Uint8>((pixel[c] * pixel[3] + 127) / 255);
    }
  }
  return surface;
}

Surface halved(const SDL_Surface& from) {
  // Rounding up keeps at least one pixel: 5 becomes 3, and 1 stays 1.
  Surface half(SDL_CreateRGBSurfaceWithFormat(0, (from.w + 1) / 2, (from.h + 1) / 2, 32,
                                              SDL_PIXELFORMAT_RGBA32));
  // At exactly a half, bilinear filtering is the mean of four pixels.
  if (half) SDL_SoftStretchLinear(const_cast<SDL_Surface*>(&from), nullptr, half.get(), nullptr);
  return half;
}

int halvingsFor(float sourcePixels, float screenPixels) {
  // A picture of 400 pixels shown at 210 gives 400 * 1.06 / 210 = 2.02, so one halving: 200
  // pixels, stretched by 1.05. Shown at 220 it gives 1.93, and the full size is used.
  const float ratio = sourcePixels * kStretch / std::max(screenPixels, 1.0f);
  return std::max(0, static_cast<int>(std::floor(std::log2(ratio))));
}

}  // namespace

Textures::Textures(SDL_Renderer& renderer, const BakedAssets& assets, Log& log)
    : renderer_(renderer), assets_(assets), log_(log) {
  // SDL looks at the processor on first need, without a lock. Left to the decoding threads, that
  // now and then ends in "no SSE2", after which no mono sound can be loaded.
  SDL_HasSSE2();
  IMG_Init(IMG_INIT_PNG);
  TTF_Init();
}

Textures::~Textures() {
  // The font must be closed while SDL_ttf is still running; as a member it would otherwise outlive
  // TTF_Quit.
  font_.reset();
  TTF_Quit();
}

void Textures::setPixelsPerUnit(float pixels) {
  const bool large = pixels > BakedAssets::kNormalDensity * kStretch;
  // The cache is dropped only when the choice flips. The border lies at 120 * 1.06 = 127.2 pixels
  // to a unit, so resizing on one side of it costs nothing here.
  if (std::exchange(large_, large) != large) clear();
}

void Textures::clear() {
  sprites_.clear();
  lines_.clear();
}

// Runs on several threads at once, so it must change no member and leave the renderer alone.
Textures::Decoded Textures::decode(const Sprite& sprite) const {
  Decoded decoded;
  Surface size = premultiplied(Surface(IMG_Load(assets_.fileOf(sprite, large_).c_str())));
  // SDL keeps errors per thread, so the text is taken here, where the load failed, and travels
  // with the result.
  if (!size) decoded.failure = IMG_GetError();
  // Scenery is never drawn small, and its smaller sizes would be the dearest.
  const std::size_t sizes = sprite.box.size().x > kStage.size().x ? 1 : kSizes;
  // Moving size out leaves it null, so the loop ends once enough sizes exist or a halving fails.
  while (size) {
    decoded.sizes.push_back(std::move(size));
    if (decoded.sizes.size() < sizes) size = halved(*decoded.sizes.back());
  }
  return decoded;
}

Texture Textures::upload(const SDL_Surface& surface) {
  Texture texture(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    surface.w, surface.h));
  SDL_UpdateTexture(texture.get(), nullptr, surface.pixels, surface.pitch);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

void Textures::upload(const Sprite& sprite, const Decoded& decoded) {
  if (decoded.sizes.empty()) log_.error("Cannot load " + sprite.id + ": " + decoded.failure);
  // The entry is made even if nothing was decoded, so that of returns null without trying again.
  auto& textures = sprites_[&sprite];
  for (const Surface& size : decoded.sizes) textures.push_back(upload(*size));
}

void Textures::keepOnly(const std::set<const Sprite*>& sprites) {
  lines_.clear();
  std::erase_if(sprites_, [&](const auto& loaded) { return !sprites.contains(loaded.first); });

  std::vector<const Sprite*> missing;
  std::ranges::copy_if(sprites, std::back_inserter(missing),
                       [&](const Sprite* sprite) { return !sprites_.contains(sprite); });
  // Largest area first, so that a big picture is not begun last and waited for alone.
  std::ranges::sort(missing, std::greater(), [](const Sprite* sprite) {
    return sprite->box.size().x * sprite->box.size().y;
  });

  // Only this thread may talk to the GPU; it takes each picture as soon as that is ready.
  std::vector<std::promise<Decoded>> decoded(missing.size());
  std::vector<std::future<Decoded>> ready;
  for (auto& each : decoded) ready.push_back(each.get_future());
  std::atomic<std::size_t> next = 0;
  // At least one worker, as hardware_concurrency may return 0. Declared after the promises and the
  // counter, the threads are joined before those are destroyed.
  std::vector<std::jthread> workers(std::clamp(std::thread::hardware_concurrency(), 1u, 6u));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      // The atomic counter gives each index to one worker only.
      for (std::size_t i; (i = next++) < missing.size();) decoded[i].set_value(decode(*missing[i]));
    });
  }
  for (std::size_t i = 0; i < missing.size(); ++i) upload(*missing[i], ready[i].get());
}

SDL_Texture* Textures::of(const Sprite& sprite, float pixelsWide) {
  if (!sprites_.contains(&sprite)) upload(sprite, decode(sprite));
  const auto& sizes = sprites_[&sprite];
  if (sizes.empty()) return nullptr;
  const float density = large_ ? BakedAssets::kLargeDensity : BakedAssets::kNormalDensity;
  const auto index =
      static_cast<std::size_t>(halvingsFor(sprite.box.size().x * density, pixelsWide));
  // Scenery has a single size, and a halving may have failed, so the index is held to what exists.
  return sizes[std::min(index, sizes.size() - 1)].get();
}

SDL_Texture* Textures::of(std::string_view text) {
  if (const auto found = lines_.find(text); found != lines_.end()) return found->second.get();
  if (!font_) font_.reset(TTF_OpenFont((assets_.folder / "label.ttf").c_str(), kFontPixels));
  const std::string line(text);
  const Surface surface = premultiplied(Surface(
      font_ ? TTF_RenderUTF8_Blended(font_.get(), line.c_str(), {255, 255, 255, 255}) : nullptr));
  if (!surface) log_.error("Cannot draw text: " + std::string(TTF_GetError()));
  return (lines_[line] = surface ? upload(*surface) : nullptr).get();
}

}  // namespace engine
