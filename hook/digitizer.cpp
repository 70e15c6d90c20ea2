/*
 * Turns the HID parser's answers about a pen or touch screen into tip presses and releases placed
 * on the desktop. DescribeDigitizer runs once per device and records which collections hold
 * contacts, where the contact count lies and the first contact's X and Y ranges. DigitizerDevices
 * keeps that layout and a DigitizerTip per device handle, and feeds each report to the tip's
 * state, which yields at most one event per report. A device's first report raises its kind's
 * counter in DigitizerMerge and its removal lowers it again, so the hook's events of a kind are
 * left out only while such a device reports. MapToDesktop scales device coordinates into a display
 * rectangle, turned as the picture is.
 */
#include "hook/digitizer.h"

#include <algorithm>

namespace qpad::hook {
namespace {

// A collection counts as a contact only with a tip switch and both X and Y ranges; collection 0
// asks the parser about the whole top-level collection.
bool HasContact(const HidCapsQuery& caps, uint16_t collection) {
  return caps.HasButton(collection, kHidDigitizerPage, kHidUsageTipSwitch) &&
         caps.ValueRange(collection, kHidDesktopPage, kHidUsageX) &&
         caps.ValueRange(collection, kHidDesktopPage, kHidUsageY);
}

// How far along its logical range a value lies, as a fraction; an empty
// range is at its start.
struct Fraction {
  int64_t part = 0;
  // A whole of 1 lets the default value stand for the start of an empty range.
  int64_t whole = 1;
  // Mirrors the position along the axis: 3 of 10 becomes 7 of 10.
  Fraction Flipped() const { return {whole - part, whole}; }
};

// The value is clamped into the range, so with 0..1000 an input of 1200 gives 1000/1000 and 250
// gives 250/1000; the subtraction is done in 64 bits so a range spanning most of int32 cannot
// overflow.
Fraction Along(int32_t v, LogicalRange range) {
  if (range.max <= range.min) return {};
  const int64_t clamped = std::clamp<int64_t>(v, range.min, range.max);
  return {clamped - range.min, static_cast<int64_t>(range.max) - range.min};
}

// Computes low plus the fraction of span - 1, rounded by adding half the divisor: 1/2 over 1920
// pixels gives (1919*2 + 2) / 4 = 960, and 1/1 gives 1919, the last pixel. A span of 0 or 1, or a
// negative one, stays at low.
int64_t Place(Fraction f, int32_t low, int32_t span) {
  if (span <= 1) return low;
  // Rounded to the nearest pixel; the start on the first, the end on the last.
  return low + (f.part * (span - 1) * 2 + f.whole) / (f.whole * 2);
}

}  // namespace

DigitizerLayout DescribeDigitizer(const HidCapsQuery& caps) {
  DigitizerLayout layout;
  const HidCollection top = caps.TopLevel();
  // Leaving the layout at its default kind of Mouse marks it unusable, as does any other top-level
  // usage below.
  if (top.page != kHidDigitizerPage) return layout;
  PointerKind kind;
  if (top.usage == kHidUsagePen) kind = PointerKind::Pen;
  else if (top.usage == kHidUsageTouchScreen) kind = PointerKind::Touch;
  else return layout;

  const std::vector<HidCollection> links = caps.LinkCollections();
  // Starts at 1 because index 0 is the top-level collection, which is only used as the fallback
  // contact below.
  for (size_t i = 1; i < links.size(); ++i) {
    const HidCollection& link = links[i];
    if (link.page != kHidDigitizerPage || (link.usage != kHidUsageStylus && link.usage != kHidUsageFinger)) continue;
    const auto index = static_cast<uint16_t>(i);
    if (!HasContact(caps, index)) continue;
    layout.contacts.push_back({index, caps.ValueRange(index, kHidDigitizerPage, kHidUsageContactId).has_value()});
  }
  // A device with no qualifying stylus or finger collection is read as one contact spanning the
  // whole top-level collection.
  if (layout.contacts.empty() && HasContact(caps, 0))
    layout.contacts.push_back({0, caps.ValueRange(0, kHidDigitizerPage, kHidUsageContactId).has_value()});
  if (layout.contacts.empty()) return layout;

  // The count lies outside the finger collections, usually at the top level.
  for (size_t i = 0; i < links.size(); ++i) {
    const auto index = static_cast<uint16_t>(i);
    const bool isContact = std::any_of(layout.contacts.begin(), layout.contacts.end(),
                                       [&](const DigitizerLayout::Contact& c) { return c.collection == index; });
    // Contact collections are skipped, except index 0, which the parser searches whole; the first
    // collection found with a contact count wins.
    if (isContact && index != 0) continue;
    if (caps.ValueRange(index, kHidDigitizerPage, kHidUsageContactCount)) {
      layout.countCollection = index;
      break;
    }
  }
  // All contacts share the first contact's ranges; the dereferences hold because HasContact has
  // already checked both ranges for every kept contact.
  const uint16_t first = layout.contacts.front().collection;
  layout.x = *caps.ValueRange(first, kHidDesktopPage, kHidUsageX);
  layout.y = *caps.ValueRange(first, kHidDesktopPage, kHidUsageY);
  layout.kind = kind;
  return layout;
}

bool DigitizerTip::Touching(uint32_t id) const {
  return std::find(touching_.begin(), touching_.begin() + touchingCount_, id) != touching_.begin() + touchingCount_;
}

void DigitizerTip::AddTouching(uint32_t id) {
  // Duplicate ids are ignored, and once 16 ids are held any further id is dropped.
  if (Touching(id) || touchingCount_ == kMaxTouching) return;
  touching_[touchingCount_++] = id;
}

void DigitizerTip::RemoveTouching(uint32_t id) {
  auto end = touching_.begin() + touchingCount_;
  auto it = std::find(touching_.begin(), end, id);
  if (it == end) return;
  *it = *(end - 1);
  --touchingCount_;
}

std::optional<TipEvent> DigitizerTip::OnReport(const DigitizerLayout& layout, const HidReportValues& report) {
  if (!layout.Usable()) return std::nullopt;
  // A report lacking the first contact's tip switch, such as another report id of the device,
  // returns before touching any state, frameLeft_ included.
  if (!report.Button(layout.contacts.front().collection, kHidDigitizerPage, kHidUsageTipSwitch)) return std::nullopt;
  const auto slots = static_cast<uint32_t>(layout.contacts.size());

  // How many of the report's contacts are real, and whether the report
  // holds its frame whole (then a contact missing from it has lifted).
  uint32_t valid = slots;
  bool wholeFrame = true;
  if (layout.countCollection) {
    // Suppose 5 slots and a count of 8: frameLeft_ becomes 8, the report is not whole, 5 contacts
    // are read and 3 are left. The next report's count of 0 reads those 3, still not whole. A
    // later count of 0 with nothing left is whole with no contacts, so an active tip lifts. A
    // missing count reads as 0. Without a count collection, every report is whole and every slot
    // is read.
    const uint32_t count = report.Value(*layout.countCollection, kHidDigitizerPage, kHidUsageContactCount).value_or(0);
    if (count > 0) frameLeft_ = count;
    // A count of 0 continues a frame; outside one it is a frame of no contacts.
    wholeFrame = (count > 0 && count <= slots) || frameLeft_ == 0;
    valid = std::min(frameLeft_, slots);
    frameLeft_ -= valid;
  }

  std::optional<TipEvent> event;
  bool changed = false;  // one change of the tip per report
  bool activeSeen = false;
  // Touching ids of this report only; they replace touching_ only when the frame is whole.
  std::array<uint32_t, kMaxTouching> nowTouching{};
  size_t nowCount = 0;
  for (uint32_t i = 0; i < valid; ++i) {
    const DigitizerLayout::Contact& contact = layout.contacts[i];
    bool tip = report.Button(contact.collection, kHidDigitizerPage, kHidUsageTipSwitch).value_or(false);
    // A pen's eraser end touches as the tip does.
    if (layout.kind == PointerKind::Pen)
      tip = tip || report.Button(contact.collection, kHidDigitizerPage, kHidUsageEraser).value_or(false);
    // Without a contact identifier, the slot index stands in as the id.
    const uint32_t id =
        contact.hasId ? report.Value(contact.collection, kHidDigitizerPage, kHidUsageContactId).value_or(i) : i;
    const auto x = static_cast<int32_t>(report.Value(contact.collection, kHidDesktopPage, kHidUsageX).value_or(0));
    const auto y = static_cast<int32_t>(report.Value(contact.collection, kHidDesktopPage, kHidUsageY).value_or(0));
    // Taken before this contact can change down_, so it reflects the contact that was already
    // down.
    const bool isActive = down_ && id == activeId_;
    activeSeen = activeSeen || isActive;
    if (tip) {
      if (nowCount < kMaxTouching) nowTouching[nowCount++] = id;
      // A press needs no tip down, no contact recorded as touching and no change yet in this
      // report; a second finger therefore presses nothing, and the next press waits until
      // touching_ is empty.
      if (!down_ && touchingCount_ == 0 && !changed) {
        down_ = true;
        changed = true;
        activeId_ = id;
        activeSeen = true;
        // With the barrel button held, the system makes a right click of
        // the pen's touch, which the hook never posted: no tap.
        silent_ = layout.kind == PointerKind::Pen &&
                  report.Button(contact.collection, kHidDigitizerPage, kHidUsageBarrelSwitch).value_or(false);
        if (!silent_) event = TipEvent{kCodePress, layout.kind, x, y};
      }
      // The active contact's last position is kept for a release that no report shows.
      if (down_ && id == activeId_) {
        lastX_ = x;
        lastY_ = y;
      }
      AddTouching(id);
    } else {
      RemoveTouching(id);
      // Only the active contact's lift releases, at the lifting report's coordinates, even while
      // other fingers still touch.
      if (isActive && !changed) {
        down_ = false;
        changed = true;
        if (!silent_) event = TipEvent{kCodeRelease, layout.kind, x, y};
      }
    }
  }

  if (wholeFrame) {
    // What this frame shows touching is all that touches; an active
    // contact that it does not show has lifted unseen.
    touching_ = nowTouching;
    touchingCount_ = nowCount;
    // The check on changed keeps a report that has already pressed or released from giving a
    // second event.
    if (down_ && !activeSeen && !changed) {
      down_ = false;
      if (!silent_) event = TipEvent{kCodeRelease, layout.kind, lastX_, lastY_};
    }
  }
  return event;
}

std::optional<TipEvent> DigitizerTip::OnRemoved(PointerKind kind) {
  // Frame and touching state are cleared whether or not a tip was down.
  touchingCount_ = 0;
  frameLeft_ = 0;
  if (!down_) return std::nullopt;
  down_ = false;
  // A silent tip, such as a pen touching with its barrel button held, lifts without an event, as
  // it pressed without one.
  if (silent_) return std::nullopt;
  return TipEvent{kCodeRelease, kind, lastX_, lastY_};
}

platform::Point MapToDesktop(int32_t x, int32_t y, LogicalRange rangeX, LogicalRange rangeY, platform::Rect display,
                             DisplayRotation rotation) {
  const Fraction u = Along(x, rangeX);
  const Fraction v = Along(y, rangeY);
  // The desktop's axes on the device's: turning the picture clockwise puts
  // the desktop's top edge on the device's right edge (90), bottom (180) or
  // left (270).
  Fraction across = u, down = v;
  // Traced for Rotate90: a device point at u = 0, v = 0 becomes across 0, down 1, so it lands at
  // the display's left edge on its last row.
  switch (rotation) {
    case DisplayRotation::Identity:
      break;
    case DisplayRotation::Rotate90:
      across = v;
      down = u.Flipped();
      break;
    case DisplayRotation::Rotate180:
      across = u.Flipped();
      down = v.Flipped();
      break;
    case DisplayRotation::Rotate270:
      across = v.Flipped();
      down = u;
      break;
  }
  // Width and Height set the span, so right and bottom stay outside the mapped area.
  return {static_cast<int32_t>(Place(across, display.left, display.Width())),
          static_cast<int32_t>(Place(down, display.top, display.Height()))};
}

DisplayRotation RotationFromSystem(uint32_t value) {
  // Values other than 2 to 4 map to Identity.
  switch (value) {
    case 2:
      return DisplayRotation::Rotate90;
    case 3:
      return DisplayRotation::Rotate180;
    case 4:
      return DisplayRotation::Rotate270;
    default:
      return DisplayRotation::Identity;  // 1, and 0 for injected touch
  }
}

platform::Rect DisplayForDevice(const std::optional<platform::Rect>& deviceDisplay, platform::Rect monitorUnderCursor) {
  // The device's own rectangle is used only with a positive width and height.
  if (deviceDisplay && deviceDisplay->Width() > 0 && deviceDisplay->Height() > 0) return *deviceDisplay;
  return monitorUnderCursor;
}

bool DigitizerMerge::PostsHookEvent(PointerKind kind) const {
  switch (kind) {
    case PointerKind::Pen:
      // A counter above zero means a device of that kind reports, so the hook's event is left to
      // it.
      return pen_.load(std::memory_order_relaxed) <= 0;
    case PointerKind::Touch:
      return touch_.load(std::memory_order_relaxed) <= 0;
    // Mouse events never consult a counter.
    case PointerKind::Mouse:
      break;
  }
  return true;
}

const DigitizerDevices::Device* DigitizerDevices::Find(uintptr_t device) const {
  for (const Device& d : devices_)
    if (d.handle == device) return &d;
  return nullptr;
}

DigitizerDevices::Device* DigitizerDevices::Find(uintptr_t device) {
  // The non-const overload reuses the const search and casts the constness away.
  return const_cast<Device*>(static_cast<const DigitizerDevices*>(this)->Find(device));
}

void DigitizerDevices::Arrived(uintptr_t device, const DigitizerLayout& layout) {
  // Unusable layouts and handles already known are ignored, so the first layout for a handle
  // stays.
  if (!layout.Usable() || Find(device)) return;
  Device d;
  d.handle = device;
  d.layout = layout;
  devices_.push_back(std::move(d));
}

const DigitizerLayout* DigitizerDevices::Layout(uintptr_t device) const {
  const Device* d = Find(device);
  return d ? &d->layout : nullptr;
}

std::optional<TipEvent> DigitizerDevices::Report(uintptr_t device, const HidReportValues& report) {
  Device* d = Find(device);
  if (!d) return std::nullopt;
  // The flag makes the increment happen once per device, on the first report handed over, whether
  // or not that report gives an event; Removed makes the matching decrement.
  if (!d->reporting) {
    d->reporting = true;
    merge_.DeviceReporting(d->layout.kind);
  }
  return d->tip.OnReport(d->layout, report);
}

std::optional<TipEvent> DigitizerDevices::Removed(uintptr_t device) {
  auto it = std::find_if(devices_.begin(), devices_.end(), [&](const Device& d) { return d.handle == device; });
  if (it == devices_.end()) return std::nullopt;
  // The release is taken before the device is erased, and the counter is lowered only for a device
  // that had reported.
  std::optional<TipEvent> release = it->tip.OnRemoved(it->layout.kind);
  if (it->reporting) merge_.DeviceGone(it->layout.kind);
  devices_.erase(it);
  return release;
}

std::vector<TipEvent> DigitizerDevices::RemoveAll() {
  std::vector<TipEvent> releases;
  // Each Removed erases the device it found; handles are unique because Arrived rejects
  // duplicates, so the loop empties the list.
  while (!devices_.empty()) {
    if (std::optional<TipEvent> release = Removed(devices_.back().handle)) releases.push_back(*release);
  }
  return releases;
}

}  // namespace qpad::hook
