// Four shapes to dress the lipsticks: balls of fondant are pressed flat, cut out and gathered.
#include "levels/level1/level1.h"
#include "shell/drag_handler.h"
#include "shell/step_script.h"

namespace pindlebox::level1 {
namespace {

// One colour, all the way from ball to cut-out.
struct Fondant {
  Name field;  // the scene file's name for the sheet that the shape is cut from
  Name hint;
  Name particles;

  Name ball;
  Name flattened;
  // Where the press must be brought for this ball. It is hidden once the ball is flat.
  Name ballTarget;
  Vec2 pressAbove;
  // Straight below pressAbove: for white, from 1.43 down to 0.99 at the same -2.37 across.
  Vec2 pressDown;

  Name kit;
  // Both the guide shown to the player and the area the knife has to rub, which uncovers the kit.
  Name outline;
  Vec2 knifeOnto;

  Name method;
  Vec2 liftedTo;
  Name angel;  // the off-cut
  Vec2 angelTo;
  // Where the shape is put at the end, whether or not it was ever lifted.
  Vec2 finalPlace;
};

// A colour is passed around as its index here, and the flags, the sheets, kWhiteOne and kYellowOne
// all use the same numbering. Reordering the rows means changing those constants, and changes the
// order of the cuts.
constexpr std::array kFondants{
    Fondant{.field = "white",
            .hint = "hand",
            .particles = "particles1",
            .ball = "blue",
            .flattened = "blue-1",
            .ballTarget = "White_rect",
            .pressAbove = {-2.37f, 1.43f},
            .pressDown = {-2.37f, 0.99f},
            .kit = "white-kit8",
            .outline = "white-kit_rect",
            .knifeOnto = {-2.23f, 0.72f},
            .method = "white_kit",
            .liftedTo = {-1.442f, 2.879f},
            .angel = "blue-angel",
            .angelTo = {-4.07f, 1.57f},
            .finalPlace = {-1.64f, 1.63f}},
    Fondant{.field = "pink",
            .hint = "hand1",
            .particles = "particles2",
            .ball = "pink",
            .flattened = "pink-1",
            .ballTarget = "pink_rect",
            .pressAbove = {2.19f, 1.78f},
            .pressDown = {2.19f, 1.3f},
            .kit = "pink-kit1",
            .outline = "pink-kit_rect",
            .knifeOnto = {2.07f, 1.02f},
            .method = "pink_kit",
            .liftedTo = {1.67f, 2.62f},
            .angel = "pink angel",
            .angelTo = {4.62f, 1.74f},
            .finalPlace = {1.55f, 1.32f}},
    Fondant{.field = "purple",
            .hint = "hand2",
            .particles = "particles3",
            .ball = "purple",
            .flattened = "purple-1",
            .ballTarget = "purple_rect",
            .pressAbove = {-2.55f, -1.29f},
            .pressDown = {-2.55f, -1.75f},
            .kit = "purple-kit1",
            .outline = "purple-kit_rect",
            .knifeOnto = {-2.54f, -1.89f},
            .method = "purple_kit",
            .liftedTo = {-1.55f, -0.034f},
            .angel = "purple-angel",
            .angelTo = {-4.15f, -0.97f},
            .finalPlace = {-1.62f, -0.65f}},
    Fondant{.field = "yellow",
            .hint = "hand3",
            .particles = "particles4",
            .ball = "yellow",
            .flattened = "yellow-1",
            .ballTarget = "yellow_rect",
            .pressAbove = {2.48f, -1.27f},
            .pressDown = {2.48f, -1.7f},
            .kit = "yellow-kit1",
            .outline = "yellow-kit_rect",
            .knifeOnto = {2.35f, -1.91f},
            .method = "yellow_kit",
            .liftedTo = {2.237f, 0.284f},
            .angel = "yellow-angel",
            .angelTo = {5.16f, -1.03f},
            .finalPlace = {1.84f, -0.41f}},
};

constexpr std::size_t kWhiteOne = 0;
constexpr std::size_t kYellowOne = 3;  // ends each stage, whatever has become of the other three
constexpr Vec2 kPressRest{-0.01f, 2.88f};
constexpr Vec2 kKnifeRest{-0.73f, 2.43f};

class L1_scene7_Drag;

// The balls are pressed in any order until yellow, which brings on the knife. The cuts go one by
// one in table order, and yellow's again closes the stage by switching on the shapes' buttons.
// Tapping yellow then gathers everything and ends the scene.
class L1_scene7 : public StepScript {
 public:
  L1_scene7() : StepScript({.next = "TRB_L1_scene8", .winSounds = 2}) {}

