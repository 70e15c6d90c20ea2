// A window moved onto a monitor of another DPI: the handler of the DPI
// messages that the menu and the version box share, on a real window that
// is sent the messages the system sends (the bench's one monitor never
// changes its DPI by itself).
#include "platform/win32/dpi_window.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "platform/dpi.h"

namespace qpad::platform::win32 {
namespace {

class DpiWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 10, 20, 230, 392, nullptr, nullptr,
                                ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override { ::DestroyWindow(window_); }

  std::optional<LRESULT> Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    return HandleDpiMessage(window_, message, wParam, lParam, layout_);
  }
  RECT Frame() const {
    RECT r{};
    ::GetWindowRect(window_, &r);
    return r;
  }

  HWND window_ = nullptr;
  int32_t dpi_ = kBaseDpi;
  std::vector<int32_t> laidOut_;
  // The outer size scales with the DPI, the frame by a pixel less than the
  // client area would, so that a suggestion scaled as a whole is told apart.
  DpiLayout layout_{[this] { return dpi_; },
                    [](int32_t dpi) {
                      return Point{ScaleForDpi(224, dpi) + 6, ScaleForDpi(386, dpi) + 6};
                    },
                    [this](int32_t dpi) {
                      laidOut_.push_back(dpi);
                      dpi_ = dpi;
                    }};
};

TEST_F(DpiWindow, AnotherDpiLaysTheWindowOutAgainInTheSuggestedPlaceAtItsOwnSize) {
  RECT suggested{500, 300, 500 + 345, 300 + 588};  // the old size scaled as a whole
  EXPECT_EQ(Handle(WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested)), LRESULT{0});
  EXPECT_EQ(laidOut_, std::vector<int32_t>{144});
  const RECT frame = Frame();
  EXPECT_EQ(frame.left, 500);
  EXPECT_EQ(frame.top, 300);
  EXPECT_EQ(frame.right - frame.left, 336 + 6);
  EXPECT_EQ(frame.bottom - frame.top, 579 + 6);
}

TEST_F(DpiWindow, TheNoticeForTheDpiLaidOutAlreadyChangesNothing) {
  // A showing lays the window out for its monitor before moving it there.
  dpi_ = 144;
  RECT suggested{700, 400, 900, 600};
  EXPECT_EQ(Handle(WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested)), LRESULT{0});
  EXPECT_TRUE(laidOut_.empty());
  const RECT frame = Frame();
  EXPECT_EQ(frame.left, 10);
  EXPECT_EQ(frame.right - frame.left, 230);
}

TEST_F(DpiWindow, TellsItsOuterSizeAtTheNewDpiAndLeavesOtherMessages) {
  SIZE size{};
  EXPECT_EQ(Handle(kWmGetDpiScaledSize, 192, reinterpret_cast<LPARAM>(&size)), LRESULT{TRUE});
  EXPECT_EQ(size.cx, 448 + 6);
  EXPECT_EQ(size.cy, 772 + 6);
  EXPECT_TRUE(laidOut_.empty());
  EXPECT_EQ(Handle(WM_SIZE, 0, 0), std::nullopt);
}

}  // namespace
}  // namespace qpad::platform::win32
