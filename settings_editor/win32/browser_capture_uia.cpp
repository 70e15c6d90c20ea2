// The address bar of the browser window that was active last, read through
// UI Automation. The top-level windows are listed in z-order and the pure
// ChooseBrowserWindow picks one; a thread of its own, with COM set up for
// it, walks the window's control view breadth-first for the first Edit
// element with a value inside a tool bar (the address bar of Edge, Chrome
// and Firefox alike, whatever its localized name), leaving out the page's
// own document, whose text fields are no address bar. A browser that does
// not answer in time is given up; the thread then ends on its own.
#include <windows.h>
#include <objbase.h>
#include <uiautomationclient.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/text_codec.h"
#include "platform/win32/message_pump.h"
#include "platform/win32/unique_handle.h"
#include "settings_editor/browser_window.h"
#include "settings_editor/win32/browser_capture.h"
#include "settings_editor/win32/uia_client.h"

namespace qpad::editor::win32 {
namespace {

static_assert(uia::kControlTypeProperty == UIA_ControlTypePropertyId);
static_assert(uia::kIsValuePatternAvailableProperty == UIA_IsValuePatternAvailablePropertyId);
static_assert(uia::kValueValueProperty == UIA_ValueValuePropertyId);

constexpr DWORD kTimeoutMs = 10000;
// Enough for any browser's frame; a page's document is never entered.
constexpr int kMostElementsVisited = 3000;

// A COM interface pointer, released once.
template <typename Interface>
class ComRef {
 public:
  ComRef() = default;
  ~ComRef() { Reset(); }
  ComRef(ComRef&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  ComRef& operator=(ComRef&& other) noexcept {
    if (this != &other) {
      Reset();
      pointer_ = std::exchange(other.pointer_, nullptr);
    }
    return *this;
  }
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;

  Interface* Get() const { return pointer_; }
  Interface* operator->() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }
  Interface** Out() {
    Reset();
    return &pointer_;
  }

