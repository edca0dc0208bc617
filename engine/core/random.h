#pragma once

#include <cstdint>

namespace engine {

struct Range {
  float from = 0;
  float to = 0;
};

// SplitMix64. The standard distributions differ between libraries; a seed here means one run.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // From `low` up to, but not including, `high`.
  int range(int low, int high) {
    return high <= low ? low : low + static_cast<int>(next() % static_cast<unsigned>(high - low));
  }
  float within(Range range) {
    const float unit = static_cast<float>(next() >> 40) / (1 << 24);
    return range.from + (range.to - range.from) * unit;
  }

 private:
  std::uint64_t next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

}  // namespace engine
