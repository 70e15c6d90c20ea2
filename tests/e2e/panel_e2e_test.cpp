/*
 * Sets up the panel end-to-end fixture: it starts the target and Qpad, attaches a message spy to
 * Qpad's main thread, and gives tests ways to tap, wait for the panel and find its buttons.
 * WaitForPanelOfTapAt stores the shape a press at the tap gets. ButtonTopLeft, ButtonCentre,
 * HandleCentre and WaitUntilPanelPainted all read positions from that stored shape, so they only
 * hold after a tap has gone through it. Ticks counts the spy's timer messages, and WaitForTicks
 * waits for new ones past a count taken earlier. When a test fails, TearDown prints both sides'
 * traffic.
 */
#include "tests/e2e/panel_e2e_test.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "platform/win32/unique_handle.h"
#include "resident/panel/panel_outline.h"
#include "resident/win32/panel_artwork.h"

namespace qpad::e2e {

using resident::panel::PartRole;
using resident::panel::ShapeOutline;

using platform::Rect;
using resident::menu::CategoryButtonId;
using resident::panel::ButtonSize;
using resident::panel::FindShape;
using resident::panel::OutlinePart;
using resident::panel::PanelHeight;
using resident::panel::PanelWidth;
using resident::panel::ShapeForPress;

void PanelE2eTest::StartOverTarget(const TestTarget::Options& target) {
  target_ = &StartTarget(target);
  qpad_ = &StartRunningQpad();
  panel_ = MainWindowOf(*qpad_);
  ASSERT_NE(panel_, nullptr);
  // atoi yields 0 when the setting is empty or not a number. OpenMenuOn compares against this
  // value to skip tapping a category that is already shown.
  shownCategory_ = std::atoi(SettingsValue("SBTIMESET", "MenuNo").c_str());
  // The spy watches timers, the hook's registered message and the mouse button messages on Qpad's
  // main thread; Ticks and TearDown read what it records.
  ASSERT_TRUE(spy.Attach(qpad_->MainThreadId(), {WM_TIMER, RegisteredHookMessage(), WM_LBUTTONDOWN, WM_LBUTTONUP,
                                                 WM_RBUTTONDOWN, WM_RBUTTONUP, WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN}));
  // Qpad answers once it handles messages again after linking the hook, and
  // by then it has shown the panel off-screen; the first tick hides it.
  DWORD_PTR answer = 0;
  // Sending WM_NULL blocks until Qpad's thread handles messages again, for up to 30 seconds.
  ASSERT_TRUE(::SendMessageTimeoutW(panel_, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &answer));
  ASSERT_TRUE(WaitUntil([&] { return !PanelVisible(); })) << "the panel did not hide at start";
}

void PanelE2eTest::TearDown() {
  // What each side received tells where a lost click went.
  if (HasFailure() && target_ != nullptr) {
    for (const TargetEvent& e : target_->Events()) std::cerr << "target: " << e << "\n";
    // The display timer's ticks between the messages tell how long each
    // step took in Qpad's time (a tick is 200 ms).
    size_t displayTicks = 0;
    // Prints the run of display ticks counted since the last non-timer message, then resets the
    // count. Ticks of other timers are skipped without ending the run.
    const auto reportTicks = [&] {
      if (displayTicks > 0) std::cerr << "qpad: " << displayTicks << " display ticks\n";
      displayTicks = 0;
    };
    for (const SeenMessage& m : spy.Seen()) {
      if (m.message == WM_TIMER) {
        if (m.wParam == resident::panel::PanelTimerId(PanelTimer::Display)) ++displayTicks;
        continue;
      }
      reportTicks();
      // The lParam halves are cast to short so that negative coordinates print as negative
      // numbers.
      std::cerr << "qpad: message 0x" << std::hex << m.message << std::dec << " " << m.wParam << " ("
                << static_cast<short>(LOWORD(m.lParam)) << "," << static_cast<short>(HIWORD(m.lParam)) << ")\n";
    }
    reportTicks();
  }
  QpadE2eTest::TearDown();
}

// Succeeds once the panel holds the mouse capture of Qpad's main thread. Press tests wait for this
// before they move the pointer.
bool PanelE2eTest::WaitForPanelCapture() const {
  return WaitUntil([&] {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return ::GetGUIThreadInfo(qpad_->MainThreadId(), &info) && info.hwndCapture == panel_;
  });
}

bool PanelE2eTest::TapAndWaitForPanel(POINT at) {
  pointer.Tap(at);
  return WaitForPanelOfTapAt(at);
}

// GetDpiForSystem is looked up once at run time. If it is missing or returns 0, platform::kBaseDpi
// is used instead.
int32_t ScreenDpi() {
  using GetDpiForSystemFn = UINT(WINAPI*)();
  static const auto getDpiForSystem = reinterpret_cast<GetDpiForSystemFn>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetDpiForSystem")));
  const UINT dpi = getDpiForSystem != nullptr ? getDpiForSystem() : 0;
  return dpi > 0 ? static_cast<int32_t>(dpi) : platform::kBaseDpi;
}

bool PanelE2eTest::WaitForPanelOfTapAt(POINT at) {
  // The bench's desktop is one monitor with its corner at (0, 0).
  const platform::Rect screen{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  // The whole screen serves as both bounds of the monitor, so the expected shape depends only on
  // the tap's place and the DPI.
  shape_ = ShapeForPress({at.x, at.y}, platform::MonitorInfo{screen, screen, ScreenDpi()});
  return WaitUntil([&] { return PanelVisible(); }) && WaitUntilPanelPainted();
}

bool PanelE2eTest::WaitUntilPanelPainted() const {
  // The panel's own drawing code paints the expected picture; a pixel a
  // little inside each button's corner holds its artwork, not the edge.
  // At the screen's DPI, the panel is drawn at that scale.
  const int32_t dpi = ScreenDpi();
  // The expected picture is painted off-screen, in a bitmap the size of the panel.
  platform::win32::UniqueMemoryDc memory(::CreateCompatibleDC(nullptr));
  HDC screen = ::GetDC(nullptr);
  platform::win32::UniqueGdiObject<HBITMAP> picture(
      ::CreateCompatibleBitmap(screen, PanelWidth(dpi), PanelHeight(dpi)));
  ::ReleaseDC(nullptr, screen);
  // If the DC or the bitmap could not be created, nothing is compared and the wait fails.
  if (!memory || !picture) return false;
  std::vector<std::pair<POINT, COLORREF>> expected;
  {
    // The pixels are read while the bitmap is still selected; SelectedObject undoes the selection
    // when this block ends.
    platform::win32::SelectedObject use(memory.Get(), picture.Get());
    resident::win32::PaintPanel(memory.Get(), shape_, dpi, std::nullopt);
    for (PanelButton button : {PanelButton::R, PanelButton::M, PanelButton::W}) {
      const Rect bounds = ButtonBounds(*FindShape(shape_), button, dpi);
      const int32_t inset = Scaled(6);
      const int32_t middle = ButtonSize(dpi) / 2;
      // Each of the three buttons gives two sample points, one just inside its top-left corner and
      // one at its centre, so six pixels are compared in all.
      for (POINT inside :
           {POINT{bounds.left + inset, bounds.top + inset}, POINT{bounds.left + middle, bounds.top + middle}})
        expected.push_back({inside, ::GetPixel(memory.Get(), inside.x, inside.y)});
    }
  }
  // The panel has no client edge: client and window coordinates agree.
  return WaitUntilDrawn(panel_, expected);
}

HWND PanelE2eTest::OpenMenu() {
  // The menu is reached by tapping the edit and then tapping M. Returns nullptr if the panel, the
  // menu or its drawing never shows.
  if (!TapAndWaitForPanel(Target().ControlCentre(target::kEditId))) return nullptr;
  pointer.Tap(ButtonCentre(PanelButton::M));
  HWND menu = MenuWindowOf(Qpad());
  const bool shown = WaitUntil([&] { return IsVisible(menu); }) && WaitUntilMenuDrawn(menu);
  return shown ? menu : nullptr;
}

HWND PanelE2eTest::OpenMenuOn(int button) {
  HWND menu = OpenMenu();
  if (!menu || button == shownCategory_) return menu;
  const std::vector<std::string> rowsBefore = MenuRows(menu);
  TapChild(menu, CategoryButtonId(button));
  // A category tap counts only once the menu's rows differ from the rows it had before.
  // shownCategory_ is updated only after that.
  if (!WaitUntil([&] { return MenuRows(menu) != rowsBefore; })) return nullptr;
  shownCategory_ = button;
  return menu;
}

std::string PanelE2eTest::EditText() const { return WindowText(target_->Control(target::kEditId)); }

std::string PanelE2eTest::SelectedEditText() const {
  DWORD start = 0, end = 0;
  ::SendMessageW(target_->Control(target::kEditId), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
  // The selection counts characters of the wide text.
  const std::wstring text = platform::Utf8ToWide(EditText());
  // EM_GETSEL counts UTF-16 units, so the range is cut from the wide text and only then converted
  // back to UTF-8.
  return platform::WideToUtf8(text.substr(start, end - start));
}

POINT PanelE2eTest::ButtonTopLeft(PanelButton button) const {
  const RECT panel = WindowRect(panel_);
  const Rect bounds = ButtonBounds(*FindShape(shape_), button, ScreenDpi());
  return {panel.left + bounds.left, panel.top + bounds.top};
}

POINT PanelE2eTest::ButtonCentre(PanelButton button) const {
  const POINT corner = ButtonTopLeft(button);
  return {corner.x + ButtonSize(ScreenDpi()) / 2, corner.y + ButtonSize(ScreenDpi()) / 2};
}

POINT PanelE2eTest::HandleCentre() const {
  const RECT panel = WindowRect(panel_);
  for (const OutlinePart& part : ShapeOutline(shape_, ScreenDpi())) {
    if (part.role == PartRole::Handle) {
      return {panel.left + (part.bounds.left + part.bounds.right) / 2,
              panel.top + (part.bounds.top + part.bounds.bottom) / 2};
    }
  }
  // If the outline has no handle part, the panel's top-left corner is returned.
  return {panel.left, panel.top};
}

size_t PanelE2eTest::Ticks(PanelTimer timer) const {
  const std::vector<WPARAM> ids = spy.WParamsOf(WM_TIMER);
  return static_cast<size_t>(std::count(ids.begin(), ids.end(), resident::panel::PanelTimerId(timer)));
}

bool PanelE2eTest::WaitForTicks(PanelTimer timer, size_t since, size_t count) {
  // since is a count taken earlier: for example, since 10 and count 2 waits until 12 ticks of that
  // timer have been seen.
  return WaitUntil([&] { return Ticks(timer) >= since + count; });
}

}  // namespace qpad::e2e
