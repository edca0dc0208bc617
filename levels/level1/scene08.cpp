// Two lipsticks: each gets a collar and a case, one gets three gems, and both get glitter.
#include "levels/level1/level1.h"
#include "shell/drag_handler.h"
#include "shell/step_script.h"

namespace pindlebox::level1 {
namespace {

constexpr Name kPinkBurst = "complete_particles (1)";
constexpr Name kBlueBurst = "complete_particles";

// One collar or case. Dropping it hides the dragged object and shows the parts named here in its
// place; "cover-2" and "cover-4" also take away the bare "pink" and "blue".
struct Cover {
  Name name;
  Name hint;
  Name target;
  Names shows;
  Name hides;
  Name burst;
};

// Row order is the order in which the covers come in. It must also match kCoverSteps, which finds
// the step by the row's position.
constexpr std::array kCovers{
    Cover{"cover", "hand", "pink_rect", {"cover-yellow", "pink-2 (1)"}, "", kPinkBurst},
    Cover{"cover-2", "hand", "pink_rect", {"purple-cover-3", "pink-2"}, "pink", kPinkBurst},
    Cover{"cover-3", "hand1", "blue_rect", {"purple-cover", "ble-lipstick (1)"}, "", kBlueBurst},
    Cover{"cover-4", "hand1", "blue_rect", {"blue-lip-stick", "ble-lipstick"}, "blue", kBlueBurst},
};

struct Stone {
  Name name;
  // Shown while the stone is held, and also the area it has to be dropped on.
  Name shadow;
  Vec2 place;  // on "Lipstick"
};

constexpr std::array kStones{
    Stone{"blue1", "stone-shadow1", {-0.116f, -0.217f}},
    Stone{"green", "stone-shadow (1)", {-0.123f, -0.6560001f}},
    Stone{"pink1", "stone-shadow2", {-0.131f, -1.106f}},
};

struct Glitter {
  Rub rub;
  // The parts that the two covers of this lipstick put on, hidden once the glittered version is
  // complete. A name changed in a cover's shows list has to be changed here as well.
  Names plainParts;
  Name burst;
};

constexpr Glitter kPinkGlitter{{.target = "pink_rect", .reveal = "lip-stick-glitter"},
                               {"cover-yellow", "purple-cover-3", "pink-2", "pink-2 (1)"},
                               kPinkBurst};
constexpr Glitter kBlueGlitter{
    {.target = "blue_rect", .reveal = "lipstick-2-glitter"},
    {"blue-lip-stick", "purple-cover", "ble-lipstick (1)", "ble-lipstick"},
    kBlueBurst};

constexpr Vec2 kBrushRest{-0.05f, 1.98f};

class L1_scene8_Drag;

// Covers come one at a time, each calling the next, and the last brings the bowl of stones. Stones
// and glitter may be done in any order, so they only leave a count and two flags, which update()
// watches to bring the brush and then the ending.
class L1_SCENE8 : public StepScript {
 public:
  L1_SCENE8() : StepScript({.tag = "L1_scene9", .winSounds = 2}) {}

  void cover_drag() { coverOn(kCovers[0]); }
  void cover2_drag() { coverOn(kCovers[1]); }
  void cover3_drag() { coverOn(kCovers[2]); }
  void cover4_drag() { coverOn(kCovers[3]); }

  void Blue_stone() { setStone(kStones[0]); }
  void Green_stone() { setStone(kStones[1]); }
  void Pink_stone() { setStone(kStones[2]); }

  void Brush_drag() {
    moveTo("brush", {0.18f, -1.98f}, 0.3f);
    show("glitter-particals");
    run(brush_wait());
  }

  // Both glitter steps leave the matching helper flag alone. The drag handler sets it after the
  // step returns.
  void Brush_drag1() { glitterDone(kPinkGlitter); }
  void brush_drag2() { glitterDone(kBlueGlitter); }

  // Each lipstick's glitter is complete.
  bool lipstick1_helper = false;
  bool lipstick2_helper = false;

 private:
  void coverOn(const Cover& cover) {
    show(cover.shows);
    hide({cover.name, cover.hides});
    run(cover_wait(&cover));
  }

  void setStone(const Stone& stone) {
    moveTo(stone.name, stone.place, 0.3f);
    setParent(stone.name, "Lipstick");
    playParticles(kPinkBurst);
    win_sound_play();
    // update() compares this with the number of stones and then brings on the glitter.
    ++count;
  }

  void glitterDone(const Glitter& glitter) {
    hide(glitter.plainParts);
    playParticles(glitter.burst);
    win_sound_play();
    moveTo("brush", kBrushRest, 0.3f);
  }

  Routine opening() override { return bringCover(kCovers.front()); }

  Routine bringCover(const Cover& cover) {
    return bringIn<L1_scene8_Drag>(
        {.item = cover.name, .to = {0.26f, 2.55f}, .hint = cover.hint, .time = 0.3f});
  }

  Routine cover_wait(const Cover* cover) {
    if (cover->name == "cover") debug("ncjljcl");
    playParticles(cover->burst);
    win_sound_play();
    co_await seconds(1);
    // Only the chosen side of the conditional is evaluated, so std::next is not applied to the
    // last cover.
    run(cover == &kCovers.back() ? bringStones() : bringCover(*std::next(cover)));
  }

