#pragma once

#include "shell/cooking/steps.h"
#include "shell/script.h"

namespace pindlebox {

// Runs one scene of a cake: brings the props in, answers drops and taps, and plays the finale.
class StepScript : public Script {
 public:
  struct Setup {
    Name next;          // the scene that Next loads
    Name tag;           // if given, Next stores it and loads `next` (or else the loading screen)
    int winSounds = 3;  // the win sound is one of the first so many
  };

  explicit StepScript(Setup setup) : setup_(setup) {}

  void win_sound_play();
  virtual void Next_btn();

  // Binds `Next_btn`. A scene with other buttons binds them in `bind`.
  void expose(Bindings& bindings) final;

 protected:
  virtual void bind(Bindings&) {}
  // Runs when the scene starts.
  virtual Routine opening() { co_return; }

  Routine pour(Pour how);
  Routine putAway(PutAway how);
  template <class Handler>
  Routine bringIn(BringIn how) {
    moveTo(how.item, how.to, how.time, how.ease);
    co_await seconds(how.wait);
    offer<Handler>(how.item, how.hint);
  }
  // One tap's worth of a new layer, taken only while every sprite is short of its limit.
  void crossFade(const Names& reveal, const Names& cover, float step);
  void effectTap(const EffectTap& tap);
  void confetti() { playParticles({"p2", "p1", "p3"}); }
  Routine finale(Finale how);

 private:
  void start() final { run(opening()); }
  Routine Wait_Next();

  Setup setup_;
};

// Lets a completion test act once: `if (main_helper.fires(count == 4)) run(wait());`.
class Once {
 public:
  bool fires(bool condition) { return condition && !std::exchange(fired_, true); }
  bool fired() const { return fired_; }

 private:
  bool fired_ = false;
};

}  // namespace pindlebox
