#pragma once
// Tells when a held mouse key has come up, from the system's reports of its
// state read at intervals. A report may lag behind the press (Wine answers
// from a cache for up to 50 ms), so "up" counts once the key has been
// reported down during the gesture, or once it has read up for longer than
// any such lag: then it came up before the first report, and its button-up
// went elsewhere.

#include <cstdint>
#include <optional>

namespace qpad::platform {

class KeyUpWatch {
 public:
  static constexpr uint32_t kReportLagMs = 200;

  // A new gesture begins: nothing has been reported yet.
  void Reset() {
    seenDown_ = false;
    upSince_.reset();
  }

  // The key reads `keyDown` at `nowMs` (a millisecond clock): true when it
  // has come up.
  bool CameUp(bool keyDown, uint32_t nowMs) {
    if (keyDown) {
      seenDown_ = true;
      return false;
    }
    if (seenDown_) return true;
    if (!upSince_) upSince_ = nowMs;
    return nowMs - *upSince_ > kReportLagMs;
  }

 private:
  bool seenDown_ = false;
  std::optional<uint32_t> upSince_;  // first "up" report of a key not yet seen down
};

}  // namespace qpad::platform