  void white_ballpress(std::size_t colour) {
    // Marked at the drop, before the press has come down, so that the same ball is not pressed
    // twice and a hint chosen in the meantime already counts it as done.
    p_helper.at(colour) = true;
    moveTo("press", kFondants[colour].pressAbove, 0.3f);
    run(Blueball_wait(colour));
  }
  void knife_drag(std::size_t colour) {
    k_helper.at(colour) = true;
    debug("jkddkcedked");
    moveTo("knife1", kFondants[colour].knifeOnto, 0.3f);
    run(knife_wait(colour));
  }
  // Moves the shape and its off-cut to fixed places, so tapping a shape again before the end
  // leaves it where it is.
  void white_kit(std::size_t colour) {
    const Fondant& fondant = kFondants[colour];
    if (colour == kWhiteOne) hide("hand3 (1)");
    moveTo(fondant.kit, fondant.liftedTo, 0.3f);
    moveTo(fondant.angel, fondant.angelTo, 0.3f);
    // The star ends the scene once, though its button stays on until the shapes are placed.
    if (colour == kYellowOne && finished.fires(true)) run(finsih_wait());
  }

  std::array<bool, kFondants.size()> p_helper{};  // pressed
  std::array<bool, kFondants.size()> k_helper{};  // cut

 private:
  void bind(Bindings& bindings) override {
    for (std::size_t colour = 0; colour < kFondants.size(); ++colour) {
      // Ties the sheet's slot to the field name in the table. offerCut() goes through these
      // references, so each needs an object by the time its colour is cut.
      bindings.field(kFondants[colour].field, sheets[colour]);
      // The index is captured by value, because the loop variable is gone when the tap comes.
      bindings.method(kFondants[colour].method, [this, colour] { white_kit(colour); });
    }
    bindings.field("kp_helper", kp_helper);
    bindings.field("kpur_helper", kpur_helper);
    bindings.field("ky_helper", ky_helper);
  }

  Routine opening() override {
    moveTo("press", kPressRest, 0.3f);
    offer<L1_scene7_Drag>("press", "hand");
    co_return;
  }

  void update() override {
    if (!main_helper1.fires(kp_helper && kpur_helper && ky_helper)) return;
    debug("kfhjdfhjsd");
    moveTo("knife1", {4.31f, 2.28f}, 0.3f);
  }

  // The press takes 0.3 to get above the ball and is sent down at 0.5. The ball is exchanged for
  // its flat shape as the press starts down, and the target goes when it is sent back up.
  Routine Blueball_wait(std::size_t colour) {
    const Fondant& fondant = kFondants[colour];
    co_await seconds(0.5f);
    moveTo("press", fondant.pressDown, 0.3f);
    show(fondant.flattened);
    hide(fondant.ball);
    win_sound_play();
    playParticles(fondant.particles);
    co_await seconds(colour == kYellowOne ? 0.1f : 0.5f);
    moveTo("press", kPressRest, 0.3f);
    hide(fondant.ballTarget);
    if (colour == kYellowOne) {
      co_await bringKnife();
    } else {
      co_await seconds(0.5f);
      // The count is only logged. Yellow takes the other branch and does not add to it.
      debug(++counter);
      // The hand points on to the next ball along, which may have been pressed already.
      const bool nextIsFlat = p_helper[colour + 1];
      offer<L1_scene7_Drag>("press", nextIsFlat ? "" : kFondants[colour + 1].hint);
    }
  }

