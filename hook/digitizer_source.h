#pragma once
// Pen and touch taps read from the digitizers themselves (digitizer.h), on
// a thread of the hook library that only runs its message loop: Raw Input
// from every HID pen (usage page 0x0D, usage 0x02) and touch screen (0x04)
// comes to a message-only window of that thread, also while other programs
// are in front, and device arrival and removal with it. Each tip change is
// posted as code 1 or 2 with its kind and its own desktop point
// (hook_event_param.h).
//
// Without a digitizer nothing comes and nothing is posted; when the system
// refuses the registration the thread ends at once, and the hook alone
// hears the pointer, as before.

#include <windows.h>

#include <cstdint>
#include <vector>

#include "hook/digitizer.h"
#include "platform/win32/unique_handle.h"
#include "protocol/hook_protocol.h"

namespace qpad::hook {

class DigitizerSource {
 public:
  // Called on the digitizer's thread for every press and release.
  using Post = void (*)(HookCode code, int64_t param);

  DigitizerSource() = default;
  DigitizerSource(const DigitizerSource&) = delete;
  DigitizerSource& operator=(const DigitizerSource&) = delete;
  // No wait here, as with the hook's thread: Stop ends the thread.
  ~DigitizerSource() = default;

  // Starts the thread and returns once it has registered for digitizer
  // input: true when it did, false when the system refused (the thread has
  // then ended). One DigitizerSource runs at a time in a process.
  bool Start(HINSTANCE module, Post post);
  // Releases the registration and returns once the thread has ended.
  void Stop();

  // Read on the hook's thread: whether a signed event of the hook goes to Qpad.
  bool PostsHookEvent(PointerKind kind) const { return merge_.PostsHookEvent(kind); }

 private:
  static DWORD WINAPI Run(void* self);
  DWORD Loop();
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void OnInput(HRAWINPUT input);
  void OnDeviceChange(WPARAM change, HANDLE device);
  void Send(HANDLE device, const DigitizerLayout& layout, const TipEvent& event);

  platform::win32::UniqueKernelHandle thread_;
  DWORD threadId_ = 0;
  HINSTANCE module_ = nullptr;
  Post post_ = nullptr;
  HANDLE ready_ = nullptr;
  bool registered_ = false;

  // Used on the digitizer's thread only, but for the merge, which the hook reads.
  DigitizerMerge merge_;
  DigitizerDevices devices_{merge_};
  struct Parsed {
    HANDLE device = nullptr;
    std::vector<uint8_t> preparsed;  // the system's HID parser's data for the device
  };
  std::vector<Parsed> parsed_;
  std::vector<uint8_t> buffer_;  // one WM_INPUT's data
};

}  // namespace qpad::hook
