#pragma once
// Plays synthesized input on the calling thread: the cursor through
// SetCursorPos, waits through Sleep, message pumps through
// ProcessPendingMessages, Front through SetForegroundWindow, keys through
// keybd_event, and mouse button events through SendInput (one call for a
// run of them with no other step between).
//
// A button event happens where this player last put the cursor (where the
// cursor is, while it has put it nowhere yet), and the event carries that
// place itself: a cursor that something else moves back for a moment, as
// the X pointer under Wine can right after SetCursorPos, does not take the
// click elsewhere. Actions put the cursor where they click before they do.

#include <windows.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/input_steps.h"

namespace qpad::platform::win32 {

class Win32InputPlayer final : public InputPlayer {
 public:
  // Runs right before each button event (once before a batch of them that
  // follow each other without a pause), with the place they happen at.
  using BeforeButton = std::function<void(POINT at)>;

  Win32InputPlayer() = default;
  explicit Win32InputPlayer(BeforeButton beforeButton) : beforeButton_(std::move(beforeButton)) {}

  void Play(const InputSequence& steps, WindowHandle front) override;

 private:
  void PlayStep(const InputStep& step, WindowHandle front);
  void PlayButtons(const std::vector<DWORD>& buttons);

  BeforeButton beforeButton_;
  std::optional<POINT> placed_;
};

}  // namespace qpad::platform::win32
