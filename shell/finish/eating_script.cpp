/*
 * Runs the scene where the finished cake is eaten. The opening resets the bite count and puts
 * stored designs back on the cake; the update brings in two buttons once the count is ten. That
 * count lives in the GameManager, where FinalScene1 raises it for each bite that lands on the
 * cake.
 */
#include "shell/finish/eating_script.h"

#include <algorithm>

#include "shell/scene_names.h"

namespace pindlebox {

void EatingScript::bind(Bindings& bindings) {
  bindings.field("popup", popup);
  bindings.method("eatagain", [this] { eatagain(); });
  bindings.method("Exit_btn", [this] { Exit_btn(); });
  bindings.method("No_btn", [this] { No_btn(); });
  bindings.method("Yes_btn", [this] { Yes_btn(); });
  for (const KitPart& part : eating_.parts) {
    bindings.method(part.picker, [this, &part] { dress(part); });
  }
}

Routine EatingScript::opening() {
  scaleTo("tap-to-eat", 1, 1);
  // The GameManager outlives the scene, so without this a replay would begin at the last visit's
  // count.
  game().count = 0;
  co_await seconds(2);
  for (Name picker : eating_.dressed) dress(partOf(picker));
}

const KitPart& EatingScript::partOf(Name picker) const {
  const auto part = std::ranges::find(eating_.parts, picker, &KitPart::picker);
  if (part == eating_.parts.end()) throw SceneError("no part is dressed by " + inQuotes(picker));
  return *part;
}

// A name may be left over from another visit, in which case its part is not on this cake.
void EatingScript::dress(const KitPart& part) {
  const auto& design = game().*part.stored;
  // Where picks pile up, the stored name is the newest one's.
  const Object* copy = nullptr;
  // The walk does not stop at a match, so among several copies of that name the last one visited
  // is dressed.
  world().root().visit([&](const Object& each) {
    if (each.name == part.copy) copy = &each;
  });
  if (!design || !copy) return;
  copy->get<SpriteRenderer>().sprite = &world().loadSprite(std::string(part.folder) + *design);
}

void EatingScript::update() {
  constexpr int kBites = 10;
  if (!main_helper.fires(game().count == kBites)) return;
  if (!eating_.finaleLine.empty()) debug(eating_.finaleLine);
  confetti();
  moveTo("Next_button", eating_.nextAt, 0.5f);
  moveTo("EatAgain", eating_.eatAgainAt, 0.5f);
}

void EatingScript::Next_btn() { leaveFor(kLevelSelectionScene); }

Routine EatingScript::Wait_Yes() {
  game().Scene_name = "selection";
  co_await seconds(0.2f);
  leaveFor(kLoadingScene);
}

void EatingScript::leaveFor(Name scene) {
  // The decoration scene kept the cake alive across loads, so it has to go here or it would turn
  // up in the next scene. eatagain does not come this way, and so keeps it.
  if (Object* cake = world().findObject(kFinalKit)) cake->destroy();
  loadScene(scene);
}

}  // namespace pindlebox