 private:
  void Reset() {
    if (pointer_) pointer_->Release();
    pointer_ = nullptr;
  }
  Interface* pointer_ = nullptr;
};

// COM on the calling thread, in the multithreaded apartment, for the scope.
class ComApartment {
 public:
  ComApartment() : ok_(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {}
  ~ComApartment() {
    if (ok_) ::CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

class Variant {
 public:
  Variant() { ::VariantInit(&value_); }
  ~Variant() { ::VariantClear(&value_); }
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;
  VARIANT* Out() {
    ::VariantClear(&value_);
    return &value_;
  }
  const VARIANT& Get() const { return value_; }

 private:
  VARIANT value_;
};

long ControlTypeOf(uia::IUIAutomationElement* element) {
  Variant type;
  if (FAILED(element->GetCurrentPropertyValue(uia::kControlTypeProperty, type.Out())) || type.Get().vt != VT_I4)
    return 0;
  return type.Get().lVal;
}

bool HasValue(uia::IUIAutomationElement* element) {
  Variant available;
  return SUCCEEDED(element->GetCurrentPropertyValue(uia::kIsValuePatternAvailableProperty, available.Out())) &&
         available.Get().vt == VT_BOOL && available.Get().boolVal != VARIANT_FALSE;
}

std::optional<std::wstring> ValueOf(uia::IUIAutomationElement* element) {
  Variant value;
  if (FAILED(element->GetCurrentPropertyValue(uia::kValueValueProperty, value.Out())) || value.Get().vt != VT_BSTR)
    return std::nullopt;
  BSTR text = value.Get().bstrVal;
  return std::wstring(text ? text : L"", text ? ::SysStringLen(text) : 0);
}

// The address bar's text; nullopt when the window shows none.
std::optional<std::wstring> ReadAddressBarOf(HWND window) {
  ComRef<uia::IUIAutomation> automation;
  if (FAILED(::CoCreateInstance(uia::kClsidCUIAutomation, nullptr, CLSCTX_INPROC_SERVER, uia::kIidIUIAutomation,
                                reinterpret_cast<void**>(automation.Out()))))
    return std::nullopt;
  ComRef<uia::IUIAutomationElement> root;
  ComRef<uia::IUIAutomationTreeWalker> walker;
  if (FAILED(automation->ElementFromHandle(window, root.Out())) || !root ||
      FAILED(automation->get_ControlViewWalker(walker.Out())) || !walker)
    return std::nullopt;

  struct Pending {
    ComRef<uia::IUIAutomationElement> element;
    bool inToolBar;
  };
  std::deque<Pending> pending;
  pending.push_back({std::move(root), false});
  for (int visited = 0; !pending.empty() && visited < kMostElementsVisited; ++visited) {
    Pending current = std::move(pending.front());
    pending.pop_front();
    const long type = ControlTypeOf(current.element.Get());
    if (type == uia::kDocumentControlType) continue;
    if (type == uia::kEditControlType && current.inToolBar && HasValue(current.element.Get()))
      return ValueOf(current.element.Get());
    const bool inToolBar = current.inToolBar || type == uia::kToolBarControlType;
    ComRef<uia::IUIAutomationElement> child;
    walker->GetFirstChildElement(current.element.Get(), child.Out());
    while (child) {
      ComRef<uia::IUIAutomationElement> next;
      walker->GetNextSiblingElement(child.Get(), next.Out());
      pending.push_back({std::move(child), inToolBar});
      child = std::move(next);
    }
  }
  return std::nullopt;
}

// One reading, shared by the waiting window thread and the reading thread,
// which may outlive the wait.
struct Reading {
  HWND window = nullptr;
  platform::win32::UniqueKernelHandle done{::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  std::optional<std::wstring> address;  // written before `done` is set
};

// Waits for `event` while the thread's windows go on processing messages.
bool WaitProcessingMessages(HANDLE event, DWORD timeoutMs) {
  const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
  for (;;) {
    const ULONGLONG now = ::GetTickCount64();
    if (now >= deadline) return false;
    DWORD woken = ::MsgWaitForMultipleObjects(1, &event, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT);
    if (woken == WAIT_OBJECT_0) return true;
    if (woken != WAIT_OBJECT_0 + 1) return false;
    platform::win32::ProcessPendingMessages();
  }
}

std::string TextOf(HWND window, int (*read)(HWND, LPWSTR, int)) {
  wchar_t text[512] = L"";
  int length = read(window, text, 512);
  return platform::WideToUtf8(std::wstring(text, length > 0 ? static_cast<size_t>(length) : 0));
}

std::string ExecutableOf(DWORD processId) {
  platform::win32::UniqueKernelHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
  if (!process) return {};
  wchar_t path[MAX_PATH] = L"";
  DWORD length = MAX_PATH;
  if (!::QueryFullProcessImageNameW(process.Get(), 0, path, &length)) return {};
  std::wstring full(path, length);
  return platform::WideToUtf8(full.substr(full.find_last_of(L"\\/") + 1));
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

// The top-level windows in z-order, topmost first, with what the choice
// looks at. GetWindowText reads another program's caption without asking
// it, so a hung browser cannot hold the list up.
std::vector<TopLevelWindow> ListTopLevelWindows(std::vector<HWND>& handles) {
  ::EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&handles));
  std::vector<TopLevelWindow> windows;
  for (HWND handle : handles) {
    TopLevelWindow window;
    DWORD processId = 0;
    ::GetWindowThreadProcessId(handle, &processId);
    window.ours = processId == ::GetCurrentProcessId();
    window.visible = ::IsWindowVisible(handle) != FALSE;
    window.toolWindow = (::GetWindowLongW(handle, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
    window.owned = ::GetWindow(handle, GW_OWNER) != nullptr;
    window.className = TextOf(handle, [](HWND w, LPWSTR text, int size) { return ::GetClassNameW(w, text, size); });
    if (window.visible && !window.ours) {
      window.caption = TextOf(handle, [](HWND w, LPWSTR text, int size) { return ::GetWindowTextW(w, text, size); });
      window.executable = ExecutableOf(processId);
    }
    windows.push_back(std::move(window));
  }
  return windows;
}

// Disables a window for the scope, so that it takes no input while it waits.
class DisabledWindow {
 public:
  explicit DisabledWindow(HWND window) : window_(window), wasEnabled_(window && !::EnableWindow(window, FALSE)) {}
  ~DisabledWindow() {
    if (wasEnabled_) ::EnableWindow(window_, TRUE);
  }
  DisabledWindow(const DisabledWindow&) = delete;
  DisabledWindow& operator=(const DisabledWindow&) = delete;

 private:
  HWND window_;
  bool wasEnabled_;
};

}  // namespace

AddressBarResult AddressBarWin32::Read() {
  std::vector<HWND> handles;
  std::vector<TopLevelWindow> windows = ListTopLevelWindows(handles);
  std::optional<size_t> chosen = ChooseBrowserWindow(windows);
  if (!chosen) return {std::nullopt, AddressBarFailure::NoBrowserWindow};
  const TopLevelWindow& window = windows[*chosen];
  const BrowserKind browser = *BrowserKindOf(window.className, window.executable);

  auto reading = std::make_shared<Reading>();
  reading->window = handles[*chosen];
  if (!reading->done) return {std::nullopt, AddressBarFailure::NoAddressBar, browser};
  try {
    std::thread([reading] {
      try {
        ComApartment com;
        if (com.ok()) reading->address = ReadAddressBarOf(reading->window);
      } catch (...) {  // out of memory: no address, but the wait ends
      }
      ::SetEvent(reading->done.Get());
    }).detach();
  } catch (const std::system_error&) {  // no thread to be had
    return {std::nullopt, AddressBarFailure::NoAddressBar, browser};
  }

  bool answered;
  {
    DisabledWindow wait(editor_);
    answered = WaitProcessingMessages(reading->done.Get(), kTimeoutMs);
  }
  if (!answered) return {std::nullopt, AddressBarFailure::TimedOut, browser};
  if (!reading->address) return {std::nullopt, AddressBarFailure::NoAddressBar, browser};
  return {AddressBarReading{browser, window.caption, platform::WideToUtf8(*reading->address)},
          AddressBarFailure::NoBrowserWindow, browser};
}

}  // namespace qpad::editor::win32
