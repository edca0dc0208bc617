// Eye shadow: fruit colours four jars of glitter, and they are poured into the palette.
#include <algorithm>
#include <set>

#include "levels/level2/level2.h"
#include "shell/drag_handler.h"
#include "shell/step_script.h"

namespace pindlebox::level2 {
namespace {

// One colour, all the way from its fruit to its well in the palette.
struct Shade {
  Name button;  // the method that the fruit's bubble sends
  Name bubble;  // hidden once its fruit has dropped; the blueberry's stays
  // Kept apart from bubble because the blueberry has a button to disable but no bubble to hide.
  Name bubbleButton;
  Name piece;
  Vec2 fallsTo;
  Name burst;
  // Also the key under which s_helper records that this colour is mixed.
  Name pile;
  // Revealed by the mixing, then dragged to the palette; the drag handler finds its shade by this
  // name.
  Name pot;
  Name powder;  // in the pot
  // Shown while the pot is held, and the area the pot must reach.
  Name outline;
  Vec2 poursFrom;
  Name stream;
  Name fill;
};

// The order is relied on by index: Purple_Drag to Blue_Drag, their routines and kDrops in the
// handler all count from purple at 0 to blue at 3.
constexpr std::array kShades{
    Shade{.button = "Grapes",
          .bubble = "bar-graps",
          .bubbleButton = "bar-graps",
          .piece = "graps-pec",
          .fallsTo = {-2.39f, -2.43f},
          .burst = "particles",
          .pile = "glitter",
          .pot = "prple",
          .powder = "prple-powder",
          .outline = "final-glitter_rect",
          .poursFrom = {0.862f, 0.771f},
          .stream = "prple_particle",
          .fill = "final-glitter"},
    Shade{.button = "Strawberry",
          .bubble = "bar-stwberry",
          .bubbleButton = "bar-stwberry",
          .piece = "stwberry-pec",
          .fallsTo = {-0.84f, -2.34f},
          .burst = "particles1",
          .pile = "glitter (1)",
          .pot = "pink",
          .powder = "pink-powder",
          .outline = "pink-final_rect",
          .poursFrom = {-0.22f, 0},
          .stream = "pink_particle",
          .fill = "pink-final"},
    Shade{.button = "Kiwi",
          .bubble = "bar-kiwi",
          .bubbleButton = "bar-kiwi",
          .piece = "kiwi-pec",
          .fallsTo = {0.68f, -2.46f},
          .burst = "particles2",
          .pile = "glitter (2)",
          .pot = "green",
          .powder = "green-powder",
          .outline = "green-final_rect",
          .poursFrom = {0.858f, 0.254f},
          .stream = "Green_particle",
          .fill = "green-final"},
    Shade{.button = "bluebery",
          .bubble = "",
          .bubbleButton = "bar-blueberry",
          .piece = "blue-berry-pec",
          .fallsTo = {2.114f, -2.397f},
          .burst = "particles3",
          .pile = "glitter (3)",
          .pot = "blue",
          .powder = "blue-powder",
          .outline = "blue-final_rect",
          .poursFrom = {-0.21f, 0.81f},
          .stream = "blue_particle",
          .fill = "blue-final"},
};

constexpr Vec2 kSpoonRest{1.39f, 0.13f};

class L2_scene16_Drag;

// Three stages follow one another: fruits are dropped by tapping, piles are mixed with the spoon,
// and pots are poured into the palette. Each stage has its own tally (count, s_helper, count1),
// and update() compares each with the number of shades, with a Once apiece so that every change of
// stage happens a single time.
class L2_scene16 : public StepScript {
 public:
  L2_scene16() : StepScript({.next = "TRB_L2_scene17"}) {}

  bool mixed(const Shade& shade) const { return s_helper.contains(shade.pile); }

  // Called when a pile has been rubbed enough. Recording the pile makes mixed() true, so mix()
  // passes over it from then on, and the set's size tells update() how many colours are done.
  void spoon_Drag(const Shade& shade) {
    if (shade.pile == "glitter (2)") hide(shade.pile);
    win_sound_play();
    moveTo("spoon", kSpoonRest, 0.5f);
    s_helper.insert(shade.pile);
    playParticles(shade.burst);
  }
  void Purple_Drag() { potDropped(kShades[0], purple_wait()); }
  void pink_Drag() { potDropped(kShades[1], pink_wait()); }
  void Green_Drag() { potDropped(kShades[2], Green_wait()); }
  void Blue_Drag() { potDropped(kShades[3], Blue_wait()); }

 private:
  void bind(Bindings& bindings) override {
    for (const Shade& shade : kShades) {
      // Capturing the shade by reference works because it is an element of kShades, which lives as
      // long as the program, and not a copy local to the loop.
      bindings.method(shade.button, [this, &shade] { dropFruit(shade); });
    }
  }

  Routine opening() override {
    offer<L2_scene16_Drag>("spoon", "hand");
    co_return;
  }

