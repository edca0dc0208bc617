#include "shell/finish/bite_counter.h"

#include <algorithm>

#include "engine/core/box_collider.h"
#include "shell/game_manager.h"

namespace pindlebox {
namespace {

constexpr Rect kCake{.left = -2.22f, .right = 2.28f, .bottom = -2.41f, .top = 2.98f};

// The bite as fx/bite draws it, at scale 1: a round below its middle, straight sides above it.
constexpr float kBiteRadius = 0.84f;
constexpr float kBiteTop = 0.9f;

// How far past the rectangle a falling piece at its edge is cleared: the cake's drawing reaches
// beyond it, and what stands there falls with the rest.
constexpr float kBeyondTop = 2.5f;
constexpr float kBeyondSide = 1.5f;

bool inBite(Vec2 point, Vec2 at, float scale) {
  const Vec2 d = (point - at) / scale;
  if (d.y <= 0) return glm::length(d) <= kBiteRadius;
  return std::abs(d.x) <= kBiteRadius && d.y <= kBiteTop;
}

}  // namespace

Vec2 BittenCake::centreOf(int column, int row) const {
  return {kCake.left + (static_cast<float>(column) + 0.5f) * kCell,
          kCake.bottom + (static_cast<float>(row) + 0.5f) * kCell};
}

bool BittenCake::taken(Vec2 point) const {
  const int column = static_cast<int>((point.x - kCake.left) / kCell);
  const int row = static_cast<int>((point.y - kCake.bottom) / kCell);
  return column >= 0 && column < kColumns && row >= 0 && row < kRows && gone_[index(column, row)];
}

std::vector<Rect> BittenCake::bite(Vec2 at, float scale) {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (inBite(centreOf(column, row), at, scale)) gone_[index(column, row)] = true;
    }
  }
  return fall();
}

// The cake stands on the plate: a cell stays if it reaches the bottom row through cells that
// stay, and only inside a block of kThick by kThick uneaten cells: a strip thinner than that
// between bites is a scrap, all bite edge and no cake. The others fall.
std::vector<Rect> BittenCake::fall() {
  std::vector<bool> thick(gone_.size(), false);
  for (int bottom = 0; bottom + kThick <= kRows; ++bottom) {
    for (int left = 0; left + kThick <= kColumns; ++left) {
      bool whole = true;
      for (int row = bottom; whole && row < bottom + kThick; ++row) {
        for (int column = left; whole && column < left + kThick; ++column) {
          whole = !gone_[index(column, row)];
        }
      }
      if (!whole) continue;
      for (int row = bottom; row < bottom + kThick; ++row) {
        for (int column = left; column < left + kThick; ++column) thick[index(column, row)] = true;
      }
    }
  }

  std::vector<bool> standing(gone_.size(), false);
  std::vector<int> open;
  for (int column = 0; column < kColumns; ++column) {
    if (thick[index(column, 0)]) {
      standing[index(column, 0)] = true;
      open.push_back(index(column, 0));
    }
  }
  while (!open.empty()) {
    const int cell = open.back();
    open.pop_back();
    const int column = cell % kColumns;
    const int row = cell / kColumns;
    const auto reach = [&](int c, int r) {
      if (c < 0 || c >= kColumns || r < 0 || r >= kRows) return;
      const int next = index(c, r);
      if (!thick[next] || standing[next]) return;
      standing[next] = true;
      open.push_back(next);
    };
    reach(column - 1, row);
    reach(column + 1, row);
    reach(column, row - 1);
    reach(column, row + 1);
  }

  // What falls is cleared with the bitten cells around it: a bite clears a cell only as far as
  // its own round, and the corner of a cell left outside it would hang on where the rest fell.
  std::vector<bool> falling(gone_.size(), false);
  for (int cell = 0; cell < static_cast<int>(gone_.size()); ++cell) {
    falling[cell] = !gone_[cell] && !standing[cell];
  }
  std::vector<bool> cleared = falling;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (!falling[index(column, row)]) continue;
      for (int r = std::max(row - 1, 0); r <= std::min(row + 1, kRows - 1); ++r) {
        for (int c = std::max(column - 1, 0); c <= std::min(column + 1, kColumns - 1); ++c) {
          if (gone_[index(c, r)]) cleared[index(c, r)] = true;
        }
      }
    }
  }

  std::vector<Rect> pieces;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns;) {
      if (!cleared[index(column, row)]) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < kColumns && cleared[index(column, row)]) {
        gone_[index(column, row)] = true;
        ++column;
      }
      // A little over the cell's own edges, so that no seam is left between the rows.
      Rect piece{.left = centreOf(first, row).x - kCell / 2 - 0.01f,
                 .right = centreOf(column - 1, row).x + kCell / 2 + 0.01f,
                 .bottom = centreOf(first, row).y - kCell / 2 - 0.01f,
                 .top = centreOf(first, row).y + kCell / 2 + 0.01f};
      if (row == kRows - 1) piece.top += kBeyondTop;
      if (first == 0) piece.left -= kBeyondSide;
      if (column == kColumns) piece.right += kBeyondSide;
      pieces.push_back(piece);
    }
  }
  return pieces;
}

void FinalScene1::AddMask(float x, float y) {
  scene_.debug("Rect Start");
  if (kCake.contains({x, y})) {
    Object& bite = scene_.world().copy(scene_.object("DepthMask"), {x, y});
    // The fallen pieces' mask is a square of one stage unit.
    for (const Rect& piece : cake_.bite({x, y}, bite.scale().x)) {
      Object& fallen = scene_.world().copy(scene_.object("fallen"), piece.centre());
      fallen.localScale = Vec3(piece.size(), 1);
    }
    scene_.object("particles1").localPosition = {x, y, 0};
    scene_.playParticles("particles1");
    scene_.playSound("complete_sound");
    scene_.debug(++scene_.game().count);
    scene_.debug("In To The Rect Start");
  }
  scene_.debug("Rect End");
}

void EatScript1::awake() { owner().require<BoxCollider>(); }

void EatScript1::onPress() {
  const Vec2 offset = world().pointer().position();
  fsScript.AddMask(offset.x, offset.y);
  ActionDownEvent();
}

}  // namespace pindlebox
