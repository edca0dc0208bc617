#include "ads/networks/advert_cards.h"

#include <algorithm>
#include <cmath>

#include "engine/core/box_collider.h"
#include "engine/core/button.h"
#include "engine/core/label.h"
#include "engine/core/sprite_renderer.h"

namespace TavrinoxStudio {
namespace {

using namespace engine;

// All parts of a card have one order: the tree sorts them, and a later card hides an earlier one.
struct Layer {
  int order;
  float z;
};
constexpr Layer kBannerLayer{300, -8};
constexpr Layer kFullScreenLayer{310, -9};

struct Design {
  const char* drawing;
  Vec2 size;
  Vec2 nameAt;
  Vec2 nameSize;
};
constexpr std::array kBanners{
    Design{"ads/banner", {5.34f, 0.84f}, {1.32f, 0}, {1.8f, 0.34f}},
    Design{"ads/banner-wide", {6.66f, 0.84f}, {1.32f, 0}, {1.8f, 0.34f}},
    Design{"ads/banner-large", {5, 4.16f}, {0, -1.33f}, {2.7f, 0.42f}},
};
constexpr Design kFullScreen{"ads/full-screen", {6.68f, 10}, {0, -3.3f}, {3.3f, 0.54f}};

constexpr float kSecondsToWatch = 3;
constexpr Vec2 kCupcakeAt{0, -0.85f};
constexpr Vec2 kCrossAt{2.35f, 4};
constexpr float kCrossScale = 1.35f;

Object& addPicture(Object& parent, const std::string& drawing, Vec2 at, Layer layer) {
  Object& picture = parent.addChild("advert-picture");
  picture.localPosition = Vec3(at, 0);
  auto& look = picture.add<SpriteRenderer>();
  look.sprite = &parent.world().assets().sprite(drawing);
  look.order = layer.order;
  return picture;
}

std::string inColour(const char* drawing, Brand brand) {
  return std::string(drawing) + '.' + std::string(brand.colour);
}

Object& makeCard(World& world, std::string name, const Design& design, Brand brand, Layer layer) {
  Object& card = world.create(std::move(name));
  card.tag = "overlay";
  card.localPosition.z = layer.z;
  addPicture(card, inColour(design.drawing, brand), {0, 0}, layer);
  card.add<BoxCollider>().size = design.size;

  Object& caption = card.addChild("advert-network");
  caption.localPosition = Vec3(design.nameAt, 0);
  auto& label = caption.add<Label>();
  label.text = brand.name;
  label.size = design.nameSize;
  label.order = layer.order;
  return card;
}

// Keeps the game paused until the last of several cards has gone.
struct OpenCards {
  int count = 0;
  bool pausedBefore = false;
};

// The game's tweens and waits stand still under it, so it counts its own steps.
class FullScreenCard : public Component {
 public:
  std::function<void(bool watched)> onClosed;

  void expose(Bindings& bindings) override {
    bindings.method("skip", [this] { close(/*watched=*/false); });
  }

 private:
  void onEnable() override {
    auto& open = world().shared<OpenCards>();
    if (open.count++ == 0) open.pausedBefore = std::exchange(world().paused, true);
  }

  void onDisable() override {
    auto& open = world().shared<OpenCards>();
    if (--open.count == 0) world().paused = open.pausedBefore;
  }

  void update() override {
    if (++steps_ >= stepsIn(kSecondsToWatch)) close(/*watched=*/true);
  }

  void close(bool watched) {
    setEnabled(false);
    owner().destroy();
    onClosed(watched);
  }

  int steps_ = 0;
};

}  // namespace

Object& showBannerCard(World& world, Brand brand, Rect place) {
  const auto stretch = [&](const Design& design) {
    const Vec2 scale = place.size() / design.size;
    return std::abs(std::log(scale.x / scale.y));
  };
  const Design& design = *std::ranges::min_element(kBanners, {}, stretch);
  Object& card = makeCard(world, "advert-banner", design, brand, kBannerLayer);
  card.localPosition += Vec3(place.centre(), 0);
  card.localScale = Vec3(place.size() / design.size, 1);
  card.keepAcrossLoads();
  return card;
}

void showFullScreenCard(World& world, Brand brand, std::function<void(bool)> onClosed) {
  Object& card = makeCard(world, "advert-card", kFullScreen, brand, kFullScreenLayer);
  // The card stands still: like the game's own buttons, its cross shows where it is and no more.
  addPicture(card, inColour("ads/cupcake", brand), kCupcakeAt, kFullScreenLayer);

  Object& cross = card.addChild("advert-cross");
  cross.localPosition = Vec3(kCrossAt, 0);
  cross.localScale = Vec3(kCrossScale);
  cross.add<BoxCollider>().size = Vec2(1.4f);
  addPicture(cross, "ui/cross", {0, 0}, kFullScreenLayer);
  auto& button = cross.add<Button>();
  button.target = card;
  button.method = "skip";
  button.sound = &world.assets().clip("button");

  // Last, so that a card left half made, which nothing would close, pauses nothing and goes with
  // its scene.
  card.keepAcrossLoads();
  auto& behaviour = card.add<FullScreenCard>();
  behaviour.onClosed = std::move(onClosed);
}

}  // namespace TavrinoxStudio
