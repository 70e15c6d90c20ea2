#include "platform/win32/input_player.h"

#include "platform/win32/message_pump.h"
#include "platform/win32/window_handles.h"

#include <vector>

namespace qpad::platform::win32 {
namespace {

// The pure units build mouse steps with the system's own flags.
static_assert(kMouseLeftDown == MOUSEEVENTF_LEFTDOWN && kMouseLeftUp == MOUSEEVENTF_LEFTUP);
static_assert(kMouseRightDown == MOUSEEVENTF_RIGHTDOWN && kMouseRightUp == MOUSEEVENTF_RIGHTUP);

// Button events that follow each other without a pause go in as one batch:
// the system puts no other input between them, so a double click cannot be
// split by a move that another program queues meanwhile.
void MouseButtonsAt(POINT at, const std::vector<DWORD>& flags) {
  // Over the whole virtual screen, so that a click lands right on every
  // monitor, left of and above the primary one included.
  const LONG dx =
      NormalizedAbsolute(at.x, ::GetSystemMetrics(SM_XVIRTUALSCREEN), ::GetSystemMetrics(SM_CXVIRTUALSCREEN));
  const LONG dy =
      NormalizedAbsolute(at.y, ::GetSystemMetrics(SM_YVIRTUALSCREEN), ::GetSystemMetrics(SM_CYVIRTUALSCREEN));
  std::vector<INPUT> inputs(flags.size());
  for (size_t i = 0; i < flags.size(); ++i) {
    inputs[i].type = INPUT_MOUSE;
    inputs[i].mi.dx = dx;
    inputs[i].mi.dy = dy;
    inputs[i].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK | flags[i];
  }
  ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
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
  for (size_t i = 0; i < steps.size();) {
    if (steps[i].kind != StepKind::Mouse) {
      PlayStep(steps[i], front);
      ++i;
      continue;
    }
    std::vector<DWORD> buttons;
    for (; i < steps.size() && steps[i].kind == StepKind::Mouse; ++i) buttons.push_back(static_cast<DWORD>(steps[i].a));
    PlayButtons(buttons);
  }
}

void Win32InputPlayer::PlayButtons(const std::vector<DWORD>& buttons) {
  POINT at{};
  if (placed_) at = *placed_;
  else ::GetCursorPos(&at);
  if (beforeButton_) beforeButton_(at);
  MouseButtonsAt(at, buttons);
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
    case StepKind::Mouse:
      PlayButtons({static_cast<DWORD>(step.a)});
      break;
    case StepKind::KeyDown:
    case StepKind::KeyUp: {
      // Programs that read scan codes (remote desktops, virtual machines)
      // take a key only by its scan code, the up as much as the down.
      DWORD flags = step.kind == StepKind::KeyUp ? KEYEVENTF_KEYUP : 0;
      if (step.extended) flags |= KEYEVENTF_EXTENDEDKEY;
      ::keybd_event(static_cast<BYTE>(step.a), static_cast<BYTE>(step.b), flags, 0);
      break;
    }
    case StepKind::Front:
      // A window that has gone since the action began is simply not there
      // to bring forward.
      if (front != 0) ::SetForegroundWindow(AsHwnd(front));
      break;
  }
}

}  // namespace qpad::platform::win32
