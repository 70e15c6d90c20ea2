#include "hook/mouse_hook_thread.h"

namespace qpad::hook {
namespace {

using platform::win32::UniqueKernelHandle;

constexpr wchar_t kWitnessClass[] = L"QpadHookWitness";
constexpr UINT_PTR kCheckTimer = 1;

// Raw input's generic desktop page and its mouse.
constexpr USHORT kGenericDesktopPage = 0x01;
constexpr USHORT kMouseUsage = 0x02;
// The ten flags of buttons 1 to 5 going down or up; the wheels lie above.
constexpr USHORT kRawButtonFlags = 0x03FF;
static_assert(RI_MOUSE_LEFT_BUTTON_DOWN == 0x0001 && RI_MOUSE_BUTTON_5_UP == 0x0200 &&
              RI_MOUSE_WHEEL == 0x0400);

bool IsButtonEvent(WPARAM event) {
  switch (event) {
    case WM_LBUTTONDOWN: case WM_LBUTTONUP:
    case WM_RBUTTONDOWN: case WM_RBUTTONUP:
    case WM_MBUTTONDOWN: case WM_MBUTTONUP:
    case WM_XBUTTONDOWN: case WM_XBUTTONUP:
      return true;
    default:
      return false;
  }
}

int64_t Now() { return static_cast<int64_t>(::GetTickCount64()); }

int CountBits(unsigned value) {
  int count = 0;
  for (; value != 0; value &= value - 1) ++count;
  return count;
}

#ifdef QPAD_HOOK_FAULT_SWITCH
// The test build's fault switches, named events that a test sets: the first
// removes the hook behind the thread's back, as Windows does with a hook
// that answered too late; while the second exists, the hook is refused.
constexpr wchar_t kDropHookEvent[] = L"Quillpad_TestFault_DropHook";
constexpr wchar_t kRefuseHookEvent[] = L"Quillpad_TestFault_RefuseHook";
#endif

}  // namespace

std::atomic<MouseHookThread*> MouseHookThread::current_{nullptr};

bool MouseHookThread::Begin(HOOKPROC procedure, HINSTANCE module, bool watched, ReinstallReport report) {
  if (Running()) return true;
  UniqueKernelHandle ready(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!ready) return false;
  procedure_ = procedure;
  module_ = module;
  watched_ = watched;
  report_ = report;
  ready_ = ready.Get();
  installed_ = false;
  current_ = this;
  thread_.Reset(::CreateThread(nullptr, 0, &MouseHookThread::Run, this, 0, &threadId_));
  if (!thread_) return false;
  HANDLE waitFor[] = {ready.Get(), thread_.Get()};
  DWORD which = ::WaitForMultipleObjects(2, waitFor, FALSE, INFINITE);
  ready_ = nullptr;
  if (which != WAIT_OBJECT_0 || !installed_) {
    Stop();
    return false;
  }
  return true;
}

void MouseHookThread::Stop() {
  if (!thread_) return;
  ::PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
  ::WaitForSingleObject(thread_.Get(), INFINITE);
  thread_.Reset();
  threadId_ = 0;
  current_ = nullptr;
}

DWORD WINAPI MouseHookThread::Run(void* self) { return static_cast<MouseHookThread*>(self)->Loop(); }

LRESULT CALLBACK MouseHookThread::Watched(int code, WPARAM event, LPARAM data) {
  MouseHookThread* self = current_.load(std::memory_order_relaxed);
  if (!self) return ::CallNextHookEx(nullptr, code, event, data);
  // Called on the hook's thread, the one that owns the watch.
  if (code == HC_ACTION && IsButtonEvent(event)) self->watch_.HookHeard(Now());
  return self->procedure_(code, event, data);
}

bool MouseHookThread::Install() {
#ifdef QPAD_HOOK_FAULT_SWITCH
  if (UniqueKernelHandle refuse{::OpenEventW(SYNCHRONIZE, FALSE, kRefuseHookEvent)}) return false;
#endif
  hook_ = ::SetWindowsHookExW(WH_MOUSE_LL, watched_ ? &MouseHookThread::Watched : procedure_, module_, 0);
  return hook_ != nullptr;
}

DWORD MouseHookThread::Loop() {
  // The pointer waits for this thread; it must not wait behind busy threads
  // of the same priority.
  ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
  MSG message;
  ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the queue that WM_QUIT comes to
#ifdef QPAD_HOOK_FAULT_SWITCH
  UniqueKernelHandle dropHook(::CreateEventW(nullptr, FALSE, FALSE, kDropHookEvent));
  dropHook_ = dropHook.Get();
#endif
  installed_ = Install();
  if (!installed_) {
    ::SetEvent(ready_);
    return 1;
  }

  if (watched_) StartWitness();
  ::SetEvent(ready_);

  while (NextMessage(message)) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }

