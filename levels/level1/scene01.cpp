// The box is built: a sponge, biscuit walls, cream, a biscuit lid, and two coats of icing.
#include <algorithm>

#include "engine/core/box_collider.h"
#include "levels/level1/level1.h"
#include "shell/drag_handler.h"
#include "shell/step_script.h"

namespace pindlebox::level1 {
namespace {

// A biscuit is dropped on its outline, and crumbles into pieces of the box.
struct Biscuit {
  // Also the name of the dragged object, by which the drag handler finds its row.
  Name name;
  Names outlines;  // it must be inside all of them
  Names pieces;
  float scale = 1;
  // How long one piece takes to grow. Pieces start 0.3 s apart whatever this is, so at 0.7 their
  // growth overlaps.
  float time = 0.3f;
  // Counted from the start of the last piece, not from its end.
  float lastWait = 0.3f;
};

// The order matters: after most rows Biscuit_wait offers the one that follows. Rows 3 and 6 branch
// off to the cream and the icing instead, which also keeps std::next from running past the end.
constexpr std::array kBiscuits{
    Biscuit{"biscuit-1", "shadow-1", {"1", "2", "3", "4", "5", "6", "7"}},
    Biscuit{"biscuit-2",
            "shadow-2",
            {"biscuit-L2", "biscuit-2 (1)", "biscuit-2 (2)", "biscuit-2 (3)"},
            0.8f},
    Biscuit{"biscuit-3", "shadow-3", {"biscuit-L3", "biscuit-3 (1)", "biscuit-3 (2)"}, 0.8f},
    Biscuit{"biscuit-4",
            "shadow-7",
            {"a", "l", "c", "d", "e", "h", "g", "f", "b", "k", "j", "i"},
            1,
            0.7f},
    Biscuit{"biscuit-5", "inside", {"new-2", "new-2 (1)", "new-2 (2)"}, 1, 0.7f, 0},
    Biscuit{"biscuit-6",
            {"inside-2-shadow", "inside-2-shadow (1)"},
            {"inside-2", "inside-2 (1)"},
            1,
            0.7f},
};

constexpr Rub kBlueIcing{
    .target = "kit-2", .reveal = {"kit-2", "front-kit"}, .particles = "cone_particles1"};
constexpr Rub kPinkIcing{.target = "kit-1",
                         .reveal = {"kit-1", "kit-bar-1", "kit-bar-2", "kit-front", "kit-back"},
                         .particles = "cone_particles2"};
constexpr int kCreamBlobs = 30;

class L1_scene1_Drag;

// Runs the scene as a chain of routines. The drag handler reports a finished drag through a public
// method, which starts the routine that animates the result and offers the next item. The cream is
// the exception: touched blobs are counted, and update() notices when there are enough.
class L1_scene1 : public StepScript {
 public:
  L1_scene1() : StepScript({.next = "TRB_L1_scene2"}) {}

  void Cake_Drag() {
    moveTo("cake", {-0.09f, -0.56f}, 0.6f);
    run(cake_wait());
  }
  // Sets opened at once rather than in the routine, because cake_wait may be about to decide
  // whether to show the hint.
  void corn_cap() {
    hide("hand1");
    opened = true;
    run(corncap_wait());
  }
  // The routine outlives this call, so it gets a pointer into kBiscuits, which lasts for the whole
  // program.
  void Biscuit_drag(const Biscuit& biscuit) { run(Biscuit_wait(&biscuit)); }
  void collect(Object& blob) {
    playParticles("cone_particles");
    // Turns off the blob's collider too, so that passing over it again does not count it twice.
    uncover(blob);
    debug(++count);
  }
  void blue_cone() { run(bluecone_wait()); }
  void pink_cone() { run(pinkcone_wait()); }

 private:
  void bind(Bindings& bindings) override {
    bindings.field("colliders", colliders);
    bindings.method("corn_cap", [this] { corn_cap(); });
  }