  // Each pause of 0.7 is longer than the 0.3 move before it, so the press is gone before the knife
  // comes in, and the knife is at rest before it is offered.
  Routine bringKnife() {
    co_await seconds(0.7f);
    moveTo("press", {4.65f, -0.11f}, 0.3f);
    co_await seconds(0.7f);
    moveTo("knife1", kKnifeRest, 0.3f);
    co_await seconds(0.7f);
    offerCut(kWhiteOne);
  }

  // Puts one colour up for cutting: the sheet and its outline come on as the flattened ball goes.
  // Called for white by bringKnife() and for each later colour by the cut before it.
  void offerCut(std::size_t colour) {
    const Fondant& fondant = kFondants[colour];
    offer<L1_scene7_Drag>("knife1", fondant.hint);
    show(fondant.outline);
    sheets[colour]->setActive(true);
    hide(fondant.flattened);
  }

  Routine knife_wait(std::size_t colour) {
    debug("jk");
    co_await seconds(0.3f);
    hide(kFondants[colour].outline);
    win_sound_play();
    playParticles(kFondants[colour].particles);
    co_await seconds(0.3f);
    moveTo("knife1", kKnifeRest, 0.3f);
    co_await seconds(0.5f);
    if (colour != kYellowOne) {
      // Yellow does not come this way, so there is a next colour to offer.
      offerCut(colour + 1);
      co_return;
    }
    moveTo("knife1", {4.35f, -0.11f}, 0.3f);
    co_await seconds(0.2f);
    show("hand3 (1)");
    // The buttons wait for the last cut, so no shape can be lifted while the knife is still at
    // work. After that they may be tapped in any order.
    for (const Fondant& fondant : kFondants) enableButton(fondant.kit);
  }

  Routine finsih_wait() {
    // Gives the 0.3 lift of the yellow shape time to finish before the shapes are gathered.
    co_await seconds(1);
    for (const Fondant& fondant : kFondants) {
      moveTo(fondant.kit, fondant.finalPlace, 0.3f);
      // With the button off, a late tap cannot send the shape back to its lifted place while the
      // finale is coming.
      disableButton(fondant.kit);
    }
    // The star may have been tapped first: the flower's hand must not point at a switched-off
    // shape.
    hide("hand3 (1)");
    co_await seconds(1);
    co_await finale({});
  }

  std::array<ObjectRef, kFondants.size()> sheets;
  int counter = 0;  // balls pressed
  // A scene file that sets all three sends the knife away from the start.
  bool kp_helper = false;
  bool kpur_helper = false;
  bool ky_helper = false;
  Once main_helper1;
  Once finished;
};

class L1_scene7_Drag : public DragHandler<L1_scene7> {
  // The same four hands serve the press and the knife, so whichever is picked up clears them all.
  void pressed() override { hide({"hand", "hand1", "hand2", "hand3"}); }

  void dragged() override {
    if (is("knife1") && !script().k_helper[kWhiteOne]) debug("ansbws");
    for (std::size_t colour = 0; colour < kFondants.size(); ++colour) {
      const Fondant& fondant = kFondants[colour];
      if (is("press") && !script().p_helper[colour] && inside(fondant.ballTarget)) {
        drop().white_ballpress(colour);
      }
      // rub() comes last because it uncovers the kit as it works. The tests before it keep it from
      // running for the press or for a colour already cut.
      if (is("knife1") && !script().k_helper[colour] &&
          rub({.target = fondant.outline, .reveal = fondant.kit})) {
        drop().knife_drag(colour);
      }
    }
  }
};

}  // namespace

void addScene7(ComponentTypes& types) {
  types.add<L1_scene7>("L1_scene7");
  types.add<L1_scene7_Drag>("L1_scene7_Drag");
}

}  // namespace pindlebox::level1
