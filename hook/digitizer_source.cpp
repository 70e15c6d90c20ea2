// The pointer-device functions are declared from Windows 8 on; they are
// looked up at run time, so the program still starts where they are absent.
#undef _WIN32_WINNT
// Must come before the first Windows header, which arrives through digitizer_source.h, or the
// lower default would hide the pointer-device and display-rotation declarations used below.
#define _WIN32_WINNT 0x0A00

#include "hook/digitizer_source.h"

// MinGW-w64's HID headers declare C functions without saying so.
extern "C" {
#include <hidsdi.h>
#include <hidpi.h>
#include <hidusage.h>
}

#include <algorithm>

#include "hook/hook_event_param.h"
#include "hook/message_thread.h"

namespace qpad::hook {
namespace {

constexpr wchar_t kWindowClass[] = L"QpadDigitizerInput";

// These checks tie the constants of the project's own headers to the SDK's, so the build fails if
// the two ever differ.
static_assert(HID_USAGE_PAGE_DIGITIZER == kHidDigitizerPage && HID_USAGE_PAGE_GENERIC == kHidDesktopPage);
static_assert(HID_USAGE_DIGITIZER_PEN == kHidUsagePen && HID_USAGE_DIGITIZER_TIP_SWITCH == kHidUsageTipSwitch);
static_assert(HID_USAGE_GENERIC_X == kHidUsageX && HID_USAGE_GENERIC_Y == kHidUsageY);
static_assert(HID_USAGE_DIGITIZER_BARREL_SWITCH == kHidUsageBarrelSwitch);
static_assert(DISPLAYCONFIG_ROTATION_IDENTITY == 1 && DISPLAYCONFIG_ROTATION_ROTATE90 == 2 &&
              DISPLAYCONFIG_ROTATION_ROTATE180 == 3 && DISPLAYCONFIG_ROTATION_ROTATE270 == 4);
static_assert(sizeof(LPARAM) == sizeof(int64_t), "the long parameter carries the point (hook_event_param.h)");

// The devices whose reports are read, both sinks of the same window.
RAWINPUTDEVICE Registration(USHORT usage, DWORD flags, HWND window) {
  // The field order is usage page, usage, flags, target window. With RIDEV_REMOVE the target must
  // be null, which the destructor of RegistrationScope passes.
  return RAWINPUTDEVICE{kHidDigitizerPage, usage, flags, window};
}

// The system's HID parser on one device's preparsed data, asked once.
class ParserCaps final : public HidCapsQuery {
 public:
  // The parser is asked once. When it fails, ok_ stays false and every query below answers
  // "nothing", so such a device is described as having no collections, buttons or values.
  explicit ParserCaps(PHIDP_PREPARSED_DATA data) : data_(data) {
    ok_ = ::HidP_GetCaps(data_, &caps_) == HIDP_STATUS_SUCCESS;
  }
  HidCollection TopLevel() const override {
    return ok_ ? HidCollection{caps_.UsagePage, caps_.Usage} : HidCollection{};
  }
  std::vector<HidCollection> LinkCollections() const override {
    std::vector<HidCollection> links;
    // A device with zero link collection nodes yields an empty list without calling the parser
    // again.
    if (!ok_ || caps_.NumberLinkCollectionNodes == 0) return links;
    std::vector<HIDP_LINK_COLLECTION_NODE> nodes(caps_.NumberLinkCollectionNodes);
    // The length goes in as the node count and comes back as the count actually written. Only that
    // many nodes are copied out.
    ULONG length = static_cast<ULONG>(nodes.size());
    if (::HidP_GetLinkCollectionNodes(nodes.data(), &length, data_) != HIDP_STATUS_SUCCESS) return links;
    for (ULONG i = 0; i < length; ++i) links.push_back({nodes[i].LinkUsagePage, nodes[i].LinkUsage});
    return links;
  }
  bool HasButton(uint16_t collection, uint16_t page, uint16_t usage) const override {
    // A button counts as present when the parser reports at least one input button cap for that
    // page, usage and link collection.
    HIDP_BUTTON_CAPS caps[8];
    USHORT length = 8;
    return ok_ &&
           ::HidP_GetSpecificButtonCaps(HidP_Input, page, collection, usage, caps, &length, data_) ==
               HIDP_STATUS_SUCCESS &&
           length > 0;
  }
  std::optional<LogicalRange> ValueRange(uint16_t collection, uint16_t page, uint16_t usage) const override {
    HIDP_VALUE_CAPS caps[8];
    USHORT length = 8;
    if (!ok_ ||
        ::HidP_GetSpecificValueCaps(HidP_Input, page, collection, usage, caps, &length, data_) != HIDP_STATUS_SUCCESS ||
        length == 0)
      return std::nullopt;
    // Only the first matching cap's logical range is used, even when several caps describe the
    // same usage.
    return LogicalRange{caps[0].LogicalMin, caps[0].LogicalMax};
  }

