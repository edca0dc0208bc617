#pragma once

#include "shell/cooking/stirring.h"
#include "shell/drag_handler.h"

namespace pindlebox::level3 {

// Carries the ingredients, the beater, the bowl and the tin. It reports to `L3_scene1`; in a scene
// without one, a drop only takes the item out of the player's hand.
class Drag : public Draggable {
  void pressed() override;
  void dragged() override;
  void released() override;
};

// Seven ingredients go into a bowl, are beaten, and are poured into a tin. How the eggs are
// cracked, how the bar fills and how the oven is worked is up to the scene.
class BatterScript : public StirringScript {
 public:
  struct Recipe {
    Vec2 butterOverBowl;
    Vec2 stirArrows;
    Names lastToDissolve;
    float streaksLeft;  // the alpha of the half-mixed layers under the finished batter
    Name drains;        // from the bowl, as the tin fills
  };

  BatterScript(Setup setup, const Recipe& recipe);

  void Flour_drag();
  void Milk_drag();
  virtual void Egg_drag() = 0;
  virtual void Egg1_drag() = 0;
  void Butter_drag();
  void bowl_drag();
  void Sugar_drag();
  void Bowl_drag();

 protected:
  struct Egg {
    Name whole;
    Name broken;
    Name falling;
    Name inBowl;
    float rest;
    Names next;
  };
  static constexpr Egg kFirstEgg{"egg", "break-egg", "egg-falling", "egg_bowl", 0.2f, "egg1"};
  static constexpr Egg kSecondEgg{"egg1", "break-egg1", "egg-falling1",
                                  "egg2", 0.3f,         {"plate", "better"}};
  static constexpr Vec2 kEggOnRim{-0.34f, -0.24f};
  static constexpr Vec2 kEggOverBowl{1.2f, 0.3f};

  // Something has begun to slide in.
  virtual void arriving() {}
  // The beating has reached one of its six stages, counted from 0.
  virtual void showProgress(std::size_t stage) = 0;
  virtual void emptyBar() = 0;
  // The bowl is moving aside for the tin.
  virtual void makeRoom() {}
  // The tin is full, and the oven is sliding in.
  virtual void ovenArriving() = 0;

  void crack(const Egg& egg);
  Routine emptyShell(const Egg* egg);

  void openDoor();
  void shutDoor();
  void turnKnob(Name button, float degrees);
  Routine heatUp();
  void coolDown();

 private:
  struct Ingredient;

  Routine opening() override;
  // The first of the items is the one to drag.
  Routine serve(Names items);
  void tipIn(const Ingredient& ingredient);
  Routine Flour_wait(Ingredient ingredient);
  Routine Butter_wait();
  Routine bringBeater();
  void swept(int a) override;
  void blend(int a);
  Routine spoon_wait();
  Routine Bowl_wait();
  void bringBar() { moveTo("bar-back", {0.18f, 3.1f}, 0.5f, Ease::Linear); }
  void sendBarAway(float time) { moveTo("bar-back", {0.44f, 5.57f}, time, Ease::Linear); }

  Recipe recipe_;
};

}  // namespace pindlebox::level3
