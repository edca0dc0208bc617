#pragma once

namespace pindlebox {

// Counts the taps on a button that needs a number of them.
class TapCounter {
 public:
  enum class Tap { Early, Last, Spare };

  explicit TapCounter(int needed) : needed_(needed) {}

  Tap tap() {
    if (count_ == needed_) return Tap::Spare;
    return ++count_ == needed_ ? Tap::Last : Tap::Early;
  }
  int count() const { return count_; }

 private:
  int needed_;
  int count_ = 0;
};

}  // namespace pindlebox
