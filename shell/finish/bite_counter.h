#pragma once

#include <vector>

#include "engine/core/event.h"
#include "shell/script.h"

namespace pindlebox {

// Which parts of the cake the bites have taken, on a coarse grid over the bite rectangle. What a
// bite leaves standing on nothing (a piece of lid cut off below and on both sides) falls with it,
// so that no scrap of cake is left hanging in the air.
class BittenCake {
 public:
  static constexpr float kCell = 0.1f;

  // Takes a bite of the drawn shape, of that scale, and returns the pieces that fall with it: one
  // box of cake for each row's run of falling cells.
  std::vector<Rect> bite(Vec2 at, float scale);

  bool taken(Vec2 point) const;

 private:
  static constexpr int kColumns = 45;
  static constexpr int kRows = 54;
  // How thin a strip of cake may be, in cells, before it is a scrap.
  static constexpr int kThick = 4;
  int index(int column, int row) const { return row * kColumns + column; }
  Vec2 centreOf(int column, int row) const;
  std::vector<Rect> fall();

  std::vector<bool> gone_ = std::vector<bool>(kColumns * kRows, false);
};

class FinalScene1 {
 public:
  explicit FinalScene1(Script& scene) : scene_(scene) {}

  // Takes a bite there, if that is on the cake.
  void AddMask(float x, float y);

 private:
  Script& scene_;
  BittenCake cake_;
};

// Turns presses on the cake into bites.
class EatScript1 : public Script {
 public:
  Event<> ActionDownEvent;

  bool handlesPointer() const override { return true; }

 private:
  void awake() override;
  void onPress() override;

  FinalScene1 fsScript{*this};
};

}  // namespace pindlebox
