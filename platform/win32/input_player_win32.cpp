#include "platform/win32/input_player.h"

#include <windows.h>

#include <utility>

#include "platform/win32/message_pump.h"

namespace qpad::platform::win32 {
namespace {

void PlayStep(const InputStep& step, HWND front, const std::function<void()>& pump) {
  switch (step.kind) {
    case StepKind::Pump:
      pump();
      break;
    case StepKind::Wait:
      ::Sleep(static_cast<DWORD>(step.a));
      break;
    case StepKind::SetCursor:
      ::SetCursorPos(step.a, step.b);
      break;
    case StepKind::Mouse:
      ::mouse_event(static_cast<DWORD>(step.a), 0, 0, 0, 0);
      break;
    case StepKind::KeyDown:
      ::keybd_event(static_cast<BYTE>(step.a), static_cast<BYTE>(step.b), 0, 0);
      break;
    case StepKind::KeyUp:
      ::keybd_event(static_cast<BYTE>(step.a), 0, KEYEVENTF_KEYUP, 0);
      break;
    case StepKind::Front:
      // Fails quietly for a window that has gone: the input then goes to
      // whichever window has the keyboard.
      if (front) ::SetForegroundWindow(front);
      break;
  }
}

}  // namespace

Win32InputPlayer::Win32InputPlayer(std::function<void()> pump) : pump_(std::move(pump)) {
  if (!pump_) pump_ = ProcessPendingMessages;
}

void Win32InputPlayer::Play(const InputSequence& steps, WindowHandle front) {
  HWND frontWindow = reinterpret_cast<HWND>(front);
  for (const InputStep& step : steps) PlayStep(step, frontWindow, pump_);
}

}  // namespace qpad::platform::win32
