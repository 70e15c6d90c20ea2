#include "tests/e2e/support/pointer_driver.h"

#include <iostream>

#include "tests/e2e/support/wait.h"

namespace qpad::e2e {
namespace {

// Absolute positions are given in 0..65535 across the primary screen.
LONG Normalized(LONG pixel, int screenSize) {
  return static_cast<LONG>((static_cast<long long>(pixel) * 65535 + (screenSize - 1) / 2) / (screenSize - 1));
}

bool CursorAt(POINT at) {
  POINT now{};
  return ::GetCursorPos(&now) && now.x == at.x && now.y == at.y;
}

}  // namespace

void PointerDriver::Send(POINT at, DWORD buttonFlags, DWORD data) {
  // A pen or a finger reaches a place before its button goes down or up
  // there. Sent as one event, the hook would report the button while the
  // cursor still shows the place before, which is where programs read it.
  const bool placed = (buttonFlags != 0 && CursorAt(at)) || PlaceCursor(at);
  if (buttonFlags == 0) return;
  SendEvent(at, buttonFlags, data);
  // A place that could not be taken because another program held the X
  // pointer (its pop-up menu, its move or size loop) can be taken once
  // this event has ended that hold, as a tap outside a menu or the release
  // of a drag do; otherwise what reads the cursor next would read the place
  // where the X pointer stayed.
  if (!placed) PlaceCursor(at);
}

void PointerDriver::SendEvent(POINT at, DWORD buttonFlags, DWORD data) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = Normalized(at.x, ::GetSystemMetrics(SM_CXSCREEN));
  input.mi.dy = Normalized(at.y, ::GetSystemMetrics(SM_CYSCREEN));
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttonFlags;
  input.mi.mouseData = data;
  input.mi.dwExtraInfo = extraInfo_;
  ::SendInput(1, &input, sizeof input);
  // The cursor follows asynchronously; the next event must start from here.
  // Not for long: where the X pointer stayed elsewhere, Wine reads the event's
  // place only within 100 ms of it, and a test thread that the system ran
  // later than that would otherwise wait here for the whole of a generous
  // limit, while a panel under test times out. PlaceCursor makes the place
  // hold.
  WaitUntil([at] { return CursorAt(at); }, kCursorFollows);
}

bool PointerDriver::PlaceCursor(POINT at) {
  // Wine answers GetCursorPos from the X pointer once 100 ms have passed
  // since the cursor last changed, and SendInput leaves the X pointer where
  // it was. SetCursorPos moves the X pointer too, but only when it changes
  // the place, and not when the X pointer cannot be grabbed for a moment;
  // so the place counts as taken once it still reads right after those
  // 100 ms, and a move that did not take is made again from a pixel beside.
  for (int attempt = 0; attempt < kPlaceAttempts; ++attempt) {
    if (attempt > 0) ::SetCursorPos(at.x + 1, at.y);
    ::SetCursorPos(at.x, at.y);
    SendEvent(at, 0);
    if (HoldsFor([at] { return CursorAt(at); }, kCursorSettles)) return true;
  }
  // Wine refuses the warp while another program holds the X pointer (a
  // pop-up menu, a window's move or size loop): the input goes on with
  // SendInput alone, and it is said so, since whatever reads the cursor a
  // moment later reads the place where the X pointer stayed.
  POINT now{};
  ::GetCursorPos(&now);
  std::cerr << "PointerDriver: the cursor could not be placed at (" << at.x << "," << at.y << "); it reads (" << now.x
            << "," << now.y << ")\n";
  return false;
}

void PointerDriver::Move(POINT at) { Send(at, 0); }
void PointerDriver::Press(POINT at) { Send(at, MOUSEEVENTF_LEFTDOWN); }
void PointerDriver::Release(POINT at) { Send(at, MOUSEEVENTF_LEFTUP); }
void PointerDriver::Tap(POINT at) {
  Press(at);
  Release(at);
}
void PointerDriver::RightPress(POINT at) { Send(at, MOUSEEVENTF_RIGHTDOWN); }
void PointerDriver::RightRelease(POINT at) { Send(at, MOUSEEVENTF_RIGHTUP); }
void PointerDriver::Wheel(POINT at, int delta) { Send(at, MOUSEEVENTF_WHEEL, static_cast<DWORD>(delta)); }

}  // namespace qpad::e2e
