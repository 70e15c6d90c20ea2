#pragma once
// The mouse wheel in whole notches. A wheel reports its turn in steps of
// 120 per notch, and fine-grained wheels in smaller parts of one; the parts
// are added up, so that every whole notch counts exactly once.

#include <cstdint>

namespace qpad::resident::menu {

constexpr int32_t kWheelDelta = 120;

class WheelNotches {
 public:
  // The whole notches that `delta` completes: positive turned away from the
  // user, negative towards the user. The remainder waits for the next delta.
  int32_t Add(int32_t delta) {
    rest_ += delta;
    int32_t notches = rest_ / kWheelDelta;  // rounds towards zero on both sides
    rest_ -= notches * kWheelDelta;
    return notches;
  }
  void Reset() { rest_ = 0; }

 private:
  int32_t rest_ = 0;
};

}  // namespace qpad::resident::menu