  EndWitness();
  ::UnhookWindowsHookEx(hook_);
  hook_ = nullptr;
#ifdef QPAD_HOOK_FAULT_SWITCH
  dropHook_ = nullptr;
#endif
  return 0;
}

void MouseHookThread::StartWitness() {
  // Without its witness the thread still hooks, only unwatched.
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = &MouseHookThread::WitnessProc;
  windowClass.hInstance = module_;
  windowClass.lpszClassName = kWitnessClass;
  ::RegisterClassW(&windowClass);
  witness_ = ::CreateWindowExW(0, kWitnessClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, module_, nullptr);
  if (witness_) {
    ::SetWindowLongPtrW(witness_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    RAWINPUTDEVICE mouse{kGenericDesktopPage, kMouseUsage, RIDEV_INPUTSINK, witness_};
    ::RegisterRawInputDevices(&mouse, 1, sizeof mouse);
  }
}

void MouseHookThread::EndWitness() {
  if (!watched_) return;
  if (witness_) {
    RAWINPUTDEVICE remove{kGenericDesktopPage, kMouseUsage, RIDEV_REMOVE, nullptr};
    ::RegisterRawInputDevices(&remove, 1, sizeof remove);
    ::DestroyWindow(witness_);
    witness_ = nullptr;
  }
  ::UnregisterClassW(kWitnessClass, module_);
}

bool MouseHookThread::NextMessage(MSG& message) {
#ifdef QPAD_HOOK_FAULT_SWITCH
  for (;;) {
    if (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return message.message != WM_QUIT;
    DWORD woken = ::MsgWaitForMultipleObjectsEx(dropHook_ ? 1 : 0, &dropHook_, INFINITE, QS_ALLINPUT,
                                                MWMO_INPUTAVAILABLE);
    // Removed as the system removes it: the handle stays, the calls stop.
    if (dropHook_ && woken == WAIT_OBJECT_0) ::UnhookWindowsHookEx(hook_);
  }
#else
  return ::GetMessageW(&message, nullptr, 0, 0) > 0;
#endif
}

LRESULT CALLBACK MouseHookThread::WitnessProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<MouseHookThread*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self && message == WM_INPUT) self->OnRawInput(reinterpret_cast<HRAWINPUT>(lParam));
  if (self && message == WM_TIMER && wParam == kCheckTimer) {
    self->OnCheck();
    return 0;
  }
  // WM_INPUT too: the system releases the input's data there.
  return ::DefWindowProcW(window, message, wParam, lParam);
}

void MouseHookThread::OnRawInput(HRAWINPUT input) {
  RAWINPUT raw{};
  UINT size = sizeof raw;
  if (::GetRawInputData(input, RID_INPUT, &raw, &size, sizeof(RAWINPUTHEADER)) == static_cast<UINT>(-1)) return;
  if (raw.header.dwType != RIM_TYPEMOUSE) return;
  const int buttons = CountBits(raw.data.mouse.usButtonFlags & kRawButtonFlags);
  const int64_t now = Now();
  for (int i = 0; i < buttons; ++i) {
    if (std::optional<int64_t> at = watch_.Witnessed(now)) ArmCheck(*at);
  }
}

void MouseHookThread::ArmCheck(int64_t at) {
  if (checkArmed_) return;  // the armed check comes first, and arms the next
  checkArmed_ = true;
  const int64_t delay = at - Now();
  ::SetTimer(witness_, kCheckTimer, static_cast<UINT>(delay > 0 ? delay : 0), nullptr);
}

void MouseHookThread::OnCheck() {
  ::KillTimer(witness_, kCheckTimer);
  checkArmed_ = false;
  const WatchVerdict verdict = watch_.Check(Now());
  if (verdict.reinstall) {
    // The old handle names a hook that the system has removed already, or
    // one that hears nothing; neither is of any use.
    ::UnhookWindowsHookEx(hook_);
    if (Install()) {
      ++reinstalls_;
      if (report_) report_(reinstalls_);
    }
  }
  if (verdict.checkAt) ArmCheck(*verdict.checkAt);
}

}  // namespace qpad::hook
