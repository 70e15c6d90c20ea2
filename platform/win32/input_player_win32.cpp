#include "platform/win32/input_player.h"

#include "platform/win32/message_pump.h"

namespace qpad::platform::win32 {
namespace {

// Absolute input coordinates run from 0 to 65535 across the whole desktop.
LONG Normalized(LONG pixel, int origin, int size) {
  if (size <= 1) return 0;
  return static_cast<LONG>((static_cast<long long>(pixel - origin) * 65535 + (size - 1) / 2) / (size - 1));
}

void MouseButtonAt(POINT at, DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = Normalized(at.x, ::GetSystemMetrics(SM_XVIRTUALSCREEN), ::GetSystemMetrics(SM_CXVIRTUALSCREEN));
  input.mi.dy = Normalized(at.y, ::GetSystemMetrics(SM_YVIRTUALSCREEN), ::GetSystemMetrics(SM_CYVIRTUALSCREEN));
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK | flags;
  ::SendInput(1, &input, sizeof input);
}

bool CursorAt(POINT at) {
  POINT now{};
  return ::GetCursorPos(&now) && now.x == at.x && now.y == at.y;
}

// Sets the cursor and makes sure it stays: a display server may put the
// cursor back to where its own pointer rests shortly after it was set
// (seen under Wine when the pointer could not be taken for a moment), and
// the clicks that follow would land there.
void PlaceCursor(POINT at) {
  constexpr int kAttempts = 3;
  constexpr int kChecks = 10;  // 10 ms apart
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (attempt > 0) ::SetCursorPos(at.x + 1, at.y);
    ::SetCursorPos(at.x, at.y);
    bool stayed = true;
    for (int check = 0; check < kChecks && stayed; ++check) {
      ::Sleep(10);
      stayed = CursorAt(at);
    }
    if (stayed) return;
  }
}

}  // namespace

void Win32InputPlayer::Play(const InputSequence& steps, WindowHandle front) {
  for (const InputStep& step : steps) PlayStep(step, front);
}

void Win32InputPlayer::PlayStep(const InputStep& step, WindowHandle front) {
  switch (step.kind) {
    case StepKind::Pump:
      ProcessPendingMessages();
      break;
    case StepKind::Wait:
      ::Sleep(static_cast<DWORD>(step.a));
      break;
    case StepKind::SetCursor:
      PlaceCursor(POINT{step.a, step.b});
      placed_ = POINT{step.a, step.b};
      break;
    case StepKind::Mouse: {
      POINT at{};
      if (placed_) at = *placed_;
      else ::GetCursorPos(&at);
      if (beforeButton_) beforeButton_(at);
      MouseButtonAt(at, static_cast<DWORD>(step.a));
      break;
    }
    case StepKind::KeyDown:
      ::keybd_event(static_cast<BYTE>(step.a), static_cast<BYTE>(step.b), 0, 0);
      break;
    case StepKind::KeyUp:
      ::keybd_event(static_cast<BYTE>(step.a), 0, KEYEVENTF_KEYUP, 0);
      break;
    case StepKind::Front:
      // A window that has gone since the action began is simply not there
      // to bring forward.
      if (front != 0) ::SetForegroundWindow(reinterpret_cast<HWND>(front));
      break;
  }
}

}  // namespace qpad::platform::win32
