#include "tests/e2e/support/pointer_driver.h"

#include <iostream>

#include "platform/input_steps.h"
#include "tests/e2e/support/wait.h"

namespace qpad::e2e {
namespace {

bool SamePlace(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

bool CursorAt(POINT at) {
  POINT now{};
  return ::GetCursorPos(&now) && SamePlace(now, at);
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

void PointerDriver::Inject(POINT at, DWORD buttonFlags, DWORD data) const {
  // Over the whole virtual screen, as Qpad sends its own clicks, and
  // rounded so that every pixel comes back to itself on any screen width.
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx =
      platform::NormalizedAbsolute(at.x, ::GetSystemMetrics(SM_XVIRTUALSCREEN), ::GetSystemMetrics(SM_CXVIRTUALSCREEN));
  input.mi.dy =
      platform::NormalizedAbsolute(at.y, ::GetSystemMetrics(SM_YVIRTUALSCREEN), ::GetSystemMetrics(SM_CYVIRTUALSCREEN));
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK | buttonFlags;
  input.mi.mouseData = data;
  input.mi.dwExtraInfo = extraInfo_;
  ::SendInput(1, &input, sizeof input);
}

void PointerDriver::SendEvent(POINT at, DWORD buttonFlags, DWORD data) {
  Inject(at, buttonFlags, data);
  // The cursor follows asynchronously; the next event must start from here.
  // Not for long: where the X pointer stayed elsewhere, Wine reads the event's
  // place only within 100 ms of it, and a test thread that the system ran
  // later than that would otherwise wait here for the whole of a generous
  // limit, while a panel under test times out. PlaceCursor makes the place
  // hold.
  WaitUntil([at] { return CursorAt(at); }, kCursorFollows);
}

bool PointerDriver::InMoveSizeLoop() {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return ::GetGUIThreadInfo(0, &info) && (info.flags & GUI_INMOVESIZE) != 0;
}

POINT PointerDriver::SettledCursor() {
  POINT last{};
  ::GetCursorPos(&last);
  auto since = std::chrono::steady_clock::now();
  WaitUntil(
      [&] {
        POINT now{};
        ::GetCursorPos(&now);
        if (!SamePlace(now, last)) {
          last = now;
          since = std::chrono::steady_clock::now();
          return false;
        }
        return std::chrono::steady_clock::now() - since >= kCursorSettles;
      },
      kCursorSettlesWithin);
  return last;
}

bool PointerDriver::PlaceCursor(POINT at) {
  // Wine answers GetCursorPos from the X pointer once 100 ms have passed
  // since the cursor last changed, and SendInput leaves the X pointer where
  // it was; SetCursorPos moves the X pointer too. But its warp grabs the X
  // pointer for a moment on the virtual desktop's window, and that grab
  // sends the desktop's program a crossing event at the place the pointer
  // is leaving, which that program hands on as a move of the pointer,
  // whenever it runs (on a busy machine, 190 ms after the warp was seen).
  // For 100 ms from then, the cursor reads the place before the warp, and
  // whoever reads it meanwhile (a panel being dragged) follows. The place
  // counts as taken once the reading has stopped changing for longer than
  // that and is the place; a warp made again before then would only bring
  // a stale place of its own (a warp from a pixel beside, that pixel).
  POINT now{};
  for (int attempt = 0; attempt < kPlaceAttempts; ++attempt) {
    // SetCursorPos warps only when it changes the place Wine holds for the
    // cursor, which may already be `at` while the X pointer is elsewhere:
    // an injected move to where the X pointer is makes the warp happen,
    // without a warp of its own. Not while a window's move or size loop
    // runs: it refuses the warp and would follow that move back to where
    // the pointer was. A drag under a program's own capture (the panel's M)
    // needs the move: the warp happens then, and the move goes to where the
    // cursor already reads, so the drag sees no step back.
    if (attempt > 0 && !InMoveSizeLoop()) Inject(now, 0);
    ::SetCursorPos(at.x, at.y);
    SendEvent(at, 0);
    now = SettledCursor();
    if (SamePlace(now, at)) return true;
  }
  // Wine refuses the warp while another program holds the X pointer (a
  // pop-up menu, a window's move or size loop): the input goes on with
  // SendInput alone, and it is said so, since whatever reads the cursor a
  // moment later reads the place where the X pointer stayed.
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
