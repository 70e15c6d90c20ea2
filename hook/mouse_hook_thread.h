#pragma once
// A low-level mouse hook on a thread of its own. The system calls such a
// hook on the thread that installed it, and every pointer event of the
// desktop waits for its answer; this thread does nothing but run its message
// loop, so the answer never waits behind other work of the program.
//
// The thread also watches its hook (hook_watch.h): raw mouse input, sent to
// a message-only window of the thread even while other programs are in
// front, witnesses every button that goes down or up; a button that the hook
// was not called for means that the system has removed the hook, and the
// thread installs it again.

#include <windows.h>

#include <atomic>

#include "hook/hook_watch.h"
#include "platform/win32/unique_handle.h"

namespace qpad::hook {

class MouseHookThread {
 public:
  // Called on the hook's thread after the hook was installed again, with
  // how often that has happened since Start.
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

  // Removes the hook and returns once the thread has ended: no call of the
  // procedure runs or follows after that.
  void Stop();

  bool Running() const { return static_cast<bool>(thread_); }

 private:
  bool Begin(HOOKPROC procedure, HINSTANCE module, bool watched, ReinstallReport report);
  static DWORD WINAPI Run(void* self);
  DWORD Loop();
  // The hook that the system calls: notes the buttons for the watch, then
  // calls the library's procedure.
  static LRESULT CALLBACK Watched(int code, WPARAM event, LPARAM data);
  static LRESULT CALLBACK WitnessProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool Install();
  void StartWitness();
  void EndWitness();
  void OnRawInput(HRAWINPUT input);
  void ArmCheck(int64_t at);
  void OnCheck();
  // Waits for the next message; false at WM_QUIT.
  bool NextMessage(MSG& message);

  static std::atomic<MouseHookThread*> current_;

  platform::win32::UniqueKernelHandle thread_;
  DWORD threadId_ = 0;
  HOOKPROC procedure_ = nullptr;
  HINSTANCE module_ = nullptr;
  bool watched_ = false;
  ReinstallReport report_ = nullptr;
  HANDLE ready_ = nullptr;
  bool installed_ = false;

  // Used on the hook's thread only.
  HHOOK hook_ = nullptr;
  HWND witness_ = nullptr;
  HookWatch watch_;
  bool checkArmed_ = false;
  int32_t reinstalls_ = 0;
#ifdef QPAD_HOOK_FAULT_SWITCH
  HANDLE dropHook_ = nullptr;
#endif
};

}  // namespace qpad::hook
