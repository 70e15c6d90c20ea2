#pragma once
// Waiting for a condition by polling it. Tests never sleep a fixed time:
// they wait for what they need, with a limit generous enough for a slow,
// shared machine.

#include <chrono>
#include <functional>

namespace qpad::e2e {

inline constexpr std::chrono::milliseconds kGenerousLimit{30000};

// Polls `condition` until it holds (true) or `limit` has passed (false).
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = kGenerousLimit);

// Polls `condition` for the whole of `span`: true when it held at every
// poll, false as soon as it fails. For what must not happen within a time,
// such as a panel that must not appear: the span is the time the thing
// would take if it were to happen, with room to spare.
bool HoldsFor(const std::function<bool()>& condition, std::chrono::milliseconds span);

}  // namespace qpad::e2e
