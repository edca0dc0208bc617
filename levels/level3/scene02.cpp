// The sponge is cut twice, and dressed as a vanity case.
#include "levels/level3/kit_assembly.h"
#include "levels/level3/level3.h"
#include "shell/drag_handler.h"

namespace pindlebox::level3 {
namespace {

constexpr Rub kFirstCut{.target = "better", .reveal = "better"};
constexpr Rub kSecondCut{.target = "better-2", .reveal = {"better-2", "left-side", "right-side"}};
constexpr Vec2 kKnifeReady{-0.221f, 1.722f};

// Declared ahead because the two classes need each other: the scene offers this handler, and the
// handler calls the scene's steps.
class Butter_Drag;

// Cuts the sponge twice, then leaves the rest to `KitAssembly`, which counts the pieces and ends
// the scene. The routine after the first cut brings the second knife, and the one after the second
// cut brings the icons.
class Level3_scene2 : public KitAssembly {
 public:
  Level3_scene2() : KitAssembly({.tag = "L3_scene3"}, {.to = Vec2{2.58f, 3.17f}, .time = 0.5f}) {}

  void Kinfe() { run(kinfe_wait()); }
  void kinfe2() { run(kinfe_wait1()); }

 private:
  Routine opening() override {
    moveTo("bread-1", {0.12f, -1.1f}, 0.3f, Ease::OutBounce);
    co_await seconds(0.8f);
    co_await bringKnife("knife", Ease::OutBounce, 0.4f);
  }

  // Not a coroutine itself: it passes on the routine of `bringIn`, which the caller has to await.
  Routine bringKnife(Name knife, Ease ease, float wait) {
    return bringIn<Butter_Drag>({.item = knife,
                                 .to = kKnifeReady,
                                 .hint = "hand",
                                 .time = 0.3f,
                                 .wait = wait,
                                 .ease = ease});
  }

  Routine finishCut(Name knife) {
    moveTo(knife, {-0.38f, 5.65f}, 0.3f, Ease::Linear);
    playParticles("particles");
    co_await seconds(0.8f);
    playSound("sound");
    playParticles("particles");
    co_await seconds(0.8f);
  }

  Routine kinfe_wait() {
    co_await finishCut("knife");
    moveTo("bread-2", {0.12f, -0.42f}, 0.3f, Ease::OutBounce);
    co_await seconds(0.8f);
    co_await bringKnife("knife1", Ease::Linear, 0.2f);
  }

  Routine kinfe_wait1() {
    co_await finishCut("knife1");
    // Together with the pauses in `finishCut`, the icon bar comes 2.9 seconds after the second
    // cut.
    co_await seconds(1.3f);
    moveTo("icon-bar", {-0.06f, -3.12f}, 0.5f, Ease::Linear);
    co_await seconds(0.5f);
    show("hand1");
    co_await seconds(0.5f);
    offerIcons<Butter_Drag>();
  }
};

class Butter_Drag : public DragHandler<Level3_scene2> {
  void pressed() override {
    if (is({"knife", "knife1"})) hide("hand");
    if (!is("knife")) hide("hand1");
    if (const auto* piece = KitAssembly::pieceOf(name())) {
      show(piece->outline);
      setOrder(owner(), 12);
    }
  }

  void dragged() override {
    // The name is tested first, so `rub` is called only for the knife that this cut belongs to.
    if (is("knife") && rub(kFirstCut)) drop().Kinfe();
    if (is("knife1") && rub(kSecondCut)) drop().kinfe2();
    const auto* piece = KitAssembly::pieceOf(name());
    // `piece` is null for the knives, which have no outline to reach.
    if (piece && inside(piece->outline)) drop().kit_left_drag(*piece);
  }

  void released() override {
    if (is({"knife", "knife1"})) show("hand");
    if (const auto* piece = KitAssembly::pieceOf(name())) {
      // An icon that is let go loses its outline again, except `icon-kitinside`, whose outline
      // stays in view.
      setShown(piece->outline, is("icon-kitinside"));
      setOrder(owner(), 3);
    }
  }
};

}  // namespace

void addScene2(ComponentTypes& types) {
  types.add<Level3_scene2>("Level3_scene2");
  types.add<Butter_Drag>("Butter_Drag");
}

}  // namespace pindlebox::level3
