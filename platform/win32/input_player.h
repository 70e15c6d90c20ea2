#pragma once
// Plays an InputSequence with the system's input-injection calls on the
// calling (user-interface) thread: waits block it, and Pump steps let its
// windows handle what waits in the queue, so handlers run inside the play.

#include <functional>

#include "platform/input_steps.h"

namespace qpad::platform::win32 {

class Win32InputPlayer final : public InputPlayer {
 public:
  // `pump` carries out the Pump steps; by default ProcessPendingMessages.
  explicit Win32InputPlayer(std::function<void()> pump = {});

  void Play(const InputSequence& steps, WindowHandle front) override;

 private:
  std::function<void()> pump_;
};

}  // namespace qpad::platform::win32
