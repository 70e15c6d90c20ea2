/*
 * Polls a condition until it holds or a deadline passes, or for as long as it keeps holding.
 * Between polls it pauses briefly while the calling thread's own messages are dispatched.
 */
#include "tests/e2e/support/wait.h"

#include <windows.h>

namespace qpad::e2e {

namespace {

// Between polls the test's own queue is served, should it have windows.
void PauseBetweenPolls() {
  ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // The condition is tried before the deadline check, so even a zero limit polls once.
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    PauseBetweenPolls();
  }
}

bool HoldsFor(const std::function<bool()>& condition, std::chrono::milliseconds span) {
  const auto end = std::chrono::steady_clock::now() + span;
  for (;;) {
    if (!condition()) return false;
    if (std::chrono::steady_clock::now() >= end) return true;
    PauseBetweenPolls();
  }
}

}  // namespace qpad::e2e
