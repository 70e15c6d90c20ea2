#pragma once
// A low-level mouse hook on a thread of its own. The system calls such a
// hook on the thread that installed it, and every pointer event of the
// desktop waits for its answer; this thread does nothing but run its message
// loop, so the answer never waits behind other work of the program.
//
// Watched, the hook is installed again when the system has removed it
// (hook_watch.h). The witness is raw mouse input, sent even while other
// programs are in front to a message-only window of a second thread, so that
// its messages never stand between the hook's thread and the next event: it
// reports every button that goes down or up, the hook counts the buttons it
// was called for, and a witnessed button that the hook missed makes the
// witness ask the hook's thread to install the hook again.

#include <windows.h>

#include <atomic>
#include <cstdint>

#include "hook/hook_watch.h"
#include "platform/win32/unique_handle.h"

namespace qpad::hook {

class MouseHookThread {
 public:
  // Called on the hook's thread after the hook was installed again, with
  // how often that has happened since the start.
  using ReinstallReport = void (*)(int32_t reinstalls);

  MouseHookThread() = default;
  MouseHookThread(const MouseHookThread&) = delete;
  MouseHookThread& operator=(const MouseHookThread&) = delete;
  // No wait here: objects of a library go while the loader lock is held,
  // and a thread cannot end meanwhile. A hook still running at the end of
  // the process goes with its thread.
  ~MouseHookThread() = default;

  // Starts the thread, which installs `procedure` (of `module`) as a
  // WH_MOUSE_LL hook; returns once the hook is in place, false when it could
  // not be installed. One MouseHookThread runs at a time in a process.
  bool Start(HOOKPROC procedure, HINSTANCE module) { return Begin(procedure, module, false, nullptr); }
  // The same, with the hook watched and installed again when it was lost;
  // `report` (may be null) hears of every such installation.
  bool StartWatched(HOOKPROC procedure, HINSTANCE module, ReinstallReport report) {
    return Begin(procedure, module, true, report);
  }

  // Removes the hook and returns once the threads have ended: no call of
  // the procedure runs or follows after that.
  void Stop();

  bool Running() const { return static_cast<bool>(thread_); }

 private:
  bool Begin(HOOKPROC procedure, HINSTANCE module, bool watched, ReinstallReport report);

  // The hook's thread.
  static DWORD WINAPI Run(void* self);
  DWORD Loop();
  // The hook that the system calls when watched: counts the buttons, then
  // calls the library's procedure.
  static LRESULT CALLBACK Watched(int code, WPARAM event, LPARAM data);
  bool Install();
  void Reinstall();
  // Waits for the next message; false at WM_QUIT.
  bool NextMessage(MSG& message);

  // The witness's thread.
  bool StartWitness();
  static DWORD WINAPI RunWitness(void* self);
  DWORD WitnessLoop();
  static LRESULT CALLBACK WitnessProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void OnRawInput(HRAWINPUT input);
  // Tells the watch of the hook's calls since it last looked.
  void HearHook(int64_t now);
  void ArmCheck(int64_t at);
  void OnCheck();

  static std::atomic<MouseHookThread*> current_;

  platform::win32::UniqueKernelHandle thread_;
  DWORD threadId_ = 0;
  HOOKPROC procedure_ = nullptr;
  HINSTANCE module_ = nullptr;
  bool watched_ = false;
  ReinstallReport report_ = nullptr;
  HANDLE ready_ = nullptr;
  bool installed_ = false;

  // Written by the hook's thread, read by the witness's.
  std::atomic<uint32_t> buttonCalls_{0};

  // Used on the hook's thread only.
  HHOOK hook_ = nullptr;
  int32_t reinstalls_ = 0;
  HANDLE dropHook_ = nullptr;  // the fault switch that removes the hook (hook_faults.h); null: none

  platform::win32::UniqueKernelHandle witnessThread_;
  DWORD witnessThreadId_ = 0;
  HANDLE witnessReady_ = nullptr;
  // Used on the witness's thread only.
  HWND witness_ = nullptr;
  HookWatch watch_;
  uint32_t heardCalls_ = 0;
  bool checkArmed_ = false;
};

}  // namespace qpad::hook
