#pragma once
// The base of every end-to-end test of the programs under Wine. A test gets
// a fresh folder with the built programs and a data set, starts programs in
// it, drives the pointer, and looks at windows, message boxes and files.
// Everything it started is ended at teardown, and a failed test leaves a
// screenshot in <build tree>/e2e-shots. See README.md beside this file.

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/text_codec.h"
#include "resident/menu/menu_layout.h"
#include "tests/e2e/support/child_process.h"
#include "tests/e2e/support/clipboard_probe.h"
#include "tests/e2e/support/hook_link_probe.h"
#include "tests/e2e/support/ini_text.h"
#include "tests/e2e/support/message_spy.h"
#include "tests/e2e/support/pointer_driver.h"
#include "tests/e2e/support/screenshot.h"
#include "tests/e2e/support/start_recorder.h"
#include "tests/e2e/support/test_folder.h"
#include "tests/e2e/support/test_target.h"
#include "tests/e2e/support/wait.h"
#include "tests/e2e/support/window_probe.h"
#include "tests/support/sjis.h"

namespace qpad::e2e {

// The small fixture data set under tests/e2e/data/basic: the assistant on,
// click-ON display, menus "文字列投入" (menu 1) and "文字列投入２" (menu 2).
inline constexpr char kBasicDataSet[] = "basic";

using testing::Sjis;  // test texts are UTF-8 literals; the data files hold Shift-JIS

struct MessageBoxSeen {
  bool shown = false;
  std::string caption;
  std::string text;
};

class QpadE2eTest : public ::testing::Test {
 protected:
  void SetUp() override;     // the folder, with the basic data set
  void TearDown() override;  // a screenshot when the test failed; ends every process

  // Makes the test's folder afresh with `dataSet` (kShippedDataSet or the
  // name of a set under tests/e2e/data); with `inner`, the programs and the
  // data lie in a subfolder of that name (one with a blank, say).
  void UseDataSet(const std::string& dataSet, const std::string& inner = "");
  const TestFolder& Folder() const { return *folder_; }

  // Starts a program of the test's folder ("Qpad.exe", "Qpad_Set.exe").
  ChildProcess& Start(const std::string& program);
  ChildProcess& StartQpad() { return Start("Qpad.exe"); }
  // Starts any program, with arguments; teardown ends it like the others.
  ChildProcess& StartProgram(const std::filesystem::path& program, const std::wstring& arguments = {});
  // Starts Qpad (the test folder's, or `program`) and waits until it runs:
  // its main window exists, the shared block names that window, and the
  // menu window has been made.
  ChildProcess& StartRunningQpad();
  ChildProcess& StartRunningQpad(const std::filesystem::path& program);

  // Starts the test target program (tests/e2e/target) with its event log in
  // the test's folder; it ends with the test.
  TestTarget& StartTarget(const TestTarget::Options& options = {});

  // Qpad's main window (class TFrm_MSup); null when there is none.
  static HWND MainWindowOf(const ChildProcess& qpad);
  // Ends Qpad the way its exit entry does, by closing the main window, and
  // waits until the process has gone.
  void CloseQpad(ChildProcess& qpad);

  // Waits for a message box of `process`, notes its caption and text, and
  // presses its OK button.
  MessageBoxSeen AnswerMessageBox(const ChildProcess& process);

  // Qpad's menu window (class TFrm_PopMenu); null when there is none.
  static HWND MenuWindowOf(const ChildProcess& qpad);
  // A tap on Qpad's icon, the first one at the right end of the taskbar.
  void ClickTrayIcon();
  // Opens the system page with a tap on the tray icon; the menu window once
  // it shows, null when it did not.
  HWND OpenSystemPage(const ChildProcess& qpad);
  // A tap in the middle of the child window `id` of `window` (a menu row
  // RowId(k), a button such as kSBtnUpId).
  void TapChild(HWND window, int id);
  // The texts of the menu's sixteen rows, Label0 first.
  static std::vector<std::string> MenuRows(HWND menu);

  // <build tree>/e2e-shots/<Suite>.<Test>-<label>.png
  void Screenshot(const std::string& label);
  // Waits until the screen shows each colour at its point (client
  // coordinates of `window`): the window has been drawn, and a screenshot
  // will show it.
  static bool WaitUntilDrawn(HWND window, const std::vector<std::pair<POINT, COLORREF>>& expected);
  // The same for the menu window and all its controls.
  static bool WaitUntilMenuDrawn(HWND menu);

  // The value of a key of the folder's settings file as it is now;
  // "(missing)" when the file has no such key.
  std::string SettingsValue(const std::string& section, const std::string& key) const;

  PointerDriver pointer;

 private:
  std::string TestName() const;

  std::unique_ptr<TestFolder> folder_;
  static inline bool trayTapLeft_ = false;  // across tests: they follow each other quickly
  std::vector<std::unique_ptr<ChildProcess>> processes_;
  std::vector<std::unique_ptr<TestTarget>> targets_;
};

}  // namespace qpad::e2e
