// A child who taps the moment a thing answers, before the step that brought it has shown its hint.
#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

struct Quick {
  std::string walkthrough;
  std::size_t before;                // gestures made at leisure
  std::vector<std::size_t> hurried;  // then these, each the moment it can be made
  std::string hint;                  // which must not come up for what has been done
};

void PrintTo(const Quick& quick, std::ostream* out) {
  *out << quick.walkthrough << " " << quick.hint;
}

class QuickChild : public GameTest, public testing::WithParamInterface<Quick> {};

TEST_P(QuickChild, MeetsNoHintForAStepAlreadyTaken) {
  const Quick& quick = GetParam();
  const Walkthrough walkthrough = playUpTo(quick.walkthrough, quick.before);
  for (const std::size_t each : quick.hurried) {
    Gesture gesture = walkthrough.gestures.at(each);
    gesture.hurry = true;
    gesture.when.clear();
    player.make(gesture);
  }
  for (int step = 0; step < 90; ++step) {
    game.step();
    ASSERT_FALSE(shown(quick.hint)) << "step " << step;
  }
}

INSTANTIATE_TEST_SUITE_P(ThirdCake, QuickChild,
                         testing::Values(
                             // The door shut as soon as the tin is in.
                             Quick{"TRB_L3_scene1", 10, {10, 11}, "hand2 (1)"},
                             // The second knob turned straight after the first.
                             Quick{"TRB_L3_scene1", 12, {12, 13}, "hand1 (4)"},
                             Quick{"Spare_Mixing", 11, {11, 12}, "hand1 (1)"},
                             // The bag tapped on its way in.
                             Quick{"TRB_L3_scene3", 1, {1}, "hand"},
                             // The fridge door tapped on its way in.
                             Quick{"TRB_L3_scene4", 1, {1}, "hand2"},
                             // The cap taken off as the jar comes in.
                             Quick{"TRB_L3_scene4", 9, {9}, "hand4"}));

}  // namespace
}  // namespace pindlebox
