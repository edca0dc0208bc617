#include "shell/finish/decoration_script.h"

#include <algorithm>

namespace pindlebox {
namespace {

// Oldest first.
std::vector<Object*> picksIn(const Object& container) {
  std::vector<Object*> picks;
  for (const auto& child : container.children()) {
    if (!child->destroyed()) picks.push_back(child.get());
  }
  return picks;
}

}  // namespace

DecorationScript::DecorationScript(Decoration decoration)
    : StepScript({.next = decoration.eatingScene}), decoration_(decoration) {
  for (const KitPart& part : decoration.parts) slots_.push_back({.part = &part});
}

void DecorationScript::bind(Bindings& bindings) {
  for (Slot& slot : slots_) {
    bindings.field(slot.part->prefab, slot.prefab);
    bindings.field(slot.part->panel, slot.panel);
    bindings.method(slot.part->picker, [this, &slot] { pick(slot); });
  }
  bindings.field("next", next);
  bindings.field("back", back);
  bindings.method("Next", [this] { Next(); });
  bindings.method("Back", [this] { Back(); });
}

void DecorationScript::pick(Slot& slot) {
  const KitPart& part = *slot.part;
  const Sprite* design = world().selected->get<Image>().sprite;
  if (!design) throw SceneError(inQuotes(world().selected->name) + " shows no design");
  const Sprite& chosen = world().loadSprite(std::string(part.folder).append(design->name()));

  Object& copy = world().copy(*slot.prefab, world().pointer().position());
  setParent(copy, part.container);
  copy.get<SpriteRenderer>().sprite = &chosen;
  moveTo(copy, part.to, part.time, part.ease);
  if (part.scale) scaleTo(copy, *part.scale, 0.3f);
  if (part.order) setOrder(copy, *part.order);
  if (part.burstsAtOnce) burst();

  next->setActive(true);
  if (&slot != &slots_.front()) back->setActive(true);
  game().*part.stored = chosen.name();
  playSound(decoration_.pickSound);
  run(box_wait(&slot, copy));
}

Routine DecorationScript::box_wait(Slot* slot, ObjectRef copy) {
  const KitPart& part = *slot->part;
  ++slot->inFlight;
  co_await seconds(part.beforeBurst);
  // On the way out the pick is on the cake already, at its resting place, and is greeted all the
  // same.
  if (leaving_) {
    burst();
    co_return;
  }
  if (part.settlesAt) moveTo(*copy, *part.settlesAt, 0.3f);
  burst();
  if (part.settlingOrder) setOrder(*copy, *part.settlingOrder);
  co_await seconds(part.afterBurst);
  if (leaving_) co_return;
  if (part.lastOrder) setOrder(*copy, *part.lastOrder);

  // One pick goes, the oldest, whichever pick's step this is.
  if (const auto picks = picksIn(object(part.container)); picks.size() > 1)
    picks.front()->destroy();
  if (--slot->inFlight == 0 && (part.pilesUp || main_helper.fired())) gather(*slot);
}

void DecorationScript::burst() {
  playParticles(decoration_.burst);
  win_sound_play();
}

// Moves the part's newest pick, if it has one, onto the cake.
void DecorationScript::gather(Slot& slot) {
  const KitPart& part = *slot.part;
  const auto picks = picksIn(object(part.container));
  if (picks.empty()) return;
  Object& newest = *picks.back();
  for (Object* older : picks) {
    if (older != &newest) older->destroy();
  }
  if (slot.onCake && !part.pilesUp) slot.onCake->destroy();

  // Its tweens aim at places in the container, and would lead it astray under another parent.
  world().tweens().cancel(newest);
  newest.localPosition = Vec3(part.settlesAt.value_or(part.to), 0);
  if (part.scale) newest.localScale = {*part.scale, *part.scale, 0};
  if (const auto order = part.lastOrder ? part.lastOrder : part.settlingOrder) {
    setOrder(newest, *order);
  }
  setParent(newest, kFinalKit);
  slot.onCake = newest;
}

void DecorationScript::Next() {
  if (count == slots_.size()) return;
  if (count == 0 && !decoration_.firstLine.empty()) debug(decoration_.firstLine);
  if (++count == slots_.size()) return back->setActive(false);
  if (decoration_.logsPanel) debug(static_cast<int>(count));
  slots_[count - 1].panel->setActive(false);
  slots_[count].panel->setActive(true);
  if (decoration_.lastPanelHidesBack && count + 1 == slots_.size()) back->setActive(false);
}

void DecorationScript::Back() {
  if (count == 0 || count == slots_.size()) return;
  slots_[count].panel->setActive(false);
  slots_[--count].panel->setActive(true);
}

void DecorationScript::update() {
  if (!main_helper.fires(count == slots_.size())) return;
  if (!decoration_.doneLine.empty()) debug(decoration_.doneLine);
  // A pick that is still in the air joins the cake when it lands.
  for (Name container : decoration_.gathered) {
    Slot& slot = *std::ranges::find(slots_, container,
                                    [](const Slot& each) { return each.part->container; });
    if (slot.inFlight == 0) gather(slot);
  }
  run(Finsih_wait());
}

Routine DecorationScript::Finsih_wait() {
  co_await seconds(0.8f);
  confetti();
  co_await seconds(0.5f);
  reroute("Next_button", "Next_btn");
}

void DecorationScript::Next_btn() {
  leaving_ = true;
  run(Wait_Next());
}

// A second press gathers nothing more, and its load never comes: the first one ends the scene.
Routine DecorationScript::Wait_Next() {
  for (Slot& slot : slots_) gather(slot);
  object(kFinalKit).keepAcrossLoads();
  co_await seconds(0.2f);
  loadScene(decoration_.eatingScene);
}

}  // namespace pindlebox
