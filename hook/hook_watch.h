#pragma once
// Whether the mouse hook still hears the pointer. Windows removes a
// low-level hook that answered too late, without telling its owner; the
// owner then hears nothing while the user goes on clicking. A witness that
// does not depend on the hook (raw mouse input, on a thread of its own)
// reports every mouse button that goes down or up, and so does the hook;
// each witnessed button is matched with a call of the hook within a short
// grace.
// One that stays unmatched means the hook has been lost: it is installed
// again. Nothing happens while the pointer rests: there is no re-hook by
// the clock.
//
// Everything runs on the witness's thread, which learns of the hook's calls
// from a count; times are milliseconds of one clock.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace qpad::hook {

struct WatchVerdict {
  bool reinstall = false;          // the hook has been lost; the watch starts afresh
  std::optional<int64_t> checkAt;  // when to Check again
};

class HookWatch {
 public:
  // How far apart the hook's call and the witness's report of one button
  // may lie. On Windows the hook is called before the input goes on to raw
  // input at all; the grace also covers systems that report the other way
  // round, and a thread that is slow to take its messages.
  static constexpr int64_t kGraceMs = 300;

  // The hook was called for a button going down or up.
  void HookHeard(int64_t now);
  // The witness saw a button go down or up: when to Check, or nothing when
  // the hook has answered it already.
  std::optional<int64_t> Witnessed(int64_t now);
  // Is a witnessed button older than the grace still unanswered?
  WatchVerdict Check(int64_t now);

 private:
  // The oldest few unmatched moments; when full, the oldest goes.
  class Moments {
   public:
    bool Empty() const { return count_ == 0; }
    int64_t Front() const { return at_[first_]; }
    void Push(int64_t t);
    void PopFront();
    void DropBefore(int64_t t);
    void Clear() { count_ = 0; }

   private:
    static constexpr size_t kCapacity = 16;
    std::array<int64_t, kCapacity> at_{};
    size_t first_ = 0;
    size_t count_ = 0;
  };

  Moments heard_;  // calls of the hook that no witnessed button has matched yet
  Moments seen_;   // witnessed buttons that no call of the hook has matched yet
};

}  // namespace qpad::hook
