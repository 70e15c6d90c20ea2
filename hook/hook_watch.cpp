/*
 * Pairs witnessed mouse buttons with hook calls through two small rings of unmatched moments. A
 * call consumes the oldest waiting sighting or else waits itself. A sighting consumes a recent
 * call or else waits for a check. Stale calls age out after the grace, and Check orders a
 * reinstall once the oldest sighting has waited a full grace.
 */
#include "hook/hook_watch.h"

namespace qpad::hook {

void HookWatch::Moments::Push(int64_t t) {
  if (count_ == kCapacity) PopFront();
  // Example: first_ 14 and count_ 3 write to slot 1.
  at_[(first_ + count_) % kCapacity] = t;
  ++count_;
}

void HookWatch::Moments::PopFront() {
  first_ = (first_ + 1) % kCapacity;
  --count_;
}

void HookWatch::Moments::DropBefore(int64_t t) {
  while (!Empty() && Front() < t) PopFront();
}

void HookWatch::HookHeard(int64_t now) {
  // A witnessed button waiting for its call is answered; otherwise the call
  // waits for its witness, for the grace.
  heard_.DropBefore(now - kGraceMs);
  if (!seen_.Empty()) {
    seen_.PopFront();
  } else {
    heard_.Push(now);
  }
}

std::optional<int64_t> HookWatch::Witnessed(int64_t now) {
  heard_.DropBefore(now - kGraceMs);
  if (!heard_.Empty()) {
    heard_.PopFront();
    return std::nullopt;
  }
  seen_.Push(now);
  return now + kGraceMs;
}

WatchVerdict HookWatch::Check(int64_t now) {
  WatchVerdict verdict;
  if (seen_.Empty()) return verdict;
  // Example: a sighting at 1000 checked at 1300 gives 300 ≥ 300, so the hook is reinstalled.
  if (now - seen_.Front() >= kGraceMs) {
    verdict.reinstall = true;
    seen_.Clear();
    heard_.Clear();
    return verdict;
  }
  verdict.checkAt = seen_.Front() + kGraceMs;
  return verdict;
}

}  // namespace qpad::hook