  Routine opening() override {
    co_await seconds(0.3f);
    co_await bringIn<L1_scene1_Drag>({.item = "cake",
                                      .to = {-0.26f, 2.51f},
                                      .hint = "hand",
                                      .time = 0.3f,
                                      .ease = Ease::Linear});
  }

  // The pack sets off at 0.3 s, halfway through the cake's move, and arrives at 0.9 s. The hint is
  // decided on at 1.0 s.
  Routine cake_wait() {
    co_await seconds(0.3f);
    moveTo("pack-front", {-0.095f, 2.505f}, 0.6f);
    co_await seconds(0.7f);
    // A quick child opens the pack as it slides in: then there is nothing left to ask for.
    if (!opened) show({"pop-up", "hand1"});
  }

  Routine corncap_wait() {
    // Comes before the first wait, so that a second press cannot start the routine again
    // meanwhile.
    disableButton("pack-front");
    co_await seconds(0.7f);
    moveTo("corn-cap", {-0.18f, 2.71f}, 0.6f);
    moveTo("Biscuits", {-0.04f, -0.05f}, 0.6f);
    // Offered while the tray is still sliding in, so the child may have taken or even placed it by
    // the time the wait below is over.
    offer<L1_scene1_Drag>("biscuit-1");
    hide("pop-up");
    co_await seconds(0.7f);
    // Nor is the way to the first biscuit shown once it is in hand, or in place.
    const auto* biscuit = object("biscuit-1").find<Draggable>();
    if (!biscuit || biscuit->held()) co_return;
    show("hand");
    playTween("h_ind");
  }

  // Pieces grow one after another, and the next step waits for the last. With biscuit-1 the seven
  // pieces start from 0 to 1.8 s and the sound stops at about 2.1 s. With biscuit-5 lastWait is 0,
  // so biscuit-6 is offered at about 0.6 s, while the last piece is still growing.
  Routine Biscuit_wait(const Biscuit* biscuit) {
    hide(biscuit->name);
    hide(biscuit->outlines);  // in place, it needs them no more; left, they would cover the box
    playSound("Audio Source");
    for (std::size_t i = 0; i < biscuit->pieces.size(); ++i) {
      if (i > 0) co_await seconds(0.3f);
      scaleTo(biscuit->pieces[i], biscuit->scale, biscuit->time);
    }
    co_await seconds(biscuit->lastWait);
    stopSound("Audio Source");

    if (biscuit->name == "biscuit-3") {
      bringCream();
    } else if (biscuit->name == "biscuit-6") {
      playParticles("Bubbles");
      moveTo("pack-front", {4.362f, 2.505f}, 0.3f);
      bringCone("blue-cone");
    } else {
      if (biscuit->name == "biscuit-1" || biscuit->name == "biscuit-2") playParticles("Bubbles");
      // Leads from 1 to 2, 2 to 3, 4 to 5 and 5 to 6. The step from 3 to 4 goes by way of the
      // cream.
      offer<L1_scene1_Drag>(std::next(biscuit)->name);
    }
  }

  void bringCream() {
    moveTo("cone", {2.459f, 0.031f}, 0.6f);
    colliders->setActive(true);
    show({"white-cone-after", "hand2"});
  }

  // A blob's first child is the mask that keeps the cream from showing there.
  void uncover(Object& blob) {
    // Called for a touched blob and, at the end, for the whole set; doing it again to an uncovered
    // one changes nothing.
    setColliderEnabled(blob, false);
    blob.child(0).setActive(false);
  }

  void update() override {
    // count never falls, so the condition stays true from the thirtieth blob on; helper keeps the
    // ending from starting anew in later updates.
    if (!helper.fires(count >= kCreamBlobs)) return;
    debug("a");
    withdraw("cone");
    stopParticles("cone_particles");
    // Thirty blobs are enough to go on, and this clears whatever the child missed. It bypasses
    // collect(), so count stays as it is.
    for (const auto& blob : colliders->children()) uncover(*blob);
    run(cone_wait());
  }