 private:
  PHIDP_PREPARSED_DATA data_;
  HIDP_CAPS caps_{};
  bool ok_ = false;
};

// One report through the system's HID parser.
class ParsedReport final : public HidReportValues {
 public:
  ParsedReport(PHIDP_PREPARSED_DATA data, BYTE* report, ULONG length) : data_(data), report_(report), length_(length) {}
  // Three outcomes are possible: true when the usage is listed as pressed, false when this report
  // could carry it and does not, and nothing when it belongs to another report or the parser
  // fails.
  std::optional<bool> Button(uint16_t collection, uint16_t page, uint16_t usage) const override {
    // The buttons that are on; a report of another id has none of these.
    USAGE on[32];
    ULONG count = 32;
    if (::HidP_GetUsages(HidP_Input, page, collection, on, &count, data_, reinterpret_cast<PCHAR>(report_), length_) !=
        HIDP_STATUS_SUCCESS)
      return std::nullopt;
    if (std::find(on, on + count, usage) != on + count) return true;
    // Off, or not in this report at all: the button's own report id tells.
    HIDP_BUTTON_CAPS caps[8];
    USHORT length = 8;
    if (::HidP_GetSpecificButtonCaps(HidP_Input, page, collection, usage, caps, &length, data_) !=
            HIDP_STATUS_SUCCESS ||
        length == 0)
      return std::nullopt;
    // Example: the tip switch lives in report id 2. A report starting with byte 2 that lacks it
    // gives false, and one starting with 3 gives nothing. Id 0 means the device uses no ids, so
    // every report counts. length_ > 0 guards the read of report_[0].
    if (length_ > 0 && caps[0].ReportID != 0 && caps[0].ReportID != report_[0]) return std::nullopt;
    return false;
  }
  // The value is the raw unscaled field. It is nothing when the usage is not in this report.
  std::optional<uint32_t> Value(uint16_t collection, uint16_t page, uint16_t usage) const override {
    ULONG value = 0;
    if (::HidP_GetUsageValue(HidP_Input, page, collection, usage, &value, data_, reinterpret_cast<PCHAR>(report_),
                             length_) != HIDP_STATUS_SUCCESS)
      return std::nullopt;
    return value;
  }

 private:
  PHIDP_PREPARSED_DATA data_;
  BYTE* report_;
  ULONG length_;
};

// The pointer-device functions of user32, where the system has them.
struct PointerDevices {
  using GetDevices = BOOL(WINAPI*)(UINT32*, POINTER_DEVICE_INFO*);
  using GetRects = BOOL(WINAPI*)(HANDLE, RECT*, RECT*);
  // Both pointers stay null on systems whose user32 lacks these exports, and DisplayOf then
  // answers nothing.
  GetDevices getDevices = nullptr;
  GetRects getRects = nullptr;

  PointerDevices() {
    // No reference is taken. user32 is already loaded in a process that creates windows, as this
    // thread does.
    if (HMODULE user32 = ::GetModuleHandleW(L"user32.dll")) {
      getDevices = reinterpret_cast<GetDevices>(reinterpret_cast<void*>(::GetProcAddress(user32, "GetPointerDevices")));
      getRects = reinterpret_cast<GetRects>(reinterpret_cast<void*>(::GetProcAddress(user32, "GetPointerDeviceRects")));
    }
  }

