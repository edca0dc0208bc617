// The gems hop out of their mould and into a bowl, a row at a tap.
#include "levels/level1/level1.h"
#include "shell/step_script.h"

namespace pindlebox::level1 {
namespace {

struct Row {
  Name method;
  Name hint;
  Names diamonds;  // the first carries the row's button
  std::array<Vec2, 4> inBowl;
  float beforeSecond = 0.3f;
};

constexpr std::array kRows{
    Row{"pinkdiamond",
        "hint",
        {"dimond-pink 1", "dimond-pink 1 (1)", "dimond-pink 1 (2)", "dimond-pink 1 (3)"},
        {{{-0.354f, -3.026f}, {0.268f, -2.978f}, {0.0932f, -2.94f}, {1.418f, -2.988f}}}},
    Row{"Green_diamond",
        "hint1",
        {"dimond-green", "dimond-green (1)", "dimond-green (2)", "dimond-green (3)"},
        {{{0.044f, -3.025f}, {0.859f, -2.765f}, {0.241f, -2.662f}, {0.696f, -3.082f}}}},
    Row{"Blue_diamond",
        "hint2",
        {"dimond-blue 1", "dimond-blue 1 (1)", "dimond-blue 1 (2)", "dimond-blue 1 (3)"},
        {{{-0.419f, -2.708f}, {0.353f, -2.724f}, {-0.09f, -3.109f}, {0.594f, -3.112f}}},
        0},
};

constexpr Vec2 kKitAtRest{-0.29f, 1.62f};

class L1_scene5 : public StepScript {
 public:
  L1_scene5() : StepScript({.next = "TRB_L1_scene6", .winSounds = 2}) {}

 private:
  void bind(Bindings& bindings) override {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
      bindings.method(kRows[i].method, [this, i] {
        // A row goes to the bowl once: its gems land in the bowl's frame, where a second run's
        // places would throw them out again, and the blue one's would bring a second finale.
        if (std::exchange(tapped[i], true)) return;
        run(wait(&kRows[i]));
      });
    }
  }

  Routine opening() override {
    moveTo("kit", kKitAtRest, 0.3f, Ease::Linear);
    co_await seconds(0.5f);
    // A row tapped as the kit slides in has already gone to the bowl, and needs no hint.
    for (std::size_t i = 0; i < kRows.size(); ++i) {
      if (!tapped[i]) show(kRows[i].hint);
    }
  }

  Routine wait(const Row* row) {
    hide(row->hint);
    keepInTheBowl(*row);
    for (std::size_t i = 0; i < row->diamonds.size(); ++i) {
      if (i > 0) co_await seconds(i == 1 ? row->beforeSecond : 0.3f);
      moveTo(row->diamonds[i], row->inBowl[i], 0.3f, Ease::OutBounce);
    }
    co_await seconds(1);
    win_sound_play();
    playParticles("complete_particles");
    setParent(row->diamonds, "bowl-back");
    disableButton(row->diamonds[0]);

    // The blue row ends the scene, whether or not the others have been tapped.
    if (row != &kRows.back()) co_return;
    co_await seconds(0.8f);
    moveTo("kit", {6.31f, 1.62f}, 0.3f, Ease::Linear);
    co_await seconds(0.8f);
    moveTo("bowl-back", {0.08f, -0.27f}, 0.3f, Ease::Linear);
    co_await seconds(0.8f);
    co_await finale({});
  }

  // The gems' places are on the kit where it rests, and they only become the bowl's at the end
  // of their row. The blue row sends the kit away before a row tapped later has landed, so from
  // the tap the row's holder goes with the bowl, set where it lies with the kit at rest.
  void keepInTheBowl(const Row& row) {
    Object& holder = *object(row.diamonds[0]).parent();
    Object& bowl = object("bowl-back");
    Object& kit = object("kit");
    const Vec3 kitAtRest = kit.parent() ? Vec3(kit.parent()->matrix() * glm::vec4(kKitAtRest, 0, 1))
                                        : Vec3(kKitAtRest, 0);
    std::vector<Vec3> gemsNow;
    for (Name gem : row.diamonds) gemsNow.push_back(object(gem).position());
    holder.setParent(bowl);
    holder.setPosition(holder.position() + kitAtRest - kit.position());
    for (std::size_t i = 0; i < row.diamonds.size(); ++i)
      object(row.diamonds[i]).setPosition(gemsNow[i]);
  }

  std::array<bool, kRows.size()> tapped{};
};

}  // namespace

void addScene5(ComponentTypes& types) { types.add<L1_scene5>("L1_scene5"); }

}  // namespace pindlebox::level1
