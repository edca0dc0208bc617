// Four clams open, and their pearls hop into a bowl.
#include <set>

#include "levels/level2/level2.h"
#include "shell/step_script.h"

namespace pindlebox::level2 {
namespace {

struct Clam {
  Name method;
  Name button;
  Name lid;
  Name burst;
  Name pearl;
  Vec2 firstStop;
  Vec2 inBowl;
  bool answersOnce = false;  // the others answer until their pearl is on its way down
};

// clang-format off
constexpr std::array kClams{
    Clam{"shell1",     "shell-2-front",     "shell-2-back",  "particles1", "stone-2", {0.957f, 2.99f}, {-0.05f, -0.67f}},
    Clam{"shell_btn2", "shell-front",       "shell-back1",   "particles2", "stone-3", {-0.68f, 2.99f}, {0.38f, -0.47f}, true},
    Clam{"shell_btn3", "shell-2-front (2)", "shell-2-back1", "particles",  "stone-4", {0.957f, 2.99f}, {-0.63f, -0.48f}},
    Clam{"shell_btn4", "shell-front (1)",   "shell-back2",   "particles3", "stone-5", {0.11f, 2.99f},  {-0.31f, -0.19f}},
};
// clang-format on

class L2_scene21 : public StepScript {
 public:
  L2_scene21() : StepScript({.next = "TRB_L2_scene22"}) {}

 private:
  void bind(Bindings& bindings) override {
    for (const Clam& clam : kClams) bindings.method(clam.method, [this, &clam] { open(clam); });
  }

  Routine opening() override {
    scaleTo("pop", 1, 1);
    co_await seconds(3);
    scaleTo("pop", 0, 1);
  }

  void open(const Clam& clam) {
    turnTo(clam.lid, {209.6f, 0, 0}, 0.5f);
    playParticles(clam.burst);
    setOrder(clam.pearl, 11);
    win_sound_play();
    run(wait(&clam));
  }

  Routine wait(const Clam* clam) {
    if (clam->answersOnce) disableButton(clam->button);
    co_await seconds(0.8f);
    scaleTo(clam->pearl, 1, 0.5f);
    moveTo(clam->pearl, clam->firstStop, 0.5f);
    co_await seconds(0.8f);
    setOrder(clam->pearl, 5);
    // The move begins after the change of parent, so its place is the bowl's.
    moveTo(clam->pearl, clam->inBowl, 0.5f);
    setParent(clam->pearl, "bowl-back");
    disableButton(clam->button);
    // A clam tapped twice runs this twice, but it has only the one pearl to give.
    if (inBowl.insert(clam->pearl).second) ++count;
  }

  void update() override {
    if (main_helper.fires(count == kClams.size())) run(finsish_wait());
  }

  Routine finsish_wait() {
    co_await seconds(0.8f);
    moveTo("bowl-back", {0.165f, -2.311f}, 0.5f);
    co_await seconds(0.8f);
    co_await finale({.to = Vec2{2.58f, 3.14f}, .time = 0.5f, .ease = Ease::Linear});
  }

  std::size_t count = 0;  // pearls in the bowl
  std::set<Name> inBowl;
  Once main_helper;
};

}  // namespace

void addScene21(ComponentTypes& types) { types.add<L2_scene21>("L2_scene21"); }

}  // namespace pindlebox::level2
