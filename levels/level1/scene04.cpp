// Jelly gems: the three colours go into the mould, and three shakes of sugar make them shine.
#include "levels/level1/level1.h"
#include "shell/drag_handler.h"
#include "shell/step_script.h"

namespace pindlebox::level1 {
namespace {

// A glass is poured along one row of the mould.
struct Glass {
  Name name;
  Name particles;
  Vec2 rowStart;
  // Blue and green end at the height they began, so they travel level. Pink goes from 0.24 down to
  // -0.705 and so pours on a slant.
  Vec2 rowEnd;
  Names diamonds;
};

// Glasses are poured in row order, since Glass_wait brings in the row after the one just emptied.
constexpr std::array kGlasses{
    Glass{"glass-2-front",
          "glass_particle",
          {-0.2398f, 1.736f},
          {1.976f, 1.736f},
          {"blue_diamond1", "blue_diamond2", "blue_diamond3", "blue_diamond4"}},
    Glass{"glass-2-front1",
          "glass_particle1",
          {-0.247f, 0.466f},
          {2.35f, 0.466f},
          {"green_diamond1", "green_diamond2", "green_diamond3", "green_diamond4"}},
    Glass{"glass-2-front2",
          "glass_particle2",
          {-0.53f, 0.24f},
          {2.378f, -0.705f},
          {"pink_diamond1", "pink_diamond2", "pink_diamond3", "pink_diamond4"}},
};

// Twelve names, four to a colour, matching the diamonds that the three glasses grow. They are
// faded as one group, so the sugar acts on every colour at once.
constexpr Names kShinyDiamonds{"shinyblue_diamond",  "shinyblue_diamond2", "shinyblue_diamond3",
                               "shinyblue_diamond4", "dimond-green",       "dimond-green (1)",
                               "dimond-green (2)",   "dimond-green (3)",   "dimond-pink 1",
                               "dimond-pink 1 (1)",  "dimond-pink 1 (2)",  "dimond-pink 1 (3)"};
constexpr Names kSugar{"Bubbles1", "Bubbles2"};
constexpr Vec2 kReady{0.422f, 2.03f};

class L1_scene4_drag;

// The glasses are poured one after another, and the last brings on the sugar shaker. Its single
// button is then re-routed from shake to shake, so the current stage is held by the method the
// button calls.
class L1_scene4 : public StepScript {
 public:
  L1_scene4() : StepScript({.next = "TRB_L1_scene5", .winSounds = 2}) {}

  void Glass_drag(const Glass& glass) {
    playParticles(glass.particles);
    moveTo(glass.name, glass.rowStart, 0.3f);
    // The move and the tilt both take 0.3, and Glass_wait holds for 0.8 from the same moment, so
    // the glass stands tilted for half a second before it travels along its row.
    turnTo(glass.name, 84.972f, 0.3f);
    run(Glass_wait(&glass));
  }

  void Effect_btn() {
    hide("hand1");
    shaken = true;
    shine(0.3f);
    run(effect_wait("Effect_btn1"));
  }
  void Effect_btn1() {
    shine(0.6f);
    run(effect_wait("Effect_btn2"));
  }
  // The shaker is never switched off, and stays a moment before it leaves: a tap then would play
  // the ending a second time.
  void Effect_btn2() {
    if (!closing.fires(true)) return;
    shine(1);
    run(effect_wait2());
  }

 private:
  void bind(Bindings& bindings) override {
    // effect_wait passes the later two names to reroute() as strings, so a method renamed here
    // must be renamed in those calls too.
    bindings.method("Effect_btn", [this] { Effect_btn(); });
    bindings.method("Effect_btn1", [this] { Effect_btn1(); });
    bindings.method("Effect_btn2", [this] { Effect_btn2(); });
  }

  Routine opening() override {
    return bringIn<L1_scene4_drag>(
        {.item = "glass-2-front", .to = kReady, .hint = "hand", .time = 0.3f, .wait = 0.4f});
  }

  // Counted from the drop, the gems start growing at 0.8, the stream stops at 1.0, the glass lifts
  // away at 1.5 and the next step comes at 2.0. The gems take 1 to grow, so they reach full size
  // at 1.8, before the next glass is called.
  Routine Glass_wait(const Glass* glass) {
    co_await seconds(0.8f);
    scaleTo(glass->diamonds, 1, 1);
    moveTo(glass->name, glass->rowEnd, 0.3f);
    co_await seconds(0.2f);
    stopParticles(glass->particles);
    co_await seconds(0.5f);
    win_sound_play();
    playParticles("complete_particles");
    turnTo(glass->name, 0, 0.3f);
    moveTo(glass->name, {4.181f, 1.912f}, 0.3f);
    co_await seconds(0.5f);

    if (glass != &kGlasses.back()) {
      const Name next = std::next(glass)->name;
      moveTo(next, kReady, 0.3f);
      // Offered with no hand: only the first glass, brought in by opening(), has one.
      offer<L1_scene4_drag>(next);
      co_return;
    }
    moveTo("particals", {0.27f, 2.69f}, 0.3f);
    co_await seconds(0.5f);
    // A shaker shaken as it arrives needs no hand to show the way to it.
    if (!shaken) show("hand1");
    moveTo("LOADIN-BAR-2", {-2.681f, 0.252f}, 0.3f);
  }

  // The share is an absolute level, not an addition. The three shakes ask for 0.3, 0.6 and 1, so
  // repeating a shake leaves the gems and the bar where they already are.
  void shine(float share) {
    playParticles(kSugar);
    fadeTo(kShinyDiamonds, share, 0.3f);
    playSound("Audio Source");
    scaleXTo("LOADING-BAR", share, 1);
  }

  // Until the shaker is re-routed, a tap only repeats the shake before it.
  Routine effect_wait(Name nextShake) {
    co_await seconds(0.8f);
    stopParticles(kSugar);
    co_await seconds(0.8f);
    reroute("particals", nextShake);
  }

  Routine effect_wait2() {
    co_await seconds(0.8f);
    stopParticles(kSugar);
    moveTo("LOADIN-BAR-2", {-5.19f, 0.252f}, 0.3f);
    moveTo("particals", {6.15f, 2.69f}, 0.3f);
    co_await seconds(0.8f);
    playSound("end_sound");
    co_await seconds(0.8f);
    co_await finale({});
  }

  bool shaken = false;
  // Lets the last shake through a single time, however often its button is tapped.
  Once closing;
};

class L1_scene4_drag : public DragHandler<L1_scene4> {
  void pressed() override {
    if (is("glass-2-front")) hide("hand");
  }

  void dragged() override {
    debug("a");
    // The row is used without a null test, so this handler must be put only on objects named in
    // kGlasses. The two places that offer it here keep to that.
    if (inside("kit_rect")) drop().Glass_drag(*rowOf(kGlasses));
  }
};

}  // namespace

void addScene4(ComponentTypes& types) {
  types.add<L1_scene4>("L1_scene4");
  types.add<L1_scene4_drag>("L1_scene4_drag");
}

}  // namespace pindlebox::level1
