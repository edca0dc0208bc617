#include "shell/finish/bite_counter.h"

#include "engine/core/box_collider.h"
#include "shell/game_manager.h"

namespace pindlebox {

void FinalScene1::AddMask(float x, float y) {
  constexpr Rect kCake{.left = -2.22f, .right = 2.28f, .bottom = -2.41f, .top = 2.98f};
  scene_.debug("Rect Start");
  if (kCake.contains({x, y})) {
    scene_.world().copy(scene_.object("DepthMask"), {x, y});
    scene_.object("particles1").localPosition = {x, y, 0};
    scene_.playParticles("particles1");
    scene_.playSound("complete_sound");
    scene_.debug(++scene_.game().count);
    scene_.debug("In To The Rect Start");
  }
  scene_.debug("Rect End");
}

void EatScript1::awake() { owner().require<BoxCollider>(); }

void EatScript1::onPress() {
  const Vec2 offset = world().pointer().position();
  fsScript.AddMask(offset.x, offset.y);
  ActionDownEvent();
}

}  // namespace pindlebox
