// The digitizer thread's registration for Raw Input (Windows only): pens
// and touch screens to a window of its own, as a sink and with device
// notices, released when it stops, so that it can start again; and the
// hook library starting it with its hook and ending it with it. On a
// machine without a digitizer nothing is posted and the hook's events all
// pass.

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <vector>

#include "hook/digitizer_source.h"
#include "platform/win32/hook_shared_block.h"

namespace qpad::hook {
namespace {

std::atomic<int> g_posted{0};
void CountPost(HookCode, int64_t) { ++g_posted; }

std::vector<RAWINPUTDEVICE> DigitizerRegistrations() {
  UINT count = 0;
  ::GetRegisteredRawInputDevices(nullptr, &count, sizeof(RAWINPUTDEVICE));
  std::vector<RAWINPUTDEVICE> all(count);
  if (count > 0 && ::GetRegisteredRawInputDevices(all.data(), &count, sizeof(RAWINPUTDEVICE)) == static_cast<UINT>(-1))
    return {};
  all.resize(count);
  std::vector<RAWINPUTDEVICE> digitizers;
  for (const RAWINPUTDEVICE& d : all)
    if (d.usUsagePage == kHidDigitizerPage) digitizers.push_back(d);
  return digitizers;
}

TEST(DigitizerSource, RegistersPensAndTouchScreensAsASinkAndReleasesThemAtStop) {
  g_posted = 0;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first start" : "started again");
    DigitizerSource source;
    ASSERT_TRUE(source.Start(::GetModuleHandleW(nullptr), CountPost));
    const std::vector<RAWINPUTDEVICE> registered = DigitizerRegistrations();
    ASSERT_EQ(registered.size(), 2u);
    for (const RAWINPUTDEVICE& d : registered) {
      EXPECT_TRUE(d.usUsage == kHidUsagePen || d.usUsage == kHidUsageTouchScreen) << d.usUsage;
      EXPECT_EQ(d.dwFlags & (RIDEV_INPUTSINK | RIDEV_DEVNOTIFY), DWORD(RIDEV_INPUTSINK | RIDEV_DEVNOTIFY));
      EXPECT_NE(d.hwndTarget, nullptr);
      EXPECT_EQ(::GetWindowThreadProcessId(d.hwndTarget, nullptr) != ::GetCurrentThreadId(), true)
          << "the window belongs to the digitizer's own thread";
    }
    EXPECT_TRUE(source.PostsHookEvent(PointerKind::Pen));
    EXPECT_TRUE(source.PostsHookEvent(PointerKind::Touch));
    EXPECT_TRUE(source.PostsHookEvent(PointerKind::Mouse));
    source.Stop();
    EXPECT_TRUE(DigitizerRegistrations().empty());
  }
  EXPECT_EQ(g_posted, 0) << "no digitizer, nothing posted";
}

// Qpad_Hook.dll itself, loaded as Qpad loads it: StartHook_Mouse registers
// for digitizer input beside its hook, EndHook_Mouse releases it.
TEST(DigitizerSource, TheHookLibraryRegistersAtStartAndReleasesAtEnd) {
  platform::win32::HookSharedBlock block;
  ASSERT_EQ(block.Create(), platform::win32::HookSharedBlock::CreateResult::Ok);
  block.SetMessage(::RegisterWindowMessageW(kMessageName));
  HWND window = ::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  HMODULE library = ::LoadLibraryW(QPAD_HOOK_LIBRARY);
  ASSERT_NE(library, nullptr) << "cannot load " << QPAD_HOOK_LIBRARY;
  using Start = BOOL(WINAPI*)(HWND);
  using End = void(WINAPI*)();
  auto start = reinterpret_cast<Start>(reinterpret_cast<void*>(::GetProcAddress(library, "StartHook_Mouse")));
  auto end = reinterpret_cast<End>(reinterpret_cast<void*>(::GetProcAddress(library, "EndHook_Mouse")));
  ASSERT_TRUE(start && end);

  EXPECT_TRUE(DigitizerRegistrations().empty());
  ASSERT_TRUE(start(window));
  EXPECT_EQ(DigitizerRegistrations().size(), 2u);
  end();
  EXPECT_TRUE(DigitizerRegistrations().empty());

  ::FreeLibrary(library);
  ::DestroyWindow(window);
}

}  // namespace
}  // namespace qpad::hook