  struct Display {
    platform::Rect rect;
    DisplayRotation rotation = DisplayRotation::Identity;
  };

  // The display rectangle the system maps the device to, and how the
  // picture is turned on it: of the pointer device of the same handle, or
  // else of the only one of the same kind.
  std::optional<Display> DisplayOf(HANDLE device, PointerKind kind) const {
    if (!getDevices || !getRects) return std::nullopt;
    UINT32 count = 0;
    // The standard two-call pattern: first the count, then the fill. The second call may return
    // fewer devices, hence the resize.
    if (!getDevices(&count, nullptr) || count == 0) return std::nullopt;
    std::vector<POINTER_DEVICE_INFO> infos(count);
    if (!getDevices(&count, infos.data())) return std::nullopt;
    infos.resize(count);
    const POINTER_DEVICE_INFO* chosen = nullptr;
    // Counts devices of the requested kind. A handle match sets it to exactly one and stops the
    // search.
    int sameKind = 0;
    for (const POINTER_DEVICE_INFO& info : infos) {
      if (info.device == device) {
        chosen = &info;
        sameKind = 1;
        break;
      }
      const bool pen = info.pointerDeviceType == POINTER_DEVICE_TYPE_INTEGRATED_PEN ||
                       info.pointerDeviceType == POINTER_DEVICE_TYPE_EXTERNAL_PEN;
      const bool touch = info.pointerDeviceType == POINTER_DEVICE_TYPE_TOUCH;
      if ((kind == PointerKind::Pen && pen) || (kind == PointerKind::Touch && touch)) {
        ++sameKind;
        if (sameKind == 1) chosen = &info;
      }
    }
    // Example: two touch screens and no handle match leave sameKind at 2, so no answer is given
    // and Send falls back to the monitor under the cursor.
    if (!chosen || sameKind != 1) return std::nullopt;
    RECT deviceRect{}, displayRect{};
    // Only the display rectangle is kept; the device rectangle is not used.
    if (!getRects(chosen->device, &deviceRect, &displayRect)) return std::nullopt;
    return Display{{displayRect.left, displayRect.top, displayRect.right, displayRect.bottom},
                   RotationFromSystem(chosen->displayOrientation)};
  }
};

// The thread's message-only window with its class, and the registration of
// both digitizer usages to it, each undone when its scope ends: the
// registration first, then the window, then the class.
class WindowClassScope {
 public:
  // If class registration fails, CreateWindowExW in Loop fails too. RegistrationScope then gets a
  // null window and Start reports failure.
  WindowClassScope(HINSTANCE module, WNDPROC procedure) : module_(module) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = module;
    windowClass.lpszClassName = kWindowClass;
    ::RegisterClassW(&windowClass);
  }
  ~WindowClassScope() { ::UnregisterClassW(kWindowClass, module_); }
  WindowClassScope(const WindowClassScope&) = delete;
  WindowClassScope& operator=(const WindowClassScope&) = delete;

 private:
  HINSTANCE module_;
};

// DestroyWindow only works on the thread that created the window. UniqueWindow lives inside Loop,
// so it closes there.
struct WindowTraits {
  static HWND Invalid() { return nullptr; }
  static bool IsValid(HWND h) { return h != nullptr; }
  static void Close(HWND h) { ::DestroyWindow(h); }
};
using UniqueWindow = platform::win32::UniqueHandle<HWND, WindowTraits>;

class RegistrationScope {
 public:
  // A null window leaves registered_ false, so Loop returns 1 and Start fails.
  explicit RegistrationScope(HWND window) {
    if (!window) return;
    // RIDEV_INPUTSINK delivers input while other programs are in front. RIDEV_DEVNOTIFY adds
    // WM_INPUT_DEVICE_CHANGE for arrivals and removals.
    const DWORD flags = RIDEV_INPUTSINK | RIDEV_DEVNOTIFY;
    RAWINPUTDEVICE devices[] = {Registration(kHidUsagePen, flags, window),
                                Registration(kHidUsageTouchScreen, flags, window)};
    registered_ = ::RegisterRawInputDevices(devices, 2, sizeof devices[0]) != FALSE;
  }
  // Removal is only attempted for a registration that succeeded.
  ~RegistrationScope() {
    if (!registered_) return;
    RAWINPUTDEVICE remove[] = {Registration(kHidUsagePen, RIDEV_REMOVE, nullptr),
                               Registration(kHidUsageTouchScreen, RIDEV_REMOVE, nullptr)};
    ::RegisterRawInputDevices(remove, 2, sizeof remove[0]);
  }
  RegistrationScope(const RegistrationScope&) = delete;
  RegistrationScope& operator=(const RegistrationScope&) = delete;
  bool Registered() const { return registered_; }

