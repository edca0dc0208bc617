#pragma once

#include "shell/script.h"

namespace pindlebox {

enum class SelectEffect {
  rotateInLoop,
  scalePingPong,
  shakePositionInLoop,
  shakeScaleInLoop,
  shakeRotationInLoop,
  moveRightInLoop,
  moveLeftInLoop,
  jumpInLoop,
};

enum class easeType {
  linear,
  easeInElastic,
  easeOutElastic,
  easeInOutElastic,
  easeInBack,
  easeOutBack,
  easeInOutBack,
  easeInBounce,
  easeOutBounce,
  easeInOutBounce,
};

enum class loopType { loop, none, pingPong };

// Ready-made actions for a scene's buttons, and operations that act on a named object after a
// delay.
class Helper : public Script {
 public:
  // The first one that is still alive, or null.
  static Helper* Instance(World& world);

  // Unless the scene file gives them, those of the settings.
  std::string RateLink;
  std::string PolicyLink;
  std::string MoreGameLink;

  void CallBackPolicyLink() { open(PolicyLink); }
  void CallBackMoreLink() { open(MoreGameLink); }
  void CallBackRateLink() { open(RateLink); }
  void IndicationOn(Name name) { object(name).localScale = {1, 1, 0}; }
  void IndicationOff(Name name) { object(name).localScale = {0, 0, 0}; }

  void PlaySound(std::string s_name, float s_time);
  void StopSound(std::string s_name, float s_time);
  void PlayParticle(std::string p_name, float p_time);
  void StopParticle(std::string p_name, float p_time);
  // A sprite is the only mesh that this engine draws.
  void SetMeshRenderer(Name g_name, bool flag) { setShown(g_name, flag); }
  void SetScale(Name g_name, float scaleX, float scaleY, float time, float setDelay);
  void MoveObjectX(Name name, float posX, float time, float delay);
  void MoveObjectY(Name name, float posY, float time, float delay);
  void MoveObject(Name name, float posX, float posY, float time, float delay);
  void SetSortingOrder(std::string s_name, int SortingOrder, float s_time);
  void AddScaleBtn(std::string name, float time);
  void AddDrag(std::string name, float time);
  void SetAlphaColor(std::string name, float time, float alpha);
  void SetParticlePosition(Name ObjectName, Name TargetObjectName);
  void enable_disable_collider(std::string name, bool flag, float time);
  void enable_disable_objects(ObjectRef go, bool flag, float time);

  // These have no effect.
  void RotateFun(Name /*f_name*/, bool /*isLocal*/, easeType, loopType, float /*degrees*/,
                 float /*time*/) {}
  void RotateFun(Name /*f_name*/, bool /*isLocal*/, easeType, loopType, Vec3 /*degrees*/,
                 float /*time*/) {}
  void RotateFun(Name /*f_name*/, bool /*isLocal*/, easeType, loopType, Vec3 /*degrees*/,
                 float /*time*/, float /*delay*/) {}

  void expose(Bindings& bindings) override;

 private:
  void awake() override;
  void open(const std::string& link);
  void later(float delay, std::function<void()> action) { run(after(delay, std::move(action))); }
  static Routine after(float delay, std::function<void()> action);
};

}  // namespace pindlebox
