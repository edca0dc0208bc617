// The tray of candy sets in the fridge while the clock goes once round.
#include "levels/level2/level2.h"
#include "shell/cooking/tap_counter.h"
#include "shell/step_script.h"

namespace pindlebox::level2 {
namespace {

// Where a tap on the clock sends its needle.
struct Quarter {
  // Angles are absolute, not steps: the four taps lead to about -92, -180, -257 and -357, nearly a
  // full turn. Each angle has its own place, so the needle is moved as well as turned.
  float degrees;
  Vec2 place;
};

constexpr std::array kQuarters{
    Quarter{-92.027f, {-0.142f, -0.027f}},
    Quarter{-180.242f, {0, 0.31f}},
    Quarter{-257.273f, {0.14f, -0.02f}},
    Quarter{-356.764f, {0, -0.12f}},
};

constexpr Vec2 kOnTable{-0.11f, -2.59f};

class L2_scene5 : public StepScript {
 public:
  L2_scene5() : StepScript({.next = "TRB_L2_scene6"}) {}

  // The door answers once each time it is to be opened: a second opening would pull the tray back
  // out, or play the ending again.
  void Fridg_door() {
    hide("hand");
    disableButton("fridge-door");
    openDoor();
    run(Fridge_doorwait());
  }

  // One button does two jobs. The first tap shrinks the tray into the fridge and sets count to 1;
  // the next finds count at 1 and shuts the door.
  void Try_btn() {
    hide("hand 1");
    if (count == 1) return shutDoor();
    moveTo("try", {-0.2f, -0.29f}, 0.5f);
    scaleTo("try", 0.5f, 0.5f);
    playSound("sound");
    playParticles("sparkles (1)");
    count = 1;
    show("hand 2");
  }

  void clock_btn() {
    hide("hand3");
    const TapCounter::Tap tap = count1.tap();
    // The tap has to be counted first: the first tap gives a count of 1 and so index 0. Read
    // before it, the index would fall outside the table and at() would throw.
    const Quarter& quarter = kQuarters.at(count1.count() - 1);
    turnTo("nidel-1", quarter.degrees, 0.7f);
    moveTo("nidel-1", quarter.place, 0.7f);
    playSound("Nedl_sound");
    if (tap != TapCounter::Tap::Last) return;
    // The candy is swapped for its set form while the door is still shut.
    show("final-mixture");
    hide("m");
    run(clock_wait());
  }

  // Answers the same door as Fridg_door, once clock_wait has rerouted it.
  void Fridge_btn2() {
    hide("hand");
    disableButton("fridge-door");
    run(Fridge_wait1());
  }

 private:
  void bind(Bindings& bindings) override {
    bindings.field("clock1", clock1);
    bindings.method("Fridg_door", [this] { Fridg_door(); });
    bindings.method("Try_btn", [this] { Try_btn(); });
    bindings.method("clock_btn", [this] { clock_btn(); });
    bindings.method("Fridge_btn2", [this] { Fridge_btn2(); });
  }

  Routine opening() override {
    co_await seconds(0.5f);
    show("hand");
    enableButton("fridge-door");
  }

  // The clock is switched off before the door swings, and shutDoor switches it on again.
  void openDoor() {
    clock1->setActive(false);
    turnTo("fridge-door", Vec3{0, -96.07f, 0}, 0.7f);
  }

  void shutDoor() {
    hide("hand 2");
    turnTo("fridge-door", 0, 0.7f);
    clock1->setActive(true);
    scaleTo("clock", 1, 0.5f);
    moveTo("clock", {0.13f, -0.37f}, 0.5f);
    run(Try_wait());
  }

  Routine Fridge_doorwait() {
    // Just longer than the door's 0.7 s swing, so the tray comes out through an open door.
    co_await seconds(0.8f);
    moveTo("try", kOnTable, 0.5f);
    disableButton("fridge-door");
    co_await seconds(0.3f);
    show("hand 1");
    enableButton("try");
  }

  Routine Try_wait() {
    co_await seconds(0.2f);
    show("hand3");
    disableButton("try");
    enableButton("clock");
  }

  Routine clock_wait() {
    // Switched off first of all, for the table has no fifth place for the needle.
    disableButton("clock");
    co_await seconds(0.7f);
    scaleTo("clock", 0.5f, 0.5f);
    moveTo("clock", {0.13f, 1.05f}, 0.5f);
    co_await seconds(0.2f);
    show("hand");
    enableButton("fridge-door");
    reroute("fridge-door", "Fridge_btn2");
  }

  Routine Fridge_wait1() {
    co_await seconds(0.3f);
    disableButton("fridge-door");
    openDoor();
    moveTo("try", kOnTable, 0.5f);
    // The tray was shrunk to 0.5 on going in, and grows to 0.8 as it comes out.
    scaleTo("try", 0.8f, 0.5f);
    co_await seconds(0.1f);
    playSound("Complete_sound");
    playParticles("sparkles (2)");
    co_await seconds(0.8f);
    co_await finale({.to = Vec2{2.54f, 2.99f}, .time = 0.5f});
  }

  int count = 0;  // 1 once the tray is in the fridge
  // Sized from the table, so the last tap is the one that uses the last quarter.
  TapCounter count1{kQuarters.size()};
  ObjectRef clock1;
};

}  // namespace

void addScene5(ComponentTypes& types) { types.add<L2_scene5>("L2_scene5"); }

}  // namespace pindlebox::level2