  // The stones are offered at 0.6, 0.9 and 1.2 after the bowl sets off, and each can be dragged as
  // soon as its own turn has come.
  Routine bringStones() {
    moveTo("bowl-front", {0.53f, -2.69f}, 0.3f);
    co_await seconds(0.3f);
    show("hand2");
    for (const Stone& stone : kStones) {
      co_await seconds(0.3f);
      offer<L1_scene8_Drag>(stone.name);
    }
  }

  void update() override {
    if (main_helper1.fires(count == kStones.size())) run(wait());
    if (main_helper.fires(lipstick1_helper && lipstick2_helper)) {
      // The brush is never dropped by its drag handler, so the player may still be holding it. It
      // is taken back before finish_wait() moves it off the stage.
      withdraw("brush");
      run(finish_wait());
    }
  }

  Routine wait() {
    moveTo("bowl-front", {6.18f, -2.69f}, 0.3f);
    co_await seconds(0.3f);
    moveTo("glitter-front", {0.14f, -2.5f}, 0.3f);
    co_await seconds(0.3f);
    co_await bringIn<L1_scene8_Drag>(
        {.item = "brush", .to = kBrushRest, .hint = "hand3", .time = 0.3f});
  }

  // Runs after the first dip. The brush comes back at 1.0 and the glitter pot leaves at 1.3.
  Routine brush_wait() {
    win_sound_play();
    co_await seconds(1);
    // A last stroke may have sent the brush away in the meantime.
    if (!main_helper.fired()) moveTo("brush", kBrushRest, 0.3f);
    co_await seconds(0.3f);
    moveTo("glitter-front", {7.63f, -3.1f}, 0.3f);
  }

  Routine finish_wait() {
    moveTo("brush", {4.23f, 1.98f}, 0.3f);
    co_await seconds(0.3f);
    playSound("End_sound");
    co_await seconds(1);
    co_await finale({});
  }

  std::size_t count = 0;  // stones placed
  Once main_helper;
  Once main_helper1;
};

// The step of each row of the tables above.
using Step = void (L1_SCENE8::*)();
// Position i must hold the step for row i of kCovers. The array takes its length from the table,
// so a row added there without a step here would leave a null pointer in the last place.
constexpr std::array<Step, kCovers.size()> kCoverSteps{
    &L1_SCENE8::cover_drag, &L1_SCENE8::cover2_drag, &L1_SCENE8::cover3_drag,
    &L1_SCENE8::cover4_drag};
constexpr std::array<Step, kStones.size()> kStoneSteps{
    &L1_SCENE8::Blue_stone, &L1_SCENE8::Green_stone, &L1_SCENE8::Pink_stone};

// One handler for covers, stones and the brush. rowOf() gives null for an object outside the table
// asked for, so each part of dragged() answers only to its own kind.
class L1_scene8_Drag : public DragHandler<L1_SCENE8> {
  void pressed() override {
    hide(hint());
    if (const Stone* stone = rowOf(kStones)) show(stone->shadow);
  }

  void dragged() override {
    debug("abc");
    if (const Cover* cover = rowOf(kCovers); cover && inside(cover->target)) {
      if (is("cover-3")) debug("a");
      (drop().*kCoverSteps.at(cover - kCovers.data()))();
    }
    if (const Stone* stone = rowOf(kStones); stone && inside(stone->shadow)) {
      (drop().*kStoneSteps.at(stone - kStones.data()))();
    }
    if (is("brush")) {
      // Counts the first time the brush enters the pot and no later one. It goes through script()
      // and not drop(), so the drag carries on.
      if (dip_.fires(inside("glitter-front_rect"))) script().Brush_drag();
      brush(kPinkGlitter, script().lipstick1_helper, &L1_SCENE8::Brush_drag1);
      brush(kBlueGlitter, script().lipstick2_helper, &L1_SCENE8::brush_drag2);
    }
  }

  void released() override {
    if (!is("brush")) show(hint());
    if (const Stone* stone = rowOf(kStones)) hide(stone->shadow);
  }

  // The brush stays in the hand, since there is a second lipstick to do.
  void brush(const Glitter& glitter, bool& done, Step step) {
    // The flag is tested first, so a finished lipstick is not rubbed again while the brush is on
    // the other.
    if (done || !rub(glitter.rub)) return;
    (script().*step)();
    // The flag belongs to the script and is passed in by reference, so setting it here is what
    // update() sees. When both are set, the ending begins.
    done = true;
  }

  // Each cover names its own hand. What is neither a cover nor the brush is a stone, and the
  // stones share "hand2".
  Name hint() const {
    if (const Cover* cover = rowOf(kCovers)) return cover->hint;
    return is("brush") ? "hand3" : "hand2";
  }

  Once dip_;
};

}  // namespace

void addScene8(ComponentTypes& types) {
  types.add<L1_SCENE8>("L1_SCENE8");
  types.add<L1_scene8_Drag>("L1_scene8_Drag");
}

}  // namespace pindlebox::level1
