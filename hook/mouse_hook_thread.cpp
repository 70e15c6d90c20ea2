#include "hook/mouse_hook_thread.h"

#include "hook/hook_faults.h"
#include "hook/message_thread.h"

namespace qpad::hook {
namespace {

using platform::win32::UniqueKernelHandle;

constexpr wchar_t kWitnessClass[] = L"QpadHookWitness";
constexpr UINT_PTR kCheckTimer = 1;
// Posted by the witness to the hook's thread: install the hook again.
constexpr UINT kReinstallMessage = WM_APP + 1;

// Raw input's generic desktop page and its mouse.
constexpr USHORT kGenericDesktopPage = 0x01;
constexpr USHORT kMouseUsage = 0x02;
// The ten flags of buttons 1 to 5 going down or up; the wheels lie above.
constexpr USHORT kRawButtonFlags = 0x03FF;
static_assert(RI_MOUSE_LEFT_BUTTON_DOWN == 0x0001 && RI_MOUSE_BUTTON_5_UP == 0x0200 && RI_MOUSE_WHEEL == 0x0400);

// More calls than this between two looks are as good as this many.
constexpr uint32_t kMostCallsHeard = 64;

bool IsButtonEvent(WPARAM event) {
  switch (event) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP:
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

}  // namespace

std::atomic<MouseHookThread*> MouseHookThread::current_{nullptr};

bool MouseHookThread::Begin(HOOKPROC procedure, HINSTANCE module, bool watched, ReinstallReport report) {
  if (Running()) return true;
  procedure_ = procedure;
  module_ = module;
  watched_ = watched;
  report_ = report;
  installed_ = false;
  current_ = this;
  thread_ = StartAndWait(&MouseHookThread::Run, this, ready_, threadId_);
  if (!thread_ || !installed_) {
    Stop();
    return false;
  }
  // Without its witness the hook still runs, only unwatched.
  if (watched_) StartWitness();
  return true;
}

void MouseHookThread::Stop() {
  EndThread(witnessThread_, witnessThreadId_);
  EndThread(thread_, threadId_);
  current_ = nullptr;
}

// --- The hook's thread ---------------------------------------------------

DWORD WINAPI MouseHookThread::Run(void* self) { return static_cast<MouseHookThread*>(self)->Loop(); }

LRESULT CALLBACK MouseHookThread::Watched(int code, WPARAM event, LPARAM data) {
  MouseHookThread* self = current_.load(std::memory_order_relaxed);
  if (!self) return ::CallNextHookEx(nullptr, code, event, data);
  if (code == HC_ACTION && IsButtonEvent(event)) self->buttonCalls_.fetch_add(1, std::memory_order_release);
  return self->procedure_(code, event, data);
}

bool MouseHookThread::Install() {
  if (faults::HookRefused()) return false;
  hook_ = ::SetWindowsHookExW(WH_MOUSE_LL, watched_ ? &MouseHookThread::Watched : procedure_, module_, 0);
  return hook_ != nullptr;
}

void MouseHookThread::Reinstall() {
  // The old handle names a hook that the system has removed already, or one
  // that hears nothing; neither is of any use.
  ::UnhookWindowsHookEx(hook_);
  if (!Install()) return;
  ++reinstalls_;
  if (report_) report_(reinstalls_);
}

DWORD MouseHookThread::Loop() {
  // The pointer waits for this thread; it must not wait behind busy threads
  // of the same priority.
  ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
  MSG message;
  ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the queue that WM_QUIT comes to
  UniqueKernelHandle dropHook(faults::CreateDropSwitch());
  dropHook_ = dropHook.Get();
  installed_ = Install();
  ::SetEvent(ready_);
  if (!installed_) return 1;

  while (NextMessage(message)) {
    if (message.hwnd == nullptr && message.message == kReinstallMessage) {
      Reinstall();
      continue;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  ::UnhookWindowsHookEx(hook_);
  hook_ = nullptr;
  dropHook_ = nullptr;
  return 0;
}

bool MouseHookThread::NextMessage(MSG& message) {
  if (!dropHook_) return ::GetMessageW(&message, nullptr, 0, 0) > 0;
  for (;;) {
    if (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return message.message != WM_QUIT;
    DWORD woken = ::MsgWaitForMultipleObjectsEx(1, &dropHook_, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    // Removed as the system removes it: the handle stays, the calls stop.
    if (woken == WAIT_OBJECT_0) ::UnhookWindowsHookEx(hook_);
  }
}

// --- The witness's thread ------------------------------------------------

bool MouseHookThread::StartWitness() {
  witnessThread_ = StartAndWait(&MouseHookThread::RunWitness, this, witnessReady_, witnessThreadId_);
  return static_cast<bool>(witnessThread_);
}

DWORD WINAPI MouseHookThread::RunWitness(void* self) { return static_cast<MouseHookThread*>(self)->WitnessLoop(); }

DWORD MouseHookThread::WitnessLoop() {
  MSG message;
  ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = &MouseHookThread::WitnessProc;
  windowClass.hInstance = module_;
  windowClass.lpszClassName = kWitnessClass;
  ::RegisterClassW(&windowClass);
  witness_ = ::CreateWindowExW(0, kWitnessClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, module_, nullptr);
  if (witness_) {
    ::SetWindowLongPtrW(witness_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    heardCalls_ = buttonCalls_.load(std::memory_order_acquire);
    RAWINPUTDEVICE mouse{kGenericDesktopPage, kMouseUsage, RIDEV_INPUTSINK, witness_};
    ::RegisterRawInputDevices(&mouse, 1, sizeof mouse);
  }
  ::SetEvent(witnessReady_);

  while (::GetMessageW(&message, nullptr, 0, 0) > 0) ::DispatchMessageW(&message);

  if (witness_) {
    RAWINPUTDEVICE remove{kGenericDesktopPage, kMouseUsage, RIDEV_REMOVE, nullptr};
    ::RegisterRawInputDevices(&remove, 1, sizeof remove);
    ::DestroyWindow(witness_);
    witness_ = nullptr;
  }
  ::UnregisterClassW(kWitnessClass, module_);
  return 0;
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

void MouseHookThread::HearHook(int64_t now) {
  const uint32_t calls = buttonCalls_.load(std::memory_order_acquire);
  uint32_t fresh = calls - heardCalls_;
  heardCalls_ = calls;
  if (fresh > kMostCallsHeard) fresh = kMostCallsHeard;
  for (; fresh > 0; --fresh) watch_.HookHeard(now);
}

void MouseHookThread::OnRawInput(HRAWINPUT input) {
  RAWINPUT raw{};
  UINT size = sizeof raw;
  if (::GetRawInputData(input, RID_INPUT, &raw, &size, sizeof(RAWINPUTHEADER)) == static_cast<UINT>(-1)) return;
  if (raw.header.dwType != RIM_TYPEMOUSE) return;
  const int buttons = CountBits(raw.data.mouse.usButtonFlags & kRawButtonFlags);
  if (buttons == 0) return;
  const int64_t now = Now();
  HearHook(now);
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
  const int64_t now = Now();
  HearHook(now);
  const WatchVerdict verdict = watch_.Check(now);
  if (verdict.reinstall) ::PostThreadMessageW(threadId_, kReinstallMessage, 0, 0);
  if (verdict.checkAt) ArmCheck(*verdict.checkAt);
}

}  // namespace qpad::hook