  void dropFruit(const Shade& shade) {
    // Each fruit drops once: a bubble tapped again would count it twice, and bring the spoon while
    // other fruit is still up.
    disableButton(shade.bubbleButton);
    // The opening's hint goes with the grapes; tapping another fruit first leaves it showing.
    if (shade.button == "Grapes") hide("hand");
    moveTo(shade.piece, shade.fallsTo, 0.5f);
    hide(shade.bubble);
    playParticles(shade.burst);
    win_sound_play();
    ++count;
  }

  void update() override {
    if (main_helper.fires(count == kShades.size())) moveTo("spoon", kSpoonRest, 0.5f);
    // A set holds each pile once, so its size reaches 4 only when four different piles are mixed.
    if (main_helper1.fires(s_helper.size() == kShades.size())) {
      // The spoon is withdrawn before it moves off, as it has no more work.
      withdraw("spoon");
      moveTo("spoon", {5.01f, 0.74f}, 0.5f);
      run(spoon_wait());
    }
    if (main_helper2.fires(count1 == kShades.size())) run(Finsih());
  }

  Routine spoon_wait() {
    co_await seconds(0.8f);
    moveTo("shadow", {-0.09f, -0.21f}, 0.5f);
    // Offered together after the palette's move has been started, so the pots can be poured in any
    // order.
    for (const Name pot : {"green", "blue", "pink", "prple"}) offer<L2_scene16_Drag>(pot);
  }

  void potDropped(const Shade& shade, Routine pouring) {
    moveTo(shade.pot, shade.poursFrom, 0.5f);
    run(std::move(pouring));
  }

  Routine purple_wait() { co_await pourPot(&kShades[0]); }
  Routine pink_wait() { co_await pourPot(&kShades[1]); }
  Routine Green_wait() { co_await pourPot(&kShades[2]); }
  Routine Blue_wait() { co_await pourPot(&kShades[3]); }

  // The pointer stays valid across the waits because it points into kShades.
  Routine pourPot(const Shade* shade) {
    co_await pour({.container = shade->pot,
                   .tilt = 61.171f,
                   .particles = shade->stream,
                   .sound = "sound",
                   .fills = shade->fill,
                   .drains = shade->powder,
                   .burst = "",
                   .beforeTilt = 0});
    co_await putAway({.container = shade->pot, .to = {5.74f, 0.64f}, .after = 0});
    // Comes after the pot is put away, so the last pot has been dealt with before update() starts
    // Finsih.
    ++count1;
  }

  Routine Finsih() {
    moveTo("shadow", {-0.05f, -0.89f}, 0.5f);
    co_await seconds(1);
    playParticles("Complete_particles");
    playSound("End_sound");
    co_await seconds(0.8f);
    co_await finale({.to = Vec2{2.56f, 3.03f}, .time = 0.5f, .ease = Ease::Linear});
  }

  std::size_t count = 0;    // taps on fruit
  std::size_t count1 = 0;   // pots poured
  std::set<Name> s_helper;  // the piles that are mixed
  Once main_helper;
  Once main_helper1;
  Once main_helper2;
};

class L2_scene16_Drag : public DragHandler<L2_scene16> {
  void pressed() override {
    // Null for the spoon, which has no outline and keeps its order.
    if (const Shade* own = shade()) {
      show(own->outline);
      setOrder(owner(), 7);
    }
  }

  void dragged() override {
    if (is("spoon")) mix();
    if (const Shade* own = shade(); own && inside(own->outline)) {
      using Step = void (L2_scene16::*)();
      // own points into kShades, so its distance from the start is its index: for the green pot
      // that is 2, which picks Green_Drag.
      constexpr std::array<Step, kShades.size()> kDrops{
          &L2_scene16::Purple_Drag, &L2_scene16::pink_Drag, &L2_scene16::Green_Drag,
          &L2_scene16::Blue_Drag};
      (drop().*kDrops.at(static_cast<std::size_t>(own - kShades.data())))();
    }
  }

  void released() override {
    if (const Shade* own = shade()) hide(own->outline);
  }

  // Tries every pile on each drag, since the spoon may go to them in any order. mixed() is asked
  // first, so a finished pile is not rubbed again. The script is reached through script() and not
  // drop(); spoon_Drag itself sends the spoon back to its rest.
  void mix() {
    for (const Shade& shade : kShades) {
      const Rub mixing{
          .target = shade.pile, .reveal = shade.pot, .cover = {shade.pile, shade.piece}};
      if (!script().mixed(shade) && rub(mixing)) script().spoon_Drag(shade);
    }
  }

  // Looks the held object up by its name among the pots. The result points at the element in
  // kShades and not at a copy, which the index in dragged() depends on.
  const Shade* shade() const {
    const auto found = std::ranges::find(kShades, name(), &Shade::pot);
    return found == kShades.end() ? nullptr : &*found;
  }
};

}  // namespace

void addScene16(ComponentTypes& types) {
  types.add<L2_scene16>("L2_scene16");
  types.add<L2_scene16_Drag>("L2_scene16_Drag");
}

}  // namespace pindlebox::level2
