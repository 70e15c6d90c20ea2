#pragma once
// Presses and releases read from a HID digitizer (a pen or a touch screen)
// through Raw Input, beside the low-level mouse hook. Programs that handle
// pointer input themselves (browsers, Electron programs) keep the mouse
// input that the system would make from a pen or a finger, so the hook
// hears nothing of a tap there; the digitizer's own reports still come.
//
// The values are read through the system's HID parser; these units see the
// parser's answers only (HidCapsQuery once per device, HidReportValues once
// per report) and decide: which link collections hold a contact, when a
// contact's tip goes down and up, where on the desktop that was, and which
// of the hook's own events then go unposted so that a tap counts once.

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/types.h"
#include "protocol/hook_protocol.h"

namespace qpad::hook {

// The HID usages read here (HID Usage Tables: Generic Desktop page 0x01,
// Digitizers page 0x0D).
inline constexpr uint16_t kHidDesktopPage = 0x01;
inline constexpr uint16_t kHidDigitizerPage = 0x0D;
inline constexpr uint16_t kHidUsageX = 0x30;
inline constexpr uint16_t kHidUsageY = 0x31;
inline constexpr uint16_t kHidUsagePen = 0x02;          // top-level: a pen digitizer
inline constexpr uint16_t kHidUsageTouchScreen = 0x04;  // top-level: a touch screen
inline constexpr uint16_t kHidUsageStylus = 0x20;
inline constexpr uint16_t kHidUsageFinger = 0x22;
inline constexpr uint16_t kHidUsageTipSwitch = 0x42;
inline constexpr uint16_t kHidUsageBarrelSwitch = 0x44;
inline constexpr uint16_t kHidUsageEraser = 0x45;
inline constexpr uint16_t kHidUsageContactId = 0x51;
inline constexpr uint16_t kHidUsageContactCount = 0x54;

struct LogicalRange {
  int32_t min = 0;
  int32_t max = 0;
};

struct HidCollection {
  uint16_t page = 0;
  uint16_t usage = 0;
};

// What the system's HID parser tells of a device's top-level collection,
// asked once when the device arrives. Collection indices are those of the
// parser's link-collection array; 0 is the top-level collection, which the
// parser searches whole.
class HidCapsQuery {
 public:
  virtual ~HidCapsQuery() = default;
  virtual HidCollection TopLevel() const = 0;
  virtual std::vector<HidCollection> LinkCollections() const = 0;
  virtual bool HasButton(uint16_t collection, uint16_t page, uint16_t usage) const = 0;
  virtual std::optional<LogicalRange> ValueRange(uint16_t collection, uint16_t page, uint16_t usage) const = 0;
};

// One input report, read through the system's HID parser.
class HidReportValues {
 public:
  virtual ~HidReportValues() = default;
  // Is this button usage on in the report? Nothing when the report lacks
  // it (a report of another id, such as a pen's battery report).
  virtual std::optional<bool> Button(uint16_t collection, uint16_t page, uint16_t usage) const = 0;
  // The value's logical value; nothing when the report lacks it.
  virtual std::optional<uint32_t> Value(uint16_t collection, uint16_t page, uint16_t usage) const = 0;
};

// Where a device's contacts lie in its reports.
struct DigitizerLayout {
  struct Contact {
    uint16_t collection = 0;
    bool hasId = false;  // carries a contact identifier (0x51)
  };
  PointerKind kind = PointerKind::Mouse;    // Mouse: not a digitizer that is read
  std::vector<Contact> contacts;            // in report order
  std::optional<uint16_t> countCollection;  // where the contact count (0x54) lies
  LogicalRange x, y;                        // of the first contact

  bool Usable() const { return kind != PointerKind::Mouse && !contacts.empty(); }
};

// A pen (top-level usage 0x02) or a touch screen (0x04) whose contacts have
// a tip switch and X and Y; anything else gives an unusable layout. The
// contacts are the stylus and finger collections; a device without such
// collections is its own single contact.
DigitizerLayout DescribeDigitizer(const HidCapsQuery& caps);

// A press or a release in the device's own coordinates.
struct TipEvent {
  HookCode code = kCodePress;
  PointerKind kind = PointerKind::Mouse;
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const TipEvent& a, const TipEvent& b) {
    return a.code == b.code && a.kind == b.kind && a.x == b.x && a.y == b.y;
  }
};

