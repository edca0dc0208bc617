#pragma once

#include "shell/script.h"

namespace pindlebox {

// Shows and hides its object's sprite as another's is shown and hidden: the extra layers of a thing
// that a script knows as one sprite, or an outline that should go once its piece is there.
class ShownWith : public Script {
 public:
  ObjectRef leader;  // counts as hidden while it is inactive, and once it is gone
  bool opposite = false;
  // Shown too until the leader is first shown: a joint that holds until its line is cut.
  bool untilLeaderShows = false;

  void expose(Bindings& bindings) override {
    bindings.field("leader", leader);
    bindings.field("opposite", opposite);
    bindings.field("untilLeaderShows", untilLeaderShows);
  }
  void check() override {
    owner().get<SpriteRenderer>();
    leader->get<SpriteRenderer>();
  }

 private:
  // After the routines, so that both change in the same frame.
  void animate() override {
    const bool leads = leader && leader->get<SpriteRenderer>().running();
    leaderShown_ = leaderShown_ || leads;
    setShown(owner(), (leads || (untilLeaderShows && !leaderShown_)) != opposite);
  }

  bool leaderShown_ = false;
};

}  // namespace pindlebox
