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
    const auto places = inTheBowl(*row);
    for (std::size_t i = 0; i < row->diamonds.size(); ++i) {
      if (i > 0) co_await seconds(i == 1 ? row->beforeSecond : 0.3f);
      setParent(row->diamonds[i], "bowl-back");
      moveTo(row->diamonds[i], places[i], 0.3f, Ease::OutBounce);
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

  // The gems' places are on the kit where it rests, over the bowl before it rises. The blue row
  // sends the kit away, and then the bowl up, before a row tapped after it has landed: so each gem
  // waits on the kit until its hop, and then hops in the bowl's frame, to the same place.
  std::array<Vec2, 4> inTheBowl(const Row& row) {
    const Object& kit = object("kit");
    const Vec3 kitAtRest = kit.parent() ? Vec3(kit.parent()->matrix() * glm::vec4(kKitAtRest, 0, 1))
                                        : Vec3(kKitAtRest, 0);
    const Mat4 fromTheStage = glm::inverse(object("bowl-back").matrix());
    std::array<Vec2, 4> places{};
    for (std::size_t i = 0; i < places.size(); ++i) {
      const Object& holder = *object(row.diamonds[i]).parent();
      const Vec3 onTheStage =
          Vec3(holder.matrix() * glm::vec4(row.inBowl[i], 0, 1)) + kitAtRest - kit.position();
      places[i] = Vec2(fromTheStage * glm::vec4(onTheStage, 1));
    }
    return places;
  }

  std::array<bool, kRows.size()> tapped{};
};

}  // namespace

void addScene5(ComponentTypes& types) { types.add<L1_scene5>("L1_scene5"); }

}  // namespace pindlebox::level1