// One device's tip: a press when the first contact touches while no other
// does, its release when that contact lifts. A pen's eraser end counts as
// its tip; a pen touching with its barrel button held (a right click to the
// system) gives nothing until it lifts. A pen hovering in range gives
// nothing; a second finger gives nothing, and the next press waits until
// every finger has lifted. Multi-touch reports may spread one frame over
// several reports (the first carries the frame's contact count, the others
// 0); contacts past the frame's count are padding. A report without the
// tip switch (another report of the device) changes nothing.
class DigitizerTip {
 public:
  std::optional<TipEvent> OnReport(const DigitizerLayout& layout, const HidReportValues& report);
  // The device has gone: a tap still down ends with a release where it was.
  std::optional<TipEvent> OnRemoved(PointerKind kind);

 private:
  static constexpr size_t kMaxTouching = 16;
  bool Touching(uint32_t id) const;
  void AddTouching(uint32_t id);
  void RemoveTouching(uint32_t id);

  bool down_ = false;
  bool silent_ = false;  // the contact that is down posts nothing (a pen's right click)
  uint32_t activeId_ = 0;
  int32_t lastX_ = 0;
  int32_t lastY_ = 0;
  uint32_t frameLeft_ = 0;  // contacts still to come in this frame
  std::array<uint32_t, kMaxTouching> touching_{};
  size_t touchingCount_ = 0;
};

// How the desktop's picture lies on the device: turned clockwise by a
// quarter, a half or three quarters (a tablet held upright or upside down).
enum class DisplayRotation : uint8_t { Identity, Rotate90, Rotate180, Rotate270 };

// The system's DISPLAYCONFIG_ROTATION value (1 identity, 2 to 4 the
// clockwise turns; 0 for injected touch) as a DisplayRotation.
DisplayRotation RotationFromSystem(uint32_t value);

// A device coordinate on the desktop: the logical range of X and Y spans
// `display` (left/top inside, right/bottom outside), linearly, clamped to
// it, with the device's axes turned as the picture is.
platform::Point MapToDesktop(int32_t x, int32_t y, LogicalRange rangeX, LogicalRange rangeY, platform::Rect display,
                             DisplayRotation rotation = DisplayRotation::Identity);

// The display rectangle that the system maps the device to, or, when it
// gives none (or an empty one), the monitor under the cursor.
platform::Rect DisplayForDevice(const std::optional<platform::Rect>& deviceDisplay, platform::Rect monitorUnderCursor);

// Which of the hook's events are posted. A device counts from its first
// report that could be read until it is removed; while a device of a kind
// counts, the hook's events with the signature of that kind are left to
// it. Plain mouse events always pass. Written on the digitizer's thread,
// read on the hook's.
class DigitizerMerge {
 public:
  void DeviceReporting(PointerKind kind) { Counter(kind) += 1; }
  void DeviceGone(PointerKind kind) { Counter(kind) -= 1; }
  bool PostsHookEvent(PointerKind kind) const;

 private:
  std::atomic<int32_t>& Counter(PointerKind kind) { return kind == PointerKind::Touch ? touch_ : pen_; }
  std::atomic<int32_t> pen_{0};
  std::atomic<int32_t> touch_{0};
};

// Every digitizer of the process, by the system's device handle: the glue
// of the units above, driven by the Win32 side.
class DigitizerDevices {
 public:
  explicit DigitizerDevices(DigitizerMerge& merge) : merge_(merge) {}
  // A device was found with this layout (an unusable one is not kept).
  void Arrived(uintptr_t device, const DigitizerLayout& layout);
  bool Known(uintptr_t device) const { return Find(device) != nullptr; }
  const DigitizerLayout* Layout(uintptr_t device) const;
  std::optional<TipEvent> Report(uintptr_t device, const HidReportValues& report);
  std::optional<TipEvent> Removed(uintptr_t device);
  // Every device goes, as at the end: the taps still down are returned.
  std::vector<TipEvent> RemoveAll();

 private:
  struct Device {
    uintptr_t handle = 0;
    DigitizerLayout layout;
    DigitizerTip tip;
    bool reporting = false;
  };
  const Device* Find(uintptr_t device) const;
  Device* Find(uintptr_t device);

  DigitizerMerge& merge_;
  std::vector<Device> devices_;
};

}  // namespace qpad::hook
