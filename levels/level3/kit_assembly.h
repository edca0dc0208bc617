#pragma once

#include <algorithm>

#include "shell/step_script.h"

namespace pindlebox::level3 {

// Eight icons are dragged from a bar onto their outlines, in any order, and each grows into a piece
// of the vanity case.
class KitAssembly : public StepScript {
 public:
  struct Piece {
    Name icon;
    Name outline;
    Name part;
    bool quiet;  // no win sound
  };

  static constexpr std::array kPieces{
      Piece{"icon-kit-left", "kit-left-side-rect", "kit-left-side"},
      Piece{"icon-kit-front", "front-kit _rect", "front-kit"},
      Piece{"icon-kit-right", "kit-right_rect", "kit-right"},
      Piece{"icoon-first-door-kit", "first-door-kit_rect", "first-door-kit"},
      Piece{"icon-second-door", "kit-door_rect", "kit-door", true},
      Piece{"icon-mirror", "mirror_rect", "mirror"},
      Piece{"icon-kitinside", "kit-inside-rect", "kit-inside"},
      Piece{"icon-kit-inside-bar", "kit-inside-bar_rect", "kit-inside-bar"},
  };

  // Null for anything but an icon.
  static const Piece* pieceOf(Name icon) {
    const auto found = std::ranges::find(kPieces, icon, &Piece::icon);
    return found == kPieces.end() ? nullptr : &*found;
  }

  KitAssembly(Setup setup, const Finale& ending) : StepScript(setup), ending_(ending) {}

  // The drop of any of the icons.
  void kit_left_drag(const Piece& piece) {
    hide(piece.icon);
    scaleTo(piece.part, 1, 0.4f);
    ++count;
    playParticles("Sparkles");
    if (!piece.quiet) win_sound_play();
  }

 protected:
  template <class Handler>
  void offerIcons() {
    for (const Piece& piece : kPieces) offer<Handler>(piece.icon);
  }

 private:
  void update() override {
    if (main_helper.fires(count == kPieces.size() / 2)) {
      moveTo("Remaining", {-3.23f, 2.22f}, 0.5f, Ease::Linear);
    }
    if (main_helper1.fires(count == kPieces.size())) {
      moveTo("icon-bar", {6.87f, -3.23f}, 0.5f, Ease::Linear);
      run(wait());
    }
  }

  Routine wait() {
    co_await seconds(0.5f);
    playSound("End_sound");
    co_await finale(ending_);
  }

  Finale ending_;
  std::size_t count = 0;  // pieces in place
  Once main_helper;
  Once main_helper1;
};

}  // namespace pindlebox::level3
