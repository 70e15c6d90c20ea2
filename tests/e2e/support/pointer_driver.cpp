#include "tests/e2e/support/pointer_driver.h"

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

void SendAt(POINT at, DWORD buttonFlags, DWORD data) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = Normalized(at.x, ::GetSystemMetrics(SM_CXSCREEN));
  input.mi.dy = Normalized(at.y, ::GetSystemMetrics(SM_CYSCREEN));
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttonFlags;
  input.mi.mouseData = data;
  ::SendInput(1, &input, sizeof input);
}

}  // namespace

void PointerDriver::Send(POINT at, DWORD buttonFlags, DWORD data) {
  SendAt(at, buttonFlags, data);
  // The cursor follows asynchronously; the next event must start from here.
  // Wine also moves its cursor to the X pointer (resting in the middle of
  // the screen) when a window appears or goes under that pointer; such a
  // jump is undone by moving back, the buttons staying as they are.
  const auto deadline = std::chrono::steady_clock::now() + kGenerousLimit;
  while (!WaitUntil([at] { return CursorAt(at); }, std::chrono::seconds(2)) &&
         std::chrono::steady_clock::now() < deadline)
    SendAt(at, 0, 0);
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
