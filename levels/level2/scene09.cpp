// The candy sheet is dusted with glitter, and its three pieces cover the cake.
#include "levels/level2/level2.h"
#include "shell/drag_handler.h"
#include "shell/step_script.h"

namespace pindlebox::level2 {
namespace {

// Takes the scene through two brush strokes and then three drags that can come in any order.
// L2_scene9_Drag watches the held object and, when it reaches its goal, drops it and calls a
// public method of L2_scene9. That method makes the visible change and runs a routine which brings
// in the next props. The pieces are offered together, so they are counted, and update() starts the
// ending when the count reaches the size of kPieces.
struct Piece {
  Name name;
  Name outline;
  Name onCake;
  Vec2 to;
  std::optional<float> turn;
};

// The order is shared with kSteps in the drag handler: entry 1 is pece-2 and goes with pece_drag2,
// entry 2 is pece-1 and goes with pece_drag1.
constexpr std::array kPieces{
    Piece{"pece", "kit-mirror", "kit-door", {-6.45f, 4.17f}, -181.67f},
    Piece{"pece-2", "cake-side_rect", "cake-side", {-1.26f, 2.65f}, {}},
    Piece{"pece-1", "left-side-cake_rect", "left-side-cake", {-1.26f, 2.65f}, {}},
};

constexpr Rub kDusting{
    .target = "mixture final", .reveal = {"pece-1", "pece-2", "pece"}, .cover = "mixture final"};

// Declared early because the script names it as a template argument, while the handler itself
// needs the complete script class.
class L2_scene9_Drag;

class L2_scene9 : public StepScript {
 public:
  L2_scene9() : StepScript({.next = "TRB_L2_scene10"}) {}

  void Brush_Drag() {
    moveTo("blesh-on", {0.3f, -0.11f}, 0.5f);
    hide("blesh-on");
    show("brush-after");
    run(Brush_wait());
  }
  void Brush_Drag2() {
    moveTo("brush-after", {7.48f, 0.75f}, 0.5f);
    run(Brush_wait1());
  }
  void pece_drag() { place(kPieces[0]); }
  void pece_drag2() { place(kPieces[1]); }
  void pece_drag1() { place(kPieces[2]); }

 private:
  void place(const Piece& piece) {
    moveTo(piece.name, piece.to, 0.5f);
    // An empty turn leaves the piece's rotation as it is; of the three, "pece" alone has one.
    if (piece.turn) turnTo(piece.name, *piece.turn, 0.5f);
    hide(piece.name);
    scaleTo(piece.onCake, 1, 1);
    win_sound_play();
    playParticles("particles (1)");
    ++count;
  }

  Routine opening() override {
    co_await bringIn<L2_scene9_Drag>(
        {.item = "blesh-on", .to = {-2.21f, 1.36f}, .hint = "hand", .wait = 0.7f});
  }

  Routine Brush_wait() {
    co_await seconds(1);
    moveTo("brush-after", {1.48f, 2.23f}, 0.5f);
    co_await seconds(0.8f);
    moveTo("pestal-front", {5.54f, -1.23f}, 0.5f);
    co_await seconds(0.8f);
    moveTo("try", {0.03f, -2.38f}, 0.5f);
    co_await seconds(0.5f);
    // The second brush is offered last, after the mortar and the tray have had their time to move.
    offer<L2_scene9_Drag>("brush-after", "hand1");
  }

  Routine Brush_wait1() {
    win_sound_play();
    playParticles("particles");
    co_await seconds(1);
    moveTo("try (1)", {0, 0}, 0.5f);
    moveTo("cake", {-0.2f, 0.25f}, 0.5f);
    co_await seconds(0.5f);
    show("hand2");
    for (const Piece& piece : kPieces) offer<L2_scene9_Drag>(piece.name);
  }

  void update() override {
    // count stays at 3 in later updates, so the Once keeps the ending from being run again.
    if (main_helper.fires(count == kPieces.size())) run(Finsih_wait());
  }

  Routine Finsih_wait() {
    moveTo("try", {6.45f, -2.38f}, 0.5f);
    co_await seconds(0.7f);
    co_await finale({.wait = 0.7f, .to = Vec2{2.53f, 3.06f}, .time = 0.5f});
  }

  std::size_t count = 0;  // pieces placed
  Once main_helper;
};

class L2_scene9_Drag : public DragHandler<L2_scene9> {
  void pressed() override {
    if (is("blesh-on")) hide("hand");
    if (is("brush-after")) hide("hand1");
    // Pressing a piece shows its own outline, the one that dragged() tests it against.
    for (const Piece& piece : kPieces) {
      if (!is(piece.name)) continue;
      hide("hand2");
      show(piece.outline);
    }
  }

  void dragged() override {
    if (is("blesh-on") && inside("pestal-front_rect")) drop().Brush_Drag();
    if (is("brush-after") && rub(kDusting)) drop().Brush_Drag2();
    using Step = void (L2_scene9::*)();
    // Must keep the order and length of kPieces. A piece added there without a step here would
    // leave a null member pointer at the end.
    constexpr std::array<Step, kPieces.size()> kSteps{&L2_scene9::pece_drag, &L2_scene9::pece_drag2,
                                                      &L2_scene9::pece_drag1};
    for (std::size_t i = 0; i < kPieces.size(); ++i) {
      if (is(kPieces[i].name) && inside(kPieces[i].outline)) (drop().*kSteps[i])();
    }
  }
};

}  // namespace

void addScene9(ComponentTypes& types) {
  types.add<L2_scene9>("L2_scene9");
  types.add<L2_scene9_Drag>("L2_scene9_Drag");
}

}  // namespace pindlebox::level2
