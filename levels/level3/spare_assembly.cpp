// A shorter assembly of the vanity case: no cutting, no hints, and no way on. No cake uses it.
#include "levels/level3/kit_assembly.h"
#include "levels/level3/level3.h"
#include "shell/drag_handler.h"

namespace pindlebox::level3 {
namespace {

constexpr Finale kEnding{
    .wait = 0.7f, .to = Vec2{2.53f, 3.19f}, .time = 0.5f, .ease = Ease::Linear, .button = "next"};

// Declared early because opening() names the handler as a template argument, while the handler's
// own base needs the script.
class Level3_scene3_darg;

class Level3_scene3 : public KitAssembly {
 public:
  Level3_scene3() : KitAssembly({}, kEnding) {}

 private:
  Routine opening() override {
    // Each wait equals the length of the move before it, so the bar sets off once the kit has
    // landed, and the icons are offered after one second in all.
    moveTo("kit", {-0.39f, -0.58f}, 0.5f, Ease::OutBounce);
    co_await seconds(0.5f);
    moveTo("icon-bar", {-0.02f, -3.57f}, 0.5f, Ease::OutBounce);
    co_await seconds(0.5f);
    offerIcons<Level3_scene3_darg>();
  }
};

class Level3_scene3_darg : public DragHandler<Level3_scene3> {
 public:
  // Turns off the pick-up and put-down sounds that Draggable would otherwise play.
  Level3_scene3_darg() { playsSounds = false; }

 private:
  void pressed() override {
    if (piece()) show(piece()->outline);
  }
  void dragged() override {
    // Tested on each drag event, not on release, so the piece is handed over while still held.
    if (piece() && inside(piece()->outline)) drop().kit_left_drag(*piece());
  }
  void released() override {
    if (piece()) hide(piece()->outline);
  }

  // Looked up by the object's name; if null, the gestures above do nothing.
  const KitAssembly::Piece* piece() const { return KitAssembly::pieceOf(name()); }
};

}  // namespace

void addSpareAssembly(ComponentTypes& types) {
  types.add<Level3_scene3>("Level3_scene3");
  types.add<Level3_scene3_darg>("Level3_scene3_darg");
}

}  // namespace pindlebox::level3
