#pragma once

#include "engine/core/component.h"
#include "engine/core/ease.h"

namespace engine {

// A tween set up in a scene file, most often a loop. Scripts play and pause it by its id.
class Animation : public Component {
 public:
  enum class Loop { Yoyo, Restart, None };

  std::string id;
  Vec2 by{0};    // added to the position, so that a script can still move the object
  Vec3 turn{0};  // degrees, from the rotation that it has when first played
  std::optional<Vec2> scale;
  std::optional<float> fade;
  float time = 1;
  float delay = 0;
  float rest = 0;  // spent at each end of the way
  Ease ease = Ease::InOutSine;
  Loop loop = Loop::Yoyo;
  bool paused = false;
  bool whileShown = false;  // waits at its beginning while the object's sprite is hidden

  void expose(Bindings& bindings) override;
  void check() override;

  // Plays or pauses every animation with this id; a SceneError if there is none.
  static void setPaused(World& world, std::string_view id, bool paused);

 private:
  struct Start {
    Quat rotation;
    Vec3 scale;
    float alpha;
  };

  void animate() override;
  float progress() const;

  std::optional<Start> start_;
  Vec2 offset_{0};
  long step_ = 0;
};

}  // namespace engine