 private:
  bool registered_ = false;
};

// This is the fallback display. MONITOR_DEFAULTTOPRIMARY always names some monitor, and the result
// is an empty rectangle only when GetMonitorInfoW fails.
platform::Rect MonitorUnderCursor() {
  POINT cursor{};
  ::GetCursorPos(&cursor);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!::GetMonitorInfoW(::MonitorFromPoint(cursor, MONITOR_DEFAULTTOPRIMARY), &info)) return {};
  return {info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right, info.rcMonitor.bottom};
}

}  // namespace

// A second Start while running changes nothing and returns true.
bool DigitizerSource::Start(HINSTANCE module, Post post) {
  if (thread_) return true;
  module_ = module;
  post_ = post;
  // Reset before the thread starts. Loop writes it before setting ready_, and StartAndWait's wait
  // makes that write visible here.
  registered_ = false;
  thread_ = StartAndWait(&DigitizerSource::Run, this, ready_, threadId_);
  // On failure, Stop joins the thread that has already ended and empties its handle, so a later
  // Start can try again.
  if (!thread_ || !registered_) {
    Stop();
    return false;
  }
  return true;
}

void DigitizerSource::Stop() { EndThread(thread_, threadId_); }

DWORD WINAPI DigitizerSource::Run(void* self) { return static_cast<DigitizerSource*>(self)->Loop(); }

DWORD DigitizerSource::Loop() {
  // The message queue must exist before ready_ is set, so a Stop right after Start does not post
  // its WM_QUIT to a thread without a queue.
  MSG message;
  ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the queue that WM_QUIT comes to

  const WindowClassScope windowClass(module_, &DigitizerSource::WindowProc);
  const UniqueWindow window(
      ::CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, module_, nullptr));
  // Until this runs, messages such as those sent during creation see no self and go straight to
  // DefWindowProcW.
  if (window) ::SetWindowLongPtrW(window.Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  const RegistrationScope registration(window.Get());
  registered_ = registration.Registered();
  ::SetEvent(ready_);
  // Returning here unwinds the scopes in reverse order of declaration.
  if (!registered_) return 1;

  while (::GetMessageW(&message, nullptr, 0, 0) > 0) ::DispatchMessageW(&message);

  // Qpad is ending its hook: a tap still down is not posted any more.
  devices_.RemoveAll();
  // A later Start on the same object reads every device's preparsed data afresh.
  parsed_.clear();
  return 0;
}

LRESULT CALLBACK DigitizerSource::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<DigitizerSource*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self && message == WM_INPUT) self->OnInput(reinterpret_cast<HRAWINPUT>(lParam));
  // Device changes are handled completely here, so they skip DefWindowProcW.
  if (self && message == WM_INPUT_DEVICE_CHANGE) {
    self->OnDeviceChange(wParam, reinterpret_cast<HANDLE>(lParam));
    return 0;
  }
  // WM_INPUT too: the system releases the input's data there.
  return ::DefWindowProcW(window, message, wParam, lParam);
}

void DigitizerSource::OnDeviceChange(WPARAM change, HANDLE device) {
  if (change == GIDC_REMOVAL) {
    const auto id = reinterpret_cast<uintptr_t>(device);
    if (const DigitizerLayout* known = devices_.Layout(id)) {
      // Copied because Send needs the layout after Removed has run, while the pointer from Layout
      // points into devices_, which Removed may change.
      const DigitizerLayout layout = *known;
      if (std::optional<TipEvent> release = devices_.Removed(id)) Send(device, layout, *release);
    }
    // A device that comes back under the same handle is parsed afresh on its first report.
    parsed_.erase(std::remove_if(parsed_.begin(), parsed_.end(), [&](const Parsed& p) { return p.device == device; }),
                  parsed_.end());
    return;
  }
  // An arrival (also of those present at the registration) is read when
  // its first report comes: that is when the device proves it reports.
}

