#pragma once
// The base of the floating panel's end-to-end tests: Qpad running over the
// test target, the panel found, its buttons' places on the screen, and the
// ticks of its timers as Qpad takes them from its queue.

#include <chrono>

#include "platform/dpi.h"
#include "resident/panel/panel_shapes.h"
#include "resident/panel/panel_timer_ids.h"
#include "tests/e2e/qpad_e2e_test.h"

namespace qpad::e2e {

using resident::panel::PanelButton;
using resident::panel::PanelTimer;

// The basic data set's timings: SbTime_ck 10 and SbUnTime 30, in 100 ms.
inline constexpr std::chrono::milliseconds kShowDelay{1000};
inline constexpr std::chrono::milliseconds kDisplayTime{3000};
// What a tick late on a loaded machine may add to an expected moment.
inline constexpr std::chrono::milliseconds kLateTicks{1000};

// The data set 'items': one menu of each kind, opening on the phrases; its
// categories by their button in the menu.
inline constexpr char kItemsDataSet[] = "items";
inline constexpr int kHistoryButton = 1;
inline constexpr int kPhrasesButton = 2;
inline constexpr int kShortcutsButton = 3;
inline constexpr int kProgramsButton = 4;
inline constexpr int kWindowOpsButton = 5;
inline constexpr int kWebPagesButton = 6;

// The DPI of the bench's screen (GetDpiForSystem; 96 where the system has
// no such call), at which Qpad draws the panel on the bench's one monitor.
int32_t ScreenDpi();
// A 96-DPI figure at the screen's DPI.
inline int32_t Scaled(int32_t value) { return platform::ScaleForDpi(value, ScreenDpi()); }

class PanelE2eTest : public QpadE2eTest {
 protected:
  void TearDown() override;
  // Starts the target (covering the work area unless `bounds` says
  // otherwise), then Qpad, and waits until the panel has hidden itself.
  void StartOverTarget(const TestTarget::Options& target = {});
  TestTarget& Target() { return *target_; }
  HWND Panel() const { return panel_; }
  const ChildProcess& Qpad() const { return *qpad_; }
  ChildProcess& Qpad() { return *qpad_; }

  // Waits until the panel holds the pointer capture: a press on a button or
  // the handle has been taken. Input sent before that goes to the windows
  // under the pointer, as a hand too quick for the program would.
  bool WaitForPanelCapture() const;

  // Taps at `at` and waits until the panel shows and the screen shows it
  // painted; false when it does not.
  bool TapAndWaitForPanel(POINT at);
  // Waits until the panel of a tap at `at`, made by other means, shows
  // and the screen shows it painted.
  bool WaitForPanelOfTapAt(POINT at);
  // Waits until the screen shows the panel's buttons as the panel paints
  // them in its current shape, so that a screenshot holds the panel.
  bool WaitUntilPanelPainted() const;
  bool PanelVisible() const { return IsVisible(panel_); }

  // Taps the target's edit box, then M: the menu once drawn, null when it
  // did not show.
  HWND OpenMenu();
  // Opens the menu, then the category of `button`: the menu once it shows
  // that category's rows. The menu opens on the category used last, at the
  // start the settings file's.
  HWND OpenMenuOn(int button);
  static bool WaitUntilMenuClosed(HWND menu) {
    return WaitUntil([&] { return !IsVisible(menu); });
  }
  // The text of the target's edit box, and the part of it that is selected.
  std::string EditText() const;
  std::string SelectedEditText() const;

  // A button of the panel as it is now, in the shape the last tap chose.
  POINT ButtonTopLeft(PanelButton button) const;
  POINT ButtonCentre(PanelButton button) const;
  // The handle's middle.
  POINT HandleCentre() const;
  int Shape() const { return shape_; }

  // How many ticks of `timer` Qpad has taken from its queue so far.
  size_t Ticks(PanelTimer timer) const;
  // Waits until Qpad has handled `count` more ticks of `timer` than `since`.
  bool WaitForTicks(PanelTimer timer, size_t since, size_t count);

  MessageSpy spy;  // WM_TIMER and the hook's codes, as Qpad's thread takes them

 private:
  TestTarget* target_ = nullptr;
  ChildProcess* qpad_ = nullptr;
  HWND panel_ = nullptr;
  int shape_ = 0;
  int shownCategory_ = 0;  // the category the menu showed last
};

}  // namespace qpad::e2e