  Routine cone_wait() {
    win_sound_play();
    playParticles("Bubbles");
    co_await seconds(0.3f);
    moveTo("cone", {3.896f, 0.031f}, 0.6f);
    co_await seconds(0.3f);
    // Takes up the row of biscuits again where biscuit-3 left it.
    offer<L1_scene1_Drag>("biscuit-4", "hand");
    playTween("h_ind");
  }

  void bringCone(Name cone) {
    moveTo(cone, {2.51f, 0.05f}, 0.3f);
    offer<L1_scene1_Drag>(cone);
  }

  // Shared by both cones. It returns as the cone starts to leave, not when it is gone, so the
  // callers add a wait longer than that 0.3 s move. The Rub comes by pointer and must outlive the
  // waits, as the two constants do.
  Routine finishIcing(Name cone, const Rub* icing) {
    moveTo(cone, {0.03f, -0.58f}, 0.3f);
    stopParticles(icing->particles);
    win_sound_play();
    playParticles("Bubbles");
    co_await seconds(0.7f);
    moveTo(cone, {4.35f, 0.4f}, 0.3f);
  }

  Routine bluecone_wait() {
    co_await finishIcing("blue-cone", &kBlueIcing);
    co_await seconds(0.7f);
    // Comes 1.4 s after the blue cone was dropped: 0.7 s in finishIcing and 0.7 s here.
    bringCone("pink-cone");
  }

  Routine pinkcone_wait() {
    co_await finishIcing("pink-cone", &kPinkIcing);
    co_await seconds(0.8f);
    co_await finale({.button = "next"});
  }

  ObjectRef colliders;
  bool opened = false;  // the pack
  int count = 0;        // blobs of cream
  Once helper;
};

// One handler serves the cake, the biscuits and the cones, and tells them apart by name. drop()
// ends the drag and yields the script, on which the matching step is then called.
class L1_scene1_Drag : public DragHandler<L1_scene1> {
  void pressed() override {
    if (is({"cake", "biscuit-1", "biscuit-4"})) hide("hand");
    if (is({"cake", "biscuit-4"})) pauseTween("h_ind");
    // Null for the cake and the cones, which have no row.
    if (const Biscuit* own = rowOf(kBiscuits)) {
      // Drawn at order 10 while held, and back to 2 when released.
      setOrder(owner(), 10);
      show(own->outlines);
    }
    if (is("cone")) {
      hide("hand2");
      shapeCollider({0.2f, 0.2f}, {-0.07f, -1.11f});  // only the tip leaves cream
    }
  }

  void dragged() override {
    if (is("cake") && inside("table_rect")) drop().Cake_Drag();
    if (const Biscuit* own = rowOf(kBiscuits)) {
      const auto reached = [this](Name outline) { return inside(outline); };
      // biscuit-6 has two outlines and must be inside both at once; the others have one.
      if (std::ranges::all_of(own->outlines, reached)) drop().Biscuit_drag(*own);
    }
    if (is("blue-cone") && rub(kBlueIcing)) drop().blue_cone();
    if (is("pink-cone") && rub(kPinkIcing)) drop().pink_cone();
  }

  void released() override {
    if (is("cake")) {
      show("hand");
      playTween("h_ind");
    }
    if (const Biscuit* own = rowOf(kBiscuits)) {
      setOrder(owner(), 2);
      hide(own->outlines);
    }
    if (is("biscuit-4")) hide("hand");
    if (is("cone")) shapeCollider({-0.97f, -2.23f}, {0, 0});
  }

  void onTriggerEnter(Object& other) override {
    debug("b");
    // The cone may run into other colliders, and these must not add to the count.
    if (other.tag == "cream") script().collect(other);
  }

  void shapeCollider(Vec2 size, Vec2 centre) {
    auto& collider = owner().get<BoxCollider>();
    collider.size = size;
    collider.centre = centre;
  }
};

}  // namespace

void addScene1(ComponentTypes& types) {
  types.add<L1_scene1>("L1_scene1");
  types.add<L1_scene1_Drag>("L1_scene1_Drag");
}

}  // namespace pindlebox::level1
