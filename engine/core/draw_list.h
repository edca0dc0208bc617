#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/assets.h"

namespace engine {

class Object;

enum class Masking {
  None,
  Inside,   // drawn only where the scene's masks are
  Outside,  // drawn only where they are not
  Coat,     // like Outside, and only onto the Outside sprites directly beneath it
};

struct Quad {
  const Sprite* sprite = nullptr;  // null for a line of text, which is fitted into the corners
  std::string_view text;
  std::array<Vec2, 4> corners{};  // bottom left, bottom right, top right, top left
  float fill = 1;                 // how much of the picture, from its left, the corners show
  Colour colour = kWhite;
  Masking masking = Masking::None;
  int order = 0;
  float depth = 0;

  void place(const Rect& box, const Mat4& matrix);
  Rect bounds() const;
};

// One frame, ready for the host to draw.
class DrawList {
 public:
  std::vector<Quad> quads;  // back to front
  std::vector<Quad> masks;

  // By sorting order, then depth, then place in the tree.
  void collect(const Object& root);
  // Leaves out what could not be seen.
  void add(const Quad& quad);
};

}  // namespace engine
