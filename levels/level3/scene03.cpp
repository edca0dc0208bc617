// The candy: picked, unwrapped, smashed in a bag, and melted on the stove.
#include "levels/level3/candy_scenes.h"
#include "levels/level3/level3.h"
#include "shell/game_manager.h"

namespace pindlebox::level3 {
namespace {

// Rows are found here by the name of the choice, through `candy`, and not by their position. Each
// row carries its own `colour`, which is the number stored for the next scene.
constexpr ByColour<Candy> kCandies{{
    {.colour = kBlue,
     .choice = "blue-candy",
     .chooseMethod = "select_candy1",
     .wrapped = "blue-cover-candy",
     .wrappedAt = {-4.26f, -3.79f},
     .unwrapMethod = "bluecover_candy",
     .unwrapped = "bluecandy",
     .inBagAt = {-5.08f, -6.98f},
     .cracked = "blue1",
     .crushed = "blue-bag-laiquid",
     .afterCrushing = 0.5f,
     .inPan = "plestic-bag-leiquid1",
     .melted = "laiquid"},
    {.colour = kGreen,
     .choice = "green-candy",
     .chooseMethod = "select_candy2",
     .wrapped = "green-cover-candy",
     .wrappedAt = {0.75f, 2.41f},
     .unwrapMethod = "greencover_candy",
     .unwrapped = "greencandy",
     .inBagAt = {-0.02000003f, -0.83f},
     .cracked = "green1",
     .crushed = "green-bag-leiquid",
     .inPan = "green-bag-leiquid1",
     .melted = "green"},
    {.colour = kPink,
     .choice = "pink-candy",
     .chooseMethod = "select_candy3",
     .wrapped = "pinkcover-candy",
     .wrappedAt = {0.75f, 2.41f},
     .unwrapMethod = "Pinkcover_candy",
     .unwrapped = "pink-candy",
     .inBagAt = {-0.02000003f, -0.83f},
     .cracked = "pink-1",
     .crushed = "pink-bag-laiquid",
     .inPan = "pink-bag-laiquid1",
     .melted = "pink"},
}};

constexpr Name kShutBag = "plestic-bad-1";
constexpr Name kOpenBag = "plastic-bad-2";
constexpr Name kLitMatch = "match-box-stick-2";
constexpr Vec2 kHammerRest{0.6f, 2.76f};
constexpr Vec2 kHammerOverBag{1.63f, 0.53f};
// How far the candy has melted at each stage. The first value comes twice, which holds the bar at
// 0.2 for one more pause, and the last must be 1, since the loop leaves out its pause only there.
constexpr std::array kMeltingStages{0.2f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

}  // namespace

void Level3_Scene3_script::bind(Bindings& bindings) {
  // The lambdas keep a reference to the row itself. The table lives as long as the program, so the
  // reference outlasts this loop.
  for (const Candy& each : kCandies) {
    bindings.method(each.chooseMethod, [this, &each] { select_candy(each); });
    bindings.method(each.unwrapMethod, [this, &each] { cover_candy(each); });
  }
  bindings.method("plasticbag", [this] { plasticbag(); });
  bindings.method("plasticbag3", [this] { plasticbag3(); });
  bindings.method("Next_btrn", [this] { Next_btn(); });
  // Bound to an empty function, so the name exists but calling it does nothing.
  bindings.method("More_Gamesbtn", [] {});
}

// Throws when the stored name matches none of the rows, so a step that may run without a choice
// has to test `candy_name` first, as `wait1` does.
const Candy& Level3_Scene3_script::candy() const {
  for (const Candy& each : kCandies) {
    if (game().candy_name == each.choice) return each;
  }
  throw SceneError("no candy has been chosen");
}

Routine Level3_Scene3_script::opening() {
  moveTo("CANDY", {-0.1495802f, -1.82689f}, 0.3f);
  // Makes this a coroutine although it has nothing to wait for.
  co_return;
}

void Level3_Scene3_script::select_candy(const Candy& picked) {
  // The choice counts only if the object shows the picture that bears its own name. With another
  // picture `candy_name` keeps its earlier value, while the panel leaves all the same.
  if (sprite(picked.choice).sprite->name() == picked.choice) game().candy_name = picked.choice;
  moveTo("CANDY", {5.73f, -1.82689f}, 0.3f);
  run(wait());
}

Routine Level3_Scene3_script::wait() {
  co_await seconds(0.5f);
  moveTo(kShutBag, {0.03f, -0.81f}, 0.3f, Ease::Linear);
  co_await seconds(0.2f);
  if (!bagOpened_) show("hand");  // a bag tapped on its way in needs no hint
}

void Level3_Scene3_script::plasticbag() {
  disableButton(kShutBag);  // a second tap would bring the candy's hint back after its tap
  bagOpened_ = true;
  hide("hand");
  run(wait1());
}

Routine Level3_Scene3_script::wait1() {
  co_await seconds(0.5f);
  show(kOpenBag);
  hide(kShutBag);
  // Without a choice `candy` would throw. The open bag then stays on the stage, and no candy comes
  // in.
  if (!game().candy_name) co_return;
  moveTo(candy().wrapped, candy().wrappedAt, 0.5f, Ease::Linear);
  show("hand1");
}

// Works on the row whose button was tapped, while the routine it starts goes by the stored choice.
void Level3_Scene3_script::cover_candy(const Candy& tapped) {
  disableButton(tapped.wrapped);  // or the candy could be offered again from inside the bag
  hide("hand1");
  show(tapped.unwrapped);
  run(cover_wait());
}

Routine Level3_Scene3_script::cover_wait() {
  co_await seconds(0.5f);
  moveTo(candy().wrapped, {6.54f, 2.41f}, 0.5f, Ease::Linear);
  offer<Level3_scene3_Drag>(candy().unwrapped, "hand2");
}

void Level3_Scene3_script::candydrag() {
  hide("hand2");
  moveTo(candy().unwrapped, candy().inBagAt, 0.3f);
  // The bags change places again: the shut one hides the open one's part, and is the object that
  // is later turned over and poured.
  show(kShutBag);
  hide(kOpenBag);
  win_sound_play();
  playParticles("mixparticles1");
  run(candywait());
}

Routine Level3_Scene3_script::candywait() {
  co_await seconds(0.5f);
  moveTo("hit", kHammerRest, 0.3f);
  offer<Level3_scene3_Drag>("hit", "hand2");
}

void Level3_Scene3_script::hit_drag() {
  moveTo("hit", kHammerOverBag, 0.3f);
  run(hit_wait());
}

void Level3_Scene3_script::hit_drag2() {
  moveTo("hit", kHammerOverBag, 0.3f);
  run(hit_wait1());
}

// Each pause of 0.5 seconds outlasts the 0.3 seconds of the move or turn before it. The routine
// returns with the hammer down, so that the caller can change the candy at the moment of the blow.
Routine Level3_Scene3_script::swingHammer() {
  co_await seconds(0.5f);
  turnTo("hit", 57.746f, 0.3f);
  co_await seconds(0.5f);
}

Routine Level3_Scene3_script::liftHammer() {
  win_sound_play();
  playParticles("mixparticles1");
  turnTo("hit", 0, 0.3f);
  co_await seconds(0.5f);
  moveTo("hit", kHammerRest, 0.3f);
  co_await seconds(0.5f);
}

Routine Level3_Scene3_script::hit_wait() {
  // Raised before the first pause, so that the next drop is taken for the second blow. The second
  // blow leaves it at 1, as the hammer is not offered again.
  ++count;
  co_await swingHammer();
  show(candy().cracked);
  hide(candy().unwrapped);
  co_await liftHammer();
  offer<Level3_scene3_Drag>("hit");
}

Routine Level3_Scene3_script::hit_wait1() {
  co_await swingHammer();
  hide(candy().cracked);
  show(candy().crushed);
  // Only the blue candy has a pause here, of 0.5 seconds. The others keep the default of 0.
  co_await seconds(candy().afterCrushing);
  co_await liftHammer();
  moveTo("hit", {5.24f, 2.44f}, 0.3f);
  co_await seconds(0.5f);
  turnTo(kShutBag, -180.808f, 0.3f);
  moveTo(kShutBag, {0.43f, 2.19f}, 0.3f);
  co_await seconds(0.8f);
  moveTo("fire-stand", {0.328f, -0.705f}, 0.3f);
  co_await seconds(0.5f);
  show("hand5");
  enableButton(kShutBag);
  // The button that opened the bag now pours from it. It was switched off by the first tap, and
  // comes back only when the bag hangs over the stove.
  reroute(kShutBag, "plasticbag3");
}

void Level3_Scene3_script::plasticbag3() {
  disableButton(kShutBag);  // a second pour would call back the matches after their turn
  hide("hand5");
  sprite(kShutBag).sprite = &world().loadSprite("plastic-bad-2");
  run(waitmix());
}

Routine Level3_Scene3_script::waitmix() {
  co_await seconds(0.5f);
  playParticles("Bubbles");
  scaleTo(candy().inPan, 1, 2.5f);
  win_sound_play();
  // The bag empties in 2 seconds while the pan takes 2.5 to fill. The pan's last half second falls
  // into the pause after the bag has moved away.
  scaleTo(candy().crushed, 0, 2);
  co_await seconds(2);
  stopParticles("Bubbles");
  moveTo(kShutBag, {5.94f, 2.39f}, 0.3f);
  co_await seconds(0.5f);
  moveTo("match-box", {-1.94f, 1.75f}, 0.3f);
  offer<Level3_scene3_Drag>("match-box-stick", "hand3");
}

void Level3_Scene3_script::matchstick_drag() {
  moveTo("match-box-stick", {0.363f, -0.558f}, 0.3f);
  turnTo("match-box-stick", 57.045f, 0.3f);
  run(matchstick_wait());
}

Routine Level3_Scene3_script::matchstick_wait() {
  co_await seconds(0.5f);
  // The burning match is an object of its own, which takes the place of the unlit one and is then
  // dragged in its turn.
  show(kLitMatch);
  playSound("match_sticksound");
  hide("match-box-stick");
  co_await seconds(0.5f);
  moveTo(kLitMatch, {-1.94f, 1.75f}, 0.3f);
  moveTo("match-box", {-4.012f, 1.804f}, 0.3f);
  co_await seconds(0.5f);
  offer<Level3_scene3_Drag>(kLitMatch, "hand4");
}

void Level3_Scene3_script::matchstick_drag1() {
  moveTo(kLitMatch, {0.73f, -0.92f}, 0.3f);
  moveTo("bar-back", {0.11f, 3.25f}, 0.5f, Ease::Linear);
  run(matchstick_wait1());
}

Routine Level3_Scene3_script::matchstick_wait1() {
  co_await seconds(0.5f);
  hide(kLitMatch);
  show("fire");
  co_await seconds(0.8f);
  playParticles("mixparticles");
  for (const float melted : kMeltingStages) {
    fadeTo(candy().melted, melted, 0.3f);
    // The bar takes 1 second for a step but the stages come 0.5 seconds apart, so the next step
    // begins while the last is still under way.
    scaleXTo("bar-front", melted, 1);
    if (melted < 1) co_await seconds(0.5f);
  }
  hide(candy().inPan);
  playSound("End_sound");
  co_await seconds(2);
  stopParticles("mixparticles");
  stopSound("fire_sound");
  moveTo("bar-back", {0.85f, 5.76f}, 0.5f, Ease::Linear);
  co_await seconds(0.8f);
  co_await finale({.to = Vec2{2.562f, 3.155f}});
  // The lipstick scene reads this number through `chosen` to find its row.
  world().stored().set(kCandyColour, candy().colour);
}

void addScene3(ComponentTypes& types) {
  types.add<Level3_Scene3_script>("Level3_Scene3_script");
  types.add<Level3_scene3_Drag>("Level3_scene3_Drag");
}

}  // namespace pindlebox::level3
