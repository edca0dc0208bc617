// The butter: eight pieces hop into the pan, and are stirred over the flame until they melt.
#include "levels/level3/level3.h"
#include "shell/cooking/stirring.h"
#include "shell/drag_handler.h"

namespace pindlebox::level3 {
namespace {

struct Piece {
  Name method;
  Name name;
  Vec2 inPan;
  Name hint;
};

constexpr std::array kPieces{
    Piece{"Butter", "butter7", {1.367f, 0.397f}},
    Piece{"Butter1", "butter6", {0.63f, 0.02f}},
    Piece{"Butter2", "butter5", {0.69f, 0.41f}},
    Piece{"Butter3", "butter4", {-0.13f, 0.18f}, "hand1"},
    Piece{"Butter4", "butter3", {0.09f, 0.72f}},
    Piece{"Butter5", "butter2", {-0.66f, 0.53f}},
    Piece{"Butter6", "butter1", {-0.56f, 1.05f}},
    Piece{"Butter7", "butter", {-1, 0.21f}},
};

// Some pieces melt halfway at one milestone, and wholly at the next.
struct Melting {
  Names pieces;
  Names mixtures;
  int halfAt;
  float halfBar;
  int goneAt;
  float goneBar;
};

constexpr Names kMixtures{"mixture1", "mixture2", "finalmixture"};
constexpr std::array kMeltings{
    Melting{{"butter", "butter1"}, "mixture1", 20, 0.61f, 40, 1.19f},
    Melting{{"butter3", "butter4"}, {"mixture1", "mixture2"}, 60, 1.64f, 80, 2.37f},
    Melting{{"butter5", "butter6", "butter7"}, kMixtures, 100, 3.06f, 120, 4.03f},
};
constexpr int kLastSweep = 130;

constexpr Rect kInPan{.left = -0.764f, .right = 1.694f, .bottom = 0.978f, .top = 1.926f};

class L3_scene5 : public StirringScript {
 public:
  L3_scene5() : StirringScript({.next = "TRB_L3_scene6"}, kMixtures) {}

 private:
  void bind(Bindings& bindings) override {
    StirringScript::bind(bindings);
    for (const Piece& piece : kPieces) {
      bindings.method(piece.method, [this, &piece] { Butter(piece); });
    }
    bindings.method("button_on", [this] { run(wait()); });
  }

  Routine opening() override {
    moveTo("selender", {-0.14f, -0.93f}, 0.5f, Ease::Linear);
    co_await seconds(0.8f);
    moveTo("fri-pen", {0.06f, -0.12f}, 0.5f, Ease::Linear);
    co_await seconds(0.8f);
    moveTo("Butter", {0.1480913f, 0.4246183f}, 0.5f, Ease::Linear);
    co_await seconds(0.8f);
    if (!butterPast()) show("hand1");  // the dish can be tapped as it slides in
  }

  void Butter(const Piece& piece) {
    hide(piece.hint);
    if (!piece.hint.empty()) hand1Heeded = true;
    moveTo(piece.name, piece.inPan, 0.5f);
    ++count;
  }

  void update() override {
    // A knob tapped before the last piece has lit the fire already: no hand points at it then.
    if (main_helper.fires(count == kPieces.size())) {
      hide("hand1");  // eight taps, though maybe all on one piece, end the butter's step
      if (!lit) show("hand");
    }
    StirringScript::update();
  }

  Routine wait() {
    co_await seconds(0.8f);
    hide("hand");
    hide("hand1");  // a knob turned first moves the scene on past the butter
    show("selendr-fire");
    lit = true;
    co_await seconds(0.8f);
    if (stir.a > 0) co_return;  // a later tap on the knob must not fetch the spoon again
    moveTo("spoon", {0.58f, 1.09f}, 0.5f, Ease::OutBounce);
    co_await seconds(0.8f);
    moveTo("bar-back", {0.09f, 3.28f}, 0.5f, Ease::OutBounce);
    show("around");
    stir.on = true;
  }

  void swept(int a) override {
    for (const Melting& melting : kMeltings) {
      if (a == melting.halfAt) melt(melting, 0.6f, 0.5f, melting.halfBar);
      if (a == melting.goneAt) melt(melting, 0, 1, melting.goneBar);
    }
    if (a == kLastSweep) {
      endStirring();
      playParticles("Bubbles");
      playSound("Audio Source");
      run(spoon_wait());
    }
  }

  void melt(const Melting& melting, float solid, float melted, float bar) {
    fadeTo(melting.pieces, solid, 0.3f);
    fadeTo(melting.mixtures, melted, 0.3f);
    playParticles("Bubbles");
    moveTo("DepthMask", {bar, 0}, 0.7f);
    run(mix_anim());
  }

  Routine spoon_wait() {
    co_await seconds(0.8f);
    moveTo("spoon", {-0.54f, 7.26f}, 0.5f, Ease::Linear);
    moveTo("bar-back", {0.46f, 5.29f}, 0.5f, Ease::Linear);
    hide("around");
    co_await seconds(1);
    co_await finale({.to = Vec2{2.521f, 3.252f}, .time = 0.5f, .ease = Ease::Linear});
  }

  // The dish's hand has no more to ask for.
  bool butterPast() const { return hand1Heeded || count >= kPieces.size() || lit; }

  std::size_t count = 0;  // taps on butter
  Once main_helper;
  bool lit = false;          // the knob has lit the fire
  bool hand1Heeded = false;  // the piece that takes "hand1" away has been tapped
};

class L3_scene5_Drag : public DragHandler<L3_scene5> {
 public:
  L3_scene5_Drag() { playsSounds = false; }

 private:
  // The spoon stirs quietly: its sound is only ever stopped.
  void pressed() override {
    stopSound("spoon_sound");
    script().grabTool();
  }
  void dragged() override { clampTo(kInPan); }
  void released() override {
    stopSound("spoon_sound");
    script().releaseTool();
  }
};

}  // namespace

void addScene5(ComponentTypes& types) {
  types.add<L3_scene5>("L3_scene5");
  types.add<L3_scene5_Drag>("L3_scene5_Drag");
}

}  // namespace pindlebox::level3
