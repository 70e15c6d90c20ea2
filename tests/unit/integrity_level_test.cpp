// The integrity levels read for the elevated-window check, on real
// windows. The bench has no integrity levels to tell apart (no UAC under
// Wine): every process there reads the same level or none, so nothing may
// be refused; the decision itself is tested with fakes.
#include "platform/win32/integrity_level.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <iostream>

#include "resident/menu/input_integrity.h"

namespace qpad::platform::win32 {
namespace {

using resident::menu::InputDroppedByIntegrity;

std::string Describe(std::optional<int32_t> level) { return level ? std::to_string(*level) : std::string("unknown"); }

TEST(IntegrityLevel, OwnWindowsReadOurOwnLevelAndNoWindowReadsNone) {
  const std::optional<int32_t> own = OwnIntegrityLevel();
  std::cout << "own integrity level: " << Describe(own) << "\n";
  HWND window = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(IntegrityLevelOfWindow(window), own);
  ::DestroyWindow(window);
  EXPECT_EQ(IntegrityLevelOfWindow(window), std::nullopt) << "a window that has gone";
  EXPECT_EQ(IntegrityLevelOfWindow(nullptr), std::nullopt);
}

TEST(IntegrityLevel, AnotherProgramOfTheSameUserIsNotRefusedOnTheBench) {
  // The desktop's window belongs to another process (the shell).
  HWND other = ::GetShellWindow();
  if (!other) other = ::GetDesktopWindow();
  DWORD process = 0;
  ::GetWindowThreadProcessId(other, &process);
  ASSERT_NE(process, ::GetCurrentProcessId());
  const std::optional<int32_t> level = IntegrityLevelOfWindow(other);
  std::cout << "the shell's integrity level: " << Describe(level) << "\n";
  EXPECT_FALSE(InputDroppedByIntegrity(OwnIntegrityLevel(), level));
}

}  // namespace
}  // namespace qpad::platform::win32
