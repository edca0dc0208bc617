// The lipsticks: melted candy is poured into a mould, chilled, and sprinkled with glitter.
#include "levels/level3/candy_scenes.h"
#include "levels/level3/level3.h"

namespace pindlebox::level3 {
namespace {

// The rows must stay in the order blue, green, pink, because `chosen` picks them by position:
// green is stored as 2 and gives row 2 - 1 = 1. A stored value that is neither blue nor green
// gives row 3 - 1 = 2, the last.
constexpr ByColour<Lipstick> kLipsticks{{
    {.melted = "blue",
     .stream = "particle2",
     .afterStream = 0.7f,
     .inMould = "blue-fill",
     .plain = "2",
     .bottle = "glitter2",
     .cap = "glitter-cap2",
     .glitter = "bowl_particles2",
     .glittering = "glitter-lipstics-2"},
    {.melted = "green",
     .stream = "particle1",
     .afterStream = 0.7f,
     .inMould = "green-fill",
     .plain = "3",
     .bottle = "glitter1",
     .cap = "glitter-cap1",
     .glitter = "bowl_particles1",
     .glittering = "glitter-lipstics-3"},
    {.melted = "laiquid",
     .stream = "particle",
     .afterStream = 0.8f,
     .inMould = "lip-stick--fill",
     .plain = "1",
     .bottle = "glitter",
     .cap = "glitter-cap",
     .glitter = "bowl_particles",
     .glittering = "glitter-lopstic-4"},
}};

// Ties a bound method to one child of `effects` and to the effect that a tap on it sets off.
struct Snowflake {
  Name method;
  std::size_t child;  // of `effects`
  EffectTap tap;
};

// The rows follow the numbers in the method names, not the order of the children: `effects1` is
// child 3. The hint and the sound belong to the first row alone.
constexpr std::array<Snowflake, 4> kSnowflakes{{
    {"effects1",
     3,
     {.tween = "effect1_anim", .hint = "hand1", .sound = "oven_sound", .particles = "particles1"}},
    {"effects2", 1, {.tween = "effect2_anim", .particles = "particles2"}},
    {"effects3", 0, {.tween = "effect3_anim", .particles = "particles3"}},
    {"effects4", 2, {.tween = "effect4_anim", .particles = "particles4"}},
}};

// A turn about the y axis, so the door swings on its side, where a single number turns an object
// flat on the stage.
constexpr Vec3 kDoorOpen{0, -135.181f, 0};

}  // namespace

void Level3_Scene4_script::bind(Bindings& bindings) {
  bindings.field("effects", effects);
  bindings.method("ovendoor", [this] { ovendoor(); });
  bindings.method("lipstick1", [this] { lipstick1(); });
  bindings.method("ovendoor1", [this] { ovendoor1(); });
  bindings.method("glitters", [this] { glitters(); });
  for (const Snowflake& each : kSnowflakes) {
    // The row is held by reference, which is sound because the table is never destroyed while the
    // program runs.
    bindings.method(each.method, [this, &each] { tapSnowflake(each.child, each.tap); });
  }
}

const Lipstick& Level3_Scene4_script::colour() const {
  return chosen(kLipsticks, world(), kCandyColour);
}

Routine Level3_Scene4_script::opening() {
  show(colour().melted);
  moveTo("try", {-0.1f, 1.05f}, 0.3f);
  offer<Level3_scene3_Drag>("try", "hand");
  co_return;
}

void Level3_Scene4_script::try_drag() {
  moveTo("try", {-0.878f, 0.82f}, 0.3f);
  run(try_wait());
}

Routine Level3_Scene4_script::try_wait() {
  co_await seconds(0.5f);
  turnTo("try", -52.418f, 0.3f);
  playParticles(colour().stream);
  playSound("try_sound");
  scaleTo(colour().melted, 0, 2.5f, Ease::Linear);
  // Both scalings run for 2.5 seconds, although the stream stops after 1. The pauses below add up
  // to at least 2.7 seconds before the mould moves in, so it is full by then.
  scaleTo(colour().inMould, 0.8f, 2.5f, Ease::Linear);
  co_await seconds(1);
  stopParticles(colour().stream);
  stopSound("try_sound");
  co_await seconds(colour().afterStream);
  turnTo("try", 0, 1);
  moveTo("try", {-4.75f, 0.95f}, 0.3f);
  co_await seconds(0.2f);
  playParticles("complete_particles");
  playSound("Audio Source");
  co_await seconds(0.8f);
  moveTo("lipstics", {0.01f, -2.17f}, 0.3f);
  co_await seconds(0.8f);
  moveTo("frig", {0, 0.35f}, 0.3f);
  co_await seconds(0.2f);
  if (!doorOpened_) show("hand2");  // a door tapped on its way in needs no hint
}

void Level3_Scene4_script::ovendoor() {
  // At once: a second `door_wait` would switch the door off just when it has to be shut.
  disableButton("door");
  doorOpened_ = true;
  hide("hand2");
  playSound("open_door");
  turnTo("door", kDoorOpen, 0.3f);
  // The lipsticks can be dragged 1 second later, well after the door's turn of 0.3 seconds.
  run(door_wait());
}

Routine Level3_Scene4_script::door_wait() {
  co_await seconds(1);
  offer<Level3_scene3_Drag>("lipstics", "hand5");
}

void Level3_Scene4_script::lipstick() {
  hide("hand5");
  run(lipstick_wait());
}

Routine Level3_Scene4_script::lipstick_wait() {
  co_await seconds(0.1f);
  moveTo("lipstics", {-0.01f, 0.24f}, 0.3f);
  scaleTo("lipstics", 0.5f, 0.3f);
  enableButton("door");
  show("hand2 (1)");
  // The next tap shuts the door on the lipsticks. The button has been off since the tap that
  // opened it.
  reroute("door", "lipstick1");
}

void Level3_Scene4_script::lipstick1() {
  // Until the lipsticks have set: another tap would call back the hint of a snowflake now gone.
  disableButton("door");
  hide("hand2 (1)");
  turnTo("door", 0, 0.3f);
  playSound("open_door");
  moveTo("bar-back", {0.34f, 3.24f}, 0.3f);
  moveTo("frig", {0.17f, 0.17f}, 0.3f);
  scaleTo("frig", 1, 0.3f);
  // The snowflakes appear only with the door shut, and their tweens are started once their parent
  // is active.
  effects->setActive(true);
  for (const Snowflake& each : kSnowflakes) playTween(each.tap.tween);
  show("hand1");
}

// Takes `tap` by value: the bar and the sparkle are filled in on the copy, and the constant table
// stays as it is. The number of taps is all that `update` needs to go on.
void Level3_Scene4_script::tapSnowflake(std::size_t child, EffectTap tap) {
  Object& snowflake = effects->child(child);
  // Each snowflake counts once: four taps on one would let the fridge leave with the other three
  // still in it, off the edge of the stage.
  disableButton(snowflake);
  turnTo(snowflake, {0, -360, 0}, 0.5f);
  tap.bar = "bar-front";
  tap.sparkle = snowflake.name;
  effectTap(tap);
  ++count;
}

void Level3_Scene4_script::update() {
  // The count stays at 4 from the last tap on, and `main_helper` makes sure that the routine
  // starts once and not at each update. The 4 has to match the number of rows in `kSnowflakes`.
  if (main_helper.fires(count == 4)) run(wait());
}

Routine Level3_Scene4_script::wait() {
  co_await seconds(0.5f);
  // The filling gives way to the finished lipstick, which grows for 2 seconds behind the shut
  // door. The door can be tapped after 1.5 of them.
  hide(colour().inMould);
  scaleTo(colour().plain, 1, 2);
  co_await seconds(1);
  for (const Snowflake& each : kSnowflakes) {
    // The particles of a tapped snowflake may run until here, where the four are stopped together.
    stopParticles(each.tap.particles);
    disableButton(effects->child(each.child));
  }
  stopSound("oven_sound");
  co_await seconds(0.5f);
  // The door opens to its new step only: a tap meanwhile would shut it again.
  enableButton("door");
  show("hand2");
  reroute("door", "ovendoor1");
}

void Level3_Scene4_script::ovendoor1() {
  disableButton("door");  // another tap would bring the moulds and the bottle back
  hide("hand2");
  turnTo("door", kDoorOpen, 0.3f);
  run(door_wait1());
}

Routine Level3_Scene4_script::door_wait1() {
  co_await seconds(0.5f);
  scaleTo("lipstics", 0.7f, 0.3f);
  moveTo("lipstics", {-0.1f, -1.88f}, 0.3f);
  scaleTo("lipstics", 1, 0.3f);
  co_await seconds(0.5f);
  // The fridge leaves half a second after the lipsticks have started out of it, so their move of
  // 0.3 seconds is over.
  moveTo("frig", {5.49f, -0.29f}, 0.3f);
  moveTo("bar-back", {0.44f, 5.57f}, 0.3f);
  co_await seconds(0.5f);
  moveTo("lipstics", {0.04f, -1.13f}, 0.3f);
  co_await seconds(0.5f);
  moveTo(colour().bottle, {1.9f, -1.63f}, 0.3f);
  co_await seconds(0.5f);
  setShown("hand4", sprite(colour().cap).enabled());  // a quick child has the cap off already
}

void Level3_Scene4_script::glitters() {
  disableButton(colour().cap);  // or the unseen cap would take the presses meant for the bottle
  hide({"hand4", colour().cap});
  run(glitters_wait1());
}

Routine Level3_Scene4_script::glitters_wait1() {
  co_await seconds(0.5f);
  // The bottle can be dragged only from here, once its cap is gone.
  offer<Level3_scene3_Drag>(colour().bottle, "hand3");
}

void Level3_Scene4_script::glitters_drag() {
  moveTo(colour().bottle, {1.282f, 1.19f}, 0.3f);
  turnTo(colour().bottle, 90.774f, 0.3f);
  playParticles(colour().glitter);
  // The first of four coats. The glittering picture goes through 0.3, 0.5, 0.8 and 1, while the
  // plain one goes through 0.7, 0.5, 0.3 and 0.
  coat(0.3f, 0.7f);
  run(glitter_wait());
}

// Fades one picture in over the other. The two values are set separately and need not add up to 1:
// the third coat uses 0.8 and 0.3.
void Level3_Scene4_script::coat(float glittering, float plain) {
  fadeEach({{colour().glittering, glittering}, {colour().plain, plain}}, 0.3f);
}

Routine Level3_Scene4_script::glitter_wait() {
  const Name bottle = colour().bottle;
  co_await seconds(1);
  moveTo(bottle, {1.282f, 0.681f}, 0.3f);
  coat(0.5f, 0.5f);
  co_await seconds(1);
  moveTo(bottle, {-1.2f, 1.19f}, 0.3f);
  // About half a turn on from 90.774, so the bottle pours from the other side for the second half
  // of the coating.
  turnTo(bottle, 270.656f, 0.3f);
  coat(0.8f, 0.3f);
  co_await seconds(1);
  moveTo(bottle, {-1.2f, 0.51f}, 0.3f);
  // The plain lipstick is now fully faded out, and only the glittering one is seen.
  coat(1, 0);
  stopParticles(colour().glitter);
  co_await seconds(0.8f);
  turnTo(bottle, 0, 0.3f);
  moveTo(bottle, {-5.08f, 0.51f}, 0.3f);
  co_await seconds(0.8f);
  playSound("End_sound");
  playParticles("complete_particles");
  co_await seconds(0.8f);
  co_await finale({.to = Vec2{2.64f, 3}, .time = 0.5f, .ease = Ease::Linear});
}

// Adds the script alone. The drag handler that this scene offers is registered by `addScene3`, so
// that call is needed too.
void addScene4(ComponentTypes& types) { types.add<Level3_Scene4_script>("Level3_Scene4_script"); }

}  // namespace pindlebox::level3
