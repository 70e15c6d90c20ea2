#include "tests/e2e/qpad_e2e_test.h"

#include "platform/win32/monitors.h"

namespace qpad::e2e {

using platform::LayoutRect;
using resident::menu::CategoryButtonId;
using resident::menu::kCategoryButtonFace;
using resident::menu::kMenuRows;
using resident::menu::kSpeedButtonFace;
using resident::menu::kTitleBandColour;
using resident::menu::MenuGeometry;
using resident::menu::Rgb;
using resident::menu::RowColour;
using resident::menu::RowId;

void QpadE2eTest::SetUp() { UseDataSet(kBasicDataSet); }

void QpadE2eTest::TearDown() {
  if (HasFailure()) Screenshot("failed");
  for (auto& process : processes_) {
    // A Qpad that still runs is closed as its exit entry does, so that its
    // icon leaves the notification area; the next test's icon then takes
    // the first place there.
    if (HWND main = MainWindowOf(*process); main && process->Alive()) {
      ::PostMessageW(main, WM_CLOSE, 0, 0);
      process->WaitForExit(std::chrono::seconds(10));
    }
    process->End();
  }
  processes_.clear();
  targets_.clear();
}

void QpadE2eTest::UseDataSet(const std::string& dataSet, const std::string& inner) {
  folder_ = std::make_unique<TestFolder>(TestName(), dataSet, inner);
}

ChildProcess& QpadE2eTest::Start(const std::string& program) { return StartProgram(folder_->PathOf(program)); }

ChildProcess& QpadE2eTest::StartProgram(const std::filesystem::path& program, const std::wstring& arguments) {
  processes_.push_back(std::make_unique<ChildProcess>(program, arguments));
  EXPECT_TRUE(processes_.back()->Started())
      << "cannot start " << program.u8string() << " (error " << processes_.back()->StartError() << ")";
  return *processes_.back();
}

TestTarget& QpadE2eTest::StartTarget(const TestTarget::Options& options) {
  const std::string log = "target-" + std::to_string(targets_.size() + 1) + ".log";
  targets_.push_back(std::make_unique<TestTarget>(folder_->PathOf(log), options));
  EXPECT_TRUE(targets_.back()->Started()) << "the test target did not start";
  return *targets_.back();
}

ChildProcess& QpadE2eTest::StartRunningQpad() { return StartRunningQpad(folder_->PathOf("Qpad.exe")); }

ChildProcess& QpadE2eTest::StartRunningQpad(const std::filesystem::path& program) {
  ChildProcess& qpad = StartProgram(program);
  // The menu window is the last one that start-up makes.
  bool running = WaitUntil([&] {
    HWND main = MainWindowOf(qpad);
    return main && ReadHookLink().window == main && MenuWindowOf(qpad);
  });
  EXPECT_TRUE(running) << "Qpad did not finish its start-up";
  return qpad;
}

HWND QpadE2eTest::MainWindowOf(const ChildProcess& qpad) { return FindProcessWindow(qpad.Id(), L"TFrm_MSup"); }

void QpadE2eTest::CloseQpad(ChildProcess& qpad) {
  HWND main = MainWindowOf(qpad);
  ASSERT_NE(main, nullptr) << "Qpad has no main window";
  ::PostMessageW(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(qpad.WaitForExit()) << "Qpad did not end";
}

MessageBoxSeen QpadE2eTest::AnswerMessageBox(const ChildProcess& process) {
  MessageBoxSeen seen;
  HWND box = nullptr;
  if (!WaitUntil([&] { return (box = FindMessageBox(process.Id())) != nullptr; })) return seen;
  seen.shown = true;
  seen.caption = WindowText(box);
  seen.text = MessageBoxText(box);
  PressOk(box);
  // The next box of the same process may take this one's place at once.
  WaitUntil([&] { return !::IsWindow(box) || !::IsWindowVisible(box); });
  return seen;
}

void QpadE2eTest::Screenshot(const std::string& label) {
  // A window that has just appeared may not have painted yet; have every
  // visible window of the desktop paint what it owes before the picture.
  ::EnumWindows(
      [](HWND window, LPARAM) -> BOOL {
        if (::IsWindowVisible(window)) {
          DWORD_PTR ignored = 0;
          // A window that does not answer (a hung test target) is left as it is.
          if (::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &ignored))
            ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        }
        return TRUE;
      },
      0);
  SaveScreenshot(TestName() + "-" + label);
}

HWND QpadE2eTest::MenuWindowOf(const ChildProcess& qpad) { return FindProcessWindow(qpad.Id(), L"TFrm_PopMenu"); }

void QpadE2eTest::ClickTrayIcon() {
  // The Wine desktop's taskbar is 20 pixels high; its first notification
  // icon covers 16 pixels ending 2 from the right edge. Taps alternate
  // between two places on it far enough apart that two quick clicks are
  // never taken for a double click, which the icon counts as one.
  const int x = ::GetSystemMetrics(SM_CXSCREEN) - (trayTapLeft_ ? 15 : 7);
  trayTapLeft_ = !trayTapLeft_;
  pointer.Tap({x, ::GetSystemMetrics(SM_CYSCREEN) - 10});
}

HWND QpadE2eTest::OpenSystemPage(const ChildProcess& qpad) {
  HWND menu = MenuWindowOf(qpad);
  if (!menu) return nullptr;
  ClickTrayIcon();
  bool shown = WaitUntil([&] { return IsVisible(menu); }) && WaitUntilMenuDrawn(menu);
  return shown ? menu : nullptr;
}

void QpadE2eTest::TapChild(HWND window, int id) {
  HWND child = ::GetDlgItem(window, id);
  ASSERT_NE(child, nullptr) << "no child window " << id;
  RECT rect = WindowRect(child);
  pointer.Tap({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

std::vector<std::string> QpadE2eTest::MenuRows(HWND menu) {
  std::vector<std::string> rows;
  for (int row = 0; row < kMenuRows; ++row) rows.push_back(WindowText(::GetDlgItem(menu, RowId(row))));
  return rows;
}

bool QpadE2eTest::WaitUntilDrawn(HWND window, const std::vector<std::pair<POINT, COLORREF>>& expected) {
  return WaitUntil([&] {
    for (auto [client, colour] : expected) {
      POINT at = client;
      if (!::ClientToScreen(window, &at) || ScreenPixel(at) != colour) return false;
    }
    return true;
  });
}

bool QpadE2eTest::WaitUntilMenuDrawn(HWND menu) {
  auto rgb = [](Rgb c) { return RGB(c.r, c.g, c.b); };
  // The menu's layout at the DPI it shows at.
  const MenuGeometry g(platform::win32::DpiForWindow(menu));
  // Places where no text or picture is drawn: each row's last column, the
  // buttons' faces inside their edges, the title band's corner.
  std::vector<std::pair<POINT, COLORREF>> expected;
  for (int row = 0; row < kMenuRows; ++row)
    expected.push_back({{g.Row(row).Right() - 1, g.Row(row).y + 1}, rgb(RowColour(row))});
  for (const LayoutRect& button : {g.SBtnUp(), g.SBtnDn(), g.SpeedButtonEnd()})
    expected.push_back({{button.x + 3, button.y + 3}, rgb(kSpeedButtonFace)});
  if (::IsWindowVisible(::GetDlgItem(menu, CategoryButtonId(1)))) {
    for (int button = 1; button <= 6; ++button)
      expected.push_back({{g.CategoryButton(button).x + 3, g.CategoryButton(button).y + 3}, rgb(kCategoryButtonFace)});
  } else {
    expected.push_back({{g.TitleBand().x + 2, g.TitleBand().y + 2}, rgb(kTitleBandColour)});
  }
  return WaitUntilDrawn(menu, expected);
}

std::string QpadE2eTest::SettingsValue(const std::string& section, const std::string& key) const {
  return IniValue(folder_->Read("Qpad.ini"), section, key).value_or("(missing)");
}

std::string QpadE2eTest::TestName() const {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name)
    if (c == '/') c = '_';  // parameterized tests: the name is a file name
  return name;
}

}  // namespace qpad::e2e
