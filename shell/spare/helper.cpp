/*
 * Offers link callbacks and named-object operations to a scene. Most delayed operations wrap their
 * work in a lambda and pass it to `later`, which runs `after`; the object is then looked up when
 * the delay ends, not at the call. The scale and move operations look it up at once and leave the
 * delay to the tween. One helper per world is reachable through `Instance`.
 */
#include "shell/spare/helper.h"

#include "engine/core/audio_source.h"
#include "shell/settings.h"
#include "shell/spare/small_components.h"

namespace pindlebox {

Helper* Helper::Instance(World& world) { return world.shared<Ref<Helper>>().get(); }

void Helper::expose(Bindings& bindings) {
  bindings.field("RateLink", RateLink);
  bindings.field("PolicyLink", PolicyLink);
  bindings.field("MoreGameLink", MoreGameLink);
  bindings.method("CallBackPolicyLink", [this] { CallBackPolicyLink(); });
  bindings.method("CallBackMoreLink", [this] { CallBackMoreLink(); });
  bindings.method("CallBackRateLink", [this] { CallBackRateLink(); });
  bindings.methodTakingText("IndicationOn", [this](const auto& name) { IndicationOn(name); });
  bindings.methodTakingText("IndicationOff", [this](const auto& name) { IndicationOff(name); });
}

// Links from the scene file win, and the settings fill only the empty ones. The first helper to
// wake becomes the instance and later ones leave it in place; if it dies, the next to wake takes
// over, not one already awake.
void Helper::awake() {
  if (RateLink.empty()) RateLink = rateLink(world());
  if (PolicyLink.empty()) PolicyLink = privacyLink(world());
  if (MoreGameLink.empty()) MoreGameLink = moreGamesLink(world());
  if (!Instance(world())) world().shared<Ref<Helper>>() = *this;
}

void Helper::open(const std::string& link) {
  debug("Opening " + link);
  world().openLink(link);
}

// The action comes by value, so it is kept in the routine's own frame during the wait. A reference
// could outlive the caller's lambda.
Routine Helper::after(float delay, std::function<void()> action) {
  co_await seconds(delay);
  action();
}

// The name is a string, not a `Name`, because a view could point at text that is gone when the
// delay ends. The same holds for the other calls that use `later`.
void Helper::PlaySound(std::string s_name, float s_time) {
  later(s_time, [this, s_name] {
    // Asked when the delay ends, so a sound that is playing by then is not started over.
    if (!object(s_name).get<AudioSource>().isPlaying()) playSound(s_name);
  });
}

void Helper::StopSound(std::string s_name, float s_time) {
  later(s_time, [this, s_name] { stopSound(s_name); });
}

void Helper::PlayParticle(std::string p_name, float p_time) {
  later(p_time, [this, p_name] { playParticles(p_name); });
}

void Helper::StopParticle(std::string p_name, float p_time) {
  later(p_time, [this, p_name] { stopParticles(p_name); });
}

void Helper::SetScale(Name g_name, float scaleX, float scaleY, float time, float setDelay) {
  scaleTo(g_name, {scaleX, scaleY}, time).delay(setDelay);
}

void Helper::MoveObjectX(Name name, float posX, float time, float delay) {
  world().tweens().moveAlong(object(name), Tweens::X, posX, time).ease(Ease::Linear).delay(delay);
}

void Helper::MoveObjectY(Name name, float posY, float time, float delay) {
  // `OutBack` runs a little past `posY` and then settles on it, while `MoveObjectX` goes evenly to
  // its end.
  world().tweens().moveAlong(object(name), Tweens::Y, posY, time).ease(Ease::OutBack).delay(delay);
}

void Helper::MoveObject(Name name, float posX, float posY, float time, float delay) {
  moveTo(name, {posX, posY}, time, Ease::Linear).delay(delay);
}

void Helper::SetSortingOrder(std::string s_name, int SortingOrder, float s_time) {
  later(s_time, [this, s_name, SortingOrder] { setOrder(s_name, SortingOrder); });
}

void Helper::AddScaleBtn(std::string name, float time) {
  later(time, [this, name] { object(name).add<ScaleBtnEffect>(); });
}

// By its registered name, since the handler belongs to the third cake.
void Helper::AddDrag(std::string name, float time) {
  later(time, [this, name] { world().addByName(object(name), "Drag"); });
}

// Here the delay comes before the value, while the other delayed calls take it last. Both are
// floats, so a swap would compile.
void Helper::SetAlphaColor(std::string name, float time, float alpha) {
  later(time, [this, name, alpha] { setAlpha(name, alpha); });
}

void Helper::SetParticlePosition(Name ObjectName, Name TargetObjectName) {
  // Acts at once and takes the whole position, depth included; later moves of the target are not
  // followed.
  object(ObjectName).setPosition(object(TargetObjectName).position());
}

void Helper::enable_disable_collider(std::string name, bool flag, float time) {
  later(time, [this, name, flag] { setColliderEnabled(name, flag); });
}

void Helper::enable_disable_objects(ObjectRef go, bool flag, float time) {
  // The reference is followed when the delay ends, so the object must still exist then.
  later(time, [go, flag] { go->setActive(flag); });
}

}  // namespace pindlebox
