// Lipstick bullets: two lumps of fondant are kneaded smooth, and cut on the slant.
#include "levels/level1/level1.h"
#include "shell/cooking/tap_counter.h"
#include "shell/drag_handler.h"
#include "shell/step_script.h"

namespace pindlebox::level1 {
namespace {

// Everything that differs between the two colours. knead() and cut() take a Block and work for
// both, so the lump, its log and its pieces are always handled as one set.
struct Block {
  Name lump;
  Name log;
  Name hint;
  Name burst;
  Name line;
  Vec2 cut;
  Names pieces;
};

constexpr Block kBlue{.lump = "blue",
                      .log = "blue-final",
                      .hint = "hand",
                      .burst = "complete_particles",
                      .line = "line",
                      .cut = {0.21f, 0.2f},
                      .pieces = {"blue-pec-2", "blue-pec"}};
constexpr Block kPink{.lump = "pink",
                      .log = "pink-final",
                      .hint = "hand1",
                      .burst = "Bubbles",
                      .line = "line1",
                      .cut = {0.34f, -1.2f},
                      .pieces = {"pink-pec-2", "pink-pec"}};
// Goes with the 0.1 that each tap adds in knead(): ten taps make up a whole fade from 0 to 1.
constexpr int kKneads = 10;

class L1_Scene6_Drag;

// Kneading, cutting and the ending are joined through flags and a count. Taps and cuts only record
// what has been done, and update() notices when both colours have reached the same point and
// starts the next stage.
class L1_scene6 : public StepScript {
 public:
  L1_scene6() : StepScript({.tag = "L1_scene7", .winSounds = 2}) {}

  void Blue() {
    constexpr std::array<Name, 5> kFirstLines{"abcmbfn", "abcmb", "abcmbf", "abcm", "abc"};
    // Read before knead() counts the present tap, so the first tap gives 0 and logs "abcmbfn",
    // while the sixth gives 5, is past the table and logs "ab".
    const auto taps = static_cast<std::size_t>(count.count());
    debug(taps < kFirstLines.size() ? kFirstLines[taps] : "ab");
    if (taps == kKneads && alpha("blue") > 0) show("hand1");
    if (knead(kBlue, count)) helper1 = true;
  }
  void Pink() {
    if (knead(kPink, count1)) helper = true;
  }

  void Knife_drag() {
    // Set as soon as the knife is dropped, so the drag handler cannot start this cut again while
    // the routine is running.
    m1_helper = true;
    run(knife_wait());
  }
  void Knife_drag1() {
    m1_helper1 = true;
    run(knife_wait1());
  }

  bool m1_helper = false;   // the blue log is cut
  bool m1_helper1 = false;  // the pink one is

 private:
  void bind(Bindings& bindings) override {
    bindings.method("Blue", [this] { Blue(); });
    bindings.method("Pink", [this] { Pink(); });
  }

  Routine opening() override {
    moveTo("blue", {0.3f, 1.83f}, 0.3f);
    co_await seconds(0.3f);
    moveTo("pink", {0.1f, 0.28f}, 0.3f);
    co_await seconds(0.5f);
    offer<L1_Scene6_Drag>("knife", "hand");  // it stays off the stage until both logs are smooth
  }

  // True from the tap that makes the log smooth.
  bool knead(const Block& block, TapCounter& taps) {
    hide(block.hint);
    // The log fades in as the lump fades out. The two tests stop the change once an end is
    // reached, since taps may go on after the log is smooth.
    if (alpha(block.log) < 1) addAlpha(block.log, 0.1f);
    if (alpha(block.lump) > 0) addAlpha(block.lump, -0.1f);
    if (taps.tap() == TapCounter::Tap::Early) return false;
    playParticles(block.burst);
    win_sound_play();
    debug("a");
    return true;
  }

  void update() override {
    // Further taps on a smooth lump set the flags again after they are cleared below. The Once
    // keeps that from bringing the knife in a second time.
    if (main_helper.fires(helper && helper1)) {
      moveTo("knife", {1.17f, 2.55f}, 0.3f);
      show({"hand1", "line", "line1"});
      helper = helper1 = false;
    }
    if (main_helper1.fires(count2 == 2)) run(finish_wait());
  }

  // The knife arrives after 0.3 and the log gives way to its pieces at 0.5, as the knife lifts
  // off. Counting the cut is left to the caller, because the two colours pause for different times
  // afterwards.
  Routine cut(const Block* block) {
    moveTo("knife", block->cut, 0.3f);
    hide(block->line);
    playSound("Audio Source");
    co_await seconds(0.5f);
    moveTo("knife", {1.31f, 1.98f}, 0.3f);
    hide(block->log);
    show(block->pieces);
    playParticles(block->burst);
    win_sound_play();
  }

  Routine knife_wait() {
    co_await cut(&kBlue);
    co_await seconds(0.5f);
    hide("blue-final_rect");
    countCut();
  }

  Routine knife_wait1() {
    co_await cut(&kPink);
    co_await seconds(0.1f);
    countCut();
  }

  // Either log may be cut first.
  void countCut() {
    // The count goes up before the test. The first cut makes it 1 and puts the knife on offer
    // again; the second makes it 2, the knife stays out of play, and update() starts the ending.
    if (++count2 < 2) offer<L1_Scene6_Drag>("knife");
  }

  // One piece of each colour slides off to the right with the knife. The remaining two are turned
  // and the pink one is moved up, and then the finale runs.
  Routine finish_wait() {
    co_await seconds(0.3f);
    moveTo("knife", {4.65f, 2.55f}, 0.3f);
    moveTo("blue-pec", {5.02f, 1.7f}, 0.3f);
    moveTo("pink-pec", {5.14f, 0.1823012f}, 0.3f);
    co_await seconds(0.5f);
    turnTo({"blue-pec-2", "pink-pec-2"}, 88.58801f, 0.3f);
    moveTo("pink-pec-2", {1.01f, 1.77f}, 0.3f);
    playSound("End_sound");
    co_await seconds(1);
    co_await finale({.to = Vec2{2.63f, 3.16f}});
  }

  TapCounter count{kKneads};   // on the blue lump
  TapCounter count1{kKneads};  // on the pink one
  int count2 = 0;              // cuts
  bool helper = false;         // the pink log is smooth
  bool helper1 = false;        // the blue one is
  Once main_helper;
  Once main_helper1;
};

class L1_Scene6_Drag : public DragHandler<L1_scene6> {
  void pressed() override { hide("hand1"); }

  void dragged() override {
    // A log that has been cut is no longer tested, so the knife can pass over it on the way to the
    // other.
    if (!script().m1_helper) {
      debug("a");
      if (inside("blue-final_rect")) {
        debug("a");
        drop().Knife_drag();
      }
    }
    if (!script().m1_helper1 && inside("pink-final_rect")) drop().Knife_drag1();
  }
};

}  // namespace

void addScene6(ComponentTypes& types) {
  types.add<L1_scene6>("L1_scene6");
  types.add<L1_Scene6_Drag>("L1_Scene6_Drag");
}

}  // namespace pindlebox::level1