void DigitizerSource::OnInput(HRAWINPUT input) {
  UINT size = 0;
  // The size query returns 0 on success. buffer_ only grows and is reused across messages.
  if (::GetRawInputData(input, RID_INPUT, nullptr, &size, sizeof(RAWINPUTHEADER)) != 0 || size == 0) return;
  if (buffer_.size() < size) buffer_.resize(size);
  if (::GetRawInputData(input, RID_INPUT, buffer_.data(), &size, sizeof(RAWINPUTHEADER)) == static_cast<UINT>(-1))
    return;
  auto* raw = reinterpret_cast<RAWINPUT*>(buffer_.data());
  // Only HID reports carry digitizer data.
  if (raw->header.dwType != RIM_TYPEHID) return;
  HANDLE device = raw->header.hDevice;
  const auto id = reinterpret_cast<uintptr_t>(device);

  auto found = std::find_if(parsed_.begin(), parsed_.end(), [&](const Parsed& p) { return p.device == device; });
  if (found == parsed_.end()) {
    Parsed parsed;
    parsed.device = device;
    UINT length = 0;
    // The size query also returns 0 on success, with the length filled in.
    if (::GetRawInputDeviceInfoW(device, RIDI_PREPARSEDDATA, nullptr, &length) == 0 && length > 0) {
      parsed.preparsed.resize(length);
      if (::GetRawInputDeviceInfoW(device, RIDI_PREPARSEDDATA, parsed.preparsed.data(), &length) ==
          static_cast<UINT>(-1))
        parsed.preparsed.clear();
    }
    // A device that cannot be read is remembered too, so it is asked once.
    if (!parsed.preparsed.empty())
      devices_.Arrived(id,
                       DescribeDigitizer(ParserCaps(reinterpret_cast<PHIDP_PREPARSED_DATA>(parsed.preparsed.data()))));
    parsed_.push_back(std::move(parsed));
    // Taken again after push_back, since growing the vector invalidates earlier iterators.
    found = parsed_.end() - 1;
  }
  // Stops here for any device that devices_ does not know, including each one whose preparsed data
  // could not be read.
  if (!devices_.Known(id)) return;

  auto* data = reinterpret_cast<PHIDP_PREPARSED_DATA>(found->preparsed.data());
  const RAWHID& hid = raw->data.hid;
  // One WM_INPUT may carry several reports packed back to back. Example: dwCount 2 and dwSizeHid
  // 10 put the reports at offsets 0 and 10.
  for (DWORD i = 0; i < hid.dwCount; ++i) {
    ParsedReport report(data, const_cast<BYTE*>(hid.bRawData) + static_cast<size_t>(i) * hid.dwSizeHid, hid.dwSizeHid);
    // Dereferencing Layout is covered by the Known check above.
    if (std::optional<TipEvent> event = devices_.Report(id, report)) Send(device, *devices_.Layout(id), *event);
  }
}

void DigitizerSource::Send(HANDLE device, const DigitizerLayout& layout, const TipEvent& event) {
  // Asked at each press and release, so a changed display arrangement counts at once.
  static const PointerDevices pointerDevices;
  const std::optional<PointerDevices::Display> system = pointerDevices.DisplayOf(device, event.kind);
  // DisplayForDevice chooses between the system's mapping, when there is one, and the monitor
  // under the cursor.
  const platform::Rect display =
      DisplayForDevice(system ? std::optional<platform::Rect>(system->rect) : std::nullopt, MonitorUnderCursor());
  const DisplayRotation rotation = system ? system->rotation : DisplayRotation::Identity;
  // post_ runs on this thread. ParamWithPoint keeps only the low 16 bits of each coordinate.
  post_(event.code, ParamWithPoint(event.kind, MapToDesktop(event.x, event.y, layout.x, layout.y, display, rotation)));
}

}  // namespace qpad::hook
