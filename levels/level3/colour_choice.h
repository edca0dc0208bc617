// The two colours that the child picks for this cake, kept in the stored settings.
#pragma once

#include <array>

#include "engine/core/world.h"

namespace pindlebox::level3 {

inline const std::string kCandyColour = "colors";
inline const std::string kCreamColour = "color";

enum StoredColour { kBlue = 1, kGreen, kPink };

// A table with a row for blue, for green and for pink.
template <class Row>
using ByColour = std::array<Row, 3>;

// The row of the colour stored under that key. Anything but blue or green counts as pink.
template <class Row>
const Row& chosen(const ByColour<Row>& rows, engine::World& world, const std::string& key) {
  const int stored = world.stored().get(key);
  return rows[(stored == kBlue || stored == kGreen ? stored : kPink) - kBlue];
}

}  // namespace pindlebox::level3
