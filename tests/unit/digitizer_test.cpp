// Digitizer input: the layout read from a device's HID description, the
// press and release of each device's tip, the mapping to the desktop, the
// merge with the hook's events, and the point that travels with a code.
// The devices are report descriptors written for the test.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hook/digitizer.h"
#include "hook/hook_event_param.h"
#include "tests/support/digitizer_descriptors.h"
#include "tests/support/hid_descriptor.h"

namespace qpad::hook {
namespace {

using platform::Point;
using platform::Rect;
using testing::HidDescriptor;
using testing::HidReport;

// Reports of the test devices, by what they say.
struct Pen {
  // Built from the test's pen descriptor; layout is what DescribeDigitizer reads from it, and
  // every report below is shaped by it.
  HidDescriptor d{testing::PenDescriptor()};
  DigitizerLayout layout = DescribeDigitizer(d);
  HidReport Report(bool inRange, bool tip, uint32_t x, uint32_t y) const {
    // Fields are set by collection, usage page and usage. Collection 1 is the stylus, and the
    // in-range flag goes to usage 0x32.
    HidReport r(d, 2);
    r.Set(1, kHidDigitizerPage, 0x32, inRange).Set(1, kHidDigitizerPage, kHidUsageTipSwitch, tip);
    r.Set(1, kHidDesktopPage, kHidUsageX, x).Set(1, kHidDesktopPage, kHidUsageY, y);
    r.Set(1, kHidDigitizerPage, 0x30, tip ? 600 : 0);  // pressure
    return r;
  }
  // Tip, eraser and barrel button as the report names them.
  HidReport Buttons(bool tip, bool eraser, bool barrel, uint32_t x, uint32_t y) const {
    HidReport r = Report(true, tip, x, y);
    r.Set(1, kHidDigitizerPage, kHidUsageEraser, eraser).Set(1, kHidDigitizerPage, kHidUsageBarrelSwitch, barrel);
    return r;
  }
  HidReport Battery() const {
    HidReport r(d, 3);
    // A report of another kind, carrying only a value in collection 0 and no tip or position; the
    // tracker must not read it as a lift.
    r.Set(0, kHidDigitizerPage, 0x3B, 90);
    return r;
  }
};

struct SingleTouch {
  HidDescriptor d{testing::SingleTouchDescriptor()};
  DigitizerLayout layout = DescribeDigitizer(d);
  HidReport Report(bool tip, uint32_t x, uint32_t y) const {
    // Collection 0 throughout, since this device has no finger collection and is its own contact.
    HidReport r(d, 0);
    r.Set(0, kHidDigitizerPage, kHidUsageTipSwitch, tip).Set(0, kHidDigitizerPage, 0x32, 1);
    r.Set(0, kHidDesktopPage, kHidUsageX, x).Set(0, kHidDesktopPage, kHidUsageY, y);
    return r;
  }
};

struct Finger {
  uint32_t id;
  bool tip;
  uint32_t x, y;
};

struct MultiTouch {
  HidDescriptor d{testing::MultiTouchDescriptor()};
  DigitizerLayout layout = DescribeDigitizer(d);
  // Up to two fingers; `count` is the frame's contact count (0 in the later
  // reports of a frame). Unused slots hold what a device may leave there.
  HidReport Report(uint32_t count, std::vector<Finger> fingers) const {
    HidReport r(d, 1);
    r.Set(0, kHidDigitizerPage, kHidUsageContactCount, count);
    for (uint16_t slot = 0; slot < 2; ++slot) {
      // Each slot writes into the finger collection the layout found for it.
      const uint16_t c = layout.contacts[slot].collection;
      const Finger f = slot < fingers.size() ? fingers[slot] : Finger{7, true, 4000, 4000};  // stale padding
      r.Set(c, kHidDigitizerPage, kHidUsageTipSwitch, f.tip).Set(c, kHidDigitizerPage, 0x47, 1);
      r.Set(c, kHidDigitizerPage, kHidUsageContactId, f.id);
      r.Set(c, kHidDesktopPage, kHidUsageX, f.x).Set(c, kHidDesktopPage, kHidUsageY, f.y);
    }
    return r;
  }
};

// Where each contact's fields live, and the axis ranges, are read from the descriptor. Only the
// multi-touch screen has contact ids and a contact count, kept in its top collection.
TEST(DigitizerLayout, ContactsAndRangesComeFromTheDescription) {
  Pen pen;
  EXPECT_EQ(pen.layout.kind, PointerKind::Pen);
  ASSERT_EQ(pen.layout.contacts.size(), 1u);
  EXPECT_EQ(pen.layout.contacts[0].collection, 1);  // the stylus, inside the application collection
  EXPECT_FALSE(pen.layout.contacts[0].hasId);
  EXPECT_FALSE(pen.layout.countCollection);
  EXPECT_EQ(pen.layout.x.max, 32767);
  EXPECT_EQ(pen.layout.y.max, 32767);

  SingleTouch single;
  EXPECT_EQ(single.layout.kind, PointerKind::Touch);
  ASSERT_EQ(single.layout.contacts.size(), 1u);
  EXPECT_EQ(single.layout.contacts[0].collection, 0);  // no finger collection: the device is its contact
  EXPECT_EQ(single.layout.x.max, 4095);

  MultiTouch multi;
  EXPECT_EQ(multi.layout.kind, PointerKind::Touch);
  ASSERT_EQ(multi.layout.contacts.size(), 2u);
  EXPECT_EQ(multi.layout.contacts[0].collection, 1);
  EXPECT_EQ(multi.layout.contacts[1].collection, 2);
  EXPECT_TRUE(multi.layout.contacts[0].hasId);
  ASSERT_TRUE(multi.layout.countCollection);
  EXPECT_EQ(*multi.layout.countCollection, 0);
}

TEST(DigitizerLayout, WhatIsNotAPenOrATouchScreenWithATipIsNotRead) {
  // Usable() is false for a mouse, for a contact without both axes, and for a digitizer of another
  // kind.
  EXPECT_FALSE(DescribeDigitizer(HidDescriptor(testing::MouseDescriptor())).Usable());
  // A touch screen whose contact lacks Y.
  std::vector<uint8_t> noY = testing::SingleTouchDescriptor();
  noY[noY.size() - 4] = 0x38;  // Usage (Y) becomes Usage (Wheel)
  EXPECT_FALSE(DescribeDigitizer(HidDescriptor(noY)).Usable());
  // A digitizer that is neither a pen nor a touch screen (0x05, a touch pad).
  std::vector<uint8_t> pad = testing::MultiTouchDescriptor();
  pad[3] = 0x05;
  EXPECT_FALSE(DescribeDigitizer(HidDescriptor(pad)).Usable());
}

// Feeds reports and names every event as "press 1 x,y" / "release 2 x,y".
std::string Feed(DigitizerTip& tip, const DigitizerLayout& layout, const std::vector<HidReport>& reports) {
  std::string out;
  for (const HidReport& r : reports) {
    if (std::optional<TipEvent> e = tip.OnReport(layout, r)) {
      out += (e->code == kCodePress ? "press " : "release ") + std::to_string(static_cast<int>(e->kind)) + " " +
             std::to_string(e->x) + "," + std::to_string(e->y) + "; ";
    }
  }
  return out;
}

// A press is posted at the first tip-down report's point and a release at the first tip-up
// report's point. Hovering, a repeated tip-down and a report without tip state post nothing. The
// eraser counts as a tip, and a stroke begun with the barrel button held posts nothing until it
// ends, after which the next clean touch presses again.
TEST(DigitizerTip, APenTapIsOnePressAndOneReleaseAndHoverGivesNothing) {
  Pen pen;
  const struct {
    const char* what;
    std::vector<HidReport> reports;
    std::string events;
  } cases[] = {
      {"hover in range, then out",
       {pen.Report(true, false, 100, 200), pen.Report(true, false, 150, 250), pen.Report(false, false, 0, 0)},
       ""},
      {"a tap after hovering",
       {pen.Report(true, false, 100, 200), pen.Report(true, true, 110, 210), pen.Report(true, true, 120, 220),
        pen.Report(true, false, 130, 230), pen.Report(true, false, 140, 240)},
       "press 1 110,210; release 1 130,230; "},
      {"two taps",
       {pen.Report(true, true, 1, 2), pen.Report(true, false, 1, 2), pen.Report(true, true, 3, 4),
        pen.Report(true, false, 3, 4)},
       "press 1 1,2; release 1 1,2; press 1 3,4; release 1 3,4; "},
      {"a repeated tip-down report is one press",
       {pen.Report(true, true, 5, 5), pen.Report(true, true, 5, 5)},
       "press 1 5,5; "},
      {"the eraser end taps as the tip does",
       {pen.Buttons(false, true, false, 8, 9), pen.Buttons(false, false, false, 8, 9)},
       "press 1 8,9; release 1 8,9; "},
      {"a touch with the barrel button held is the system's right click: nothing",
       {pen.Buttons(true, false, true, 1, 1), pen.Buttons(true, false, false, 2, 2),
        pen.Buttons(false, false, false, 3, 3), pen.Buttons(true, false, false, 4, 4),
        pen.Buttons(false, false, false, 4, 4)},
       "press 1 4,4; release 1 4,4; "},
      {"the barrel button pressed in the middle of a stroke changes nothing",
       {pen.Buttons(true, false, false, 1, 1), pen.Buttons(true, false, true, 2, 2),
        pen.Buttons(false, false, true, 3, 3)},
       "press 1 1,1; release 1 3,3; "},
      {"a battery report in the middle of a stroke is no release",
       {pen.Report(true, true, 5, 5), pen.Battery(), pen.Report(true, true, 6, 6), pen.Battery(),
        pen.Report(true, false, 7, 7)},
       "press 1 5,5; release 1 7,7; "},
  };
  // A fresh tracker for each case, so no tap carries over.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DigitizerTip tip;
    EXPECT_EQ(Feed(tip, pen.layout, c.reports), c.events);
  }
}

// The same rule on a single-touch screen, reported with kind 2.
TEST(DigitizerTip, ASingleTouchScreenTapIsOnePressAndOneRelease) {
  SingleTouch s;
  DigitizerTip tip;
  EXPECT_EQ(Feed(tip, s.layout, {s.Report(true, 10, 20), s.Report(true, 12, 22), s.Report(false, 14, 24)}),
            "press 2 10,20; release 2 14,24; ");
}

// The first finger down is tracked by its contact id. Other fingers post nothing, and once it
// lifts no new press comes until every finger is up. A frame's first report carries the contact
// count and later ones carry 0, so slots beyond that count are padding. A tap also ends at its
// last point when a report outside a frame has no contacts, or a whole frame lacks the tapping
// finger.
TEST(DigitizerTip, OnlyTheFirstFingerTaps) {
  MultiTouch m;
  const struct {
    const char* what;
    std::vector<HidReport> reports;
    std::string events;
  } cases[] = {
      {"one finger",
       {m.Report(1, {{5, true, 100, 100}}), m.Report(1, {{5, false, 101, 101}})},
       "press 2 100,100; release 2 101,101; "},
      {"a second finger while the first is down gives nothing",
       {m.Report(1, {{5, true, 100, 100}}), m.Report(2, {{5, true, 100, 100}, {6, true, 900, 900}}),
        m.Report(2, {{5, true, 100, 100}, {6, false, 900, 900}}), m.Report(1, {{5, false, 100, 100}})},
       "press 2 100,100; release 2 100,100; "},
      {"the first lifts before the second: its release, and nothing until both are up",
       {m.Report(1, {{5, true, 100, 100}}), m.Report(2, {{5, true, 100, 100}, {6, true, 900, 900}}),
        m.Report(2, {{5, false, 100, 100}, {6, true, 900, 900}}), m.Report(1, {{6, true, 905, 905}}),
        m.Report(2, {{6, true, 905, 905}, {7, true, 500, 500}}),
        m.Report(2, {{6, false, 905, 905}, {7, false, 500, 500}}), m.Report(1, {{8, true, 300, 300}}),
        m.Report(1, {{8, false, 300, 300}})},
       "press 2 100,100; release 2 100,100; press 2 300,300; release 2 300,300; "},
      {"two fingers down together: the first in the report taps",
       {m.Report(2, {{5, true, 100, 100}, {6, true, 900, 900}}),
        m.Report(2, {{5, false, 100, 100}, {6, false, 900, 900}})},
       "press 2 100,100; release 2 100,100; "},
      {"a frame over two reports: the padding of the second is not a finger",
       {m.Report(3, {{5, true, 100, 100}, {6, true, 200, 200}}), m.Report(0, {{7, true, 300, 300}}),
        m.Report(3, {{5, false, 100, 100}, {6, false, 200, 200}}), m.Report(0, {{7, false, 300, 300}}),
        m.Report(1, {{9, true, 50, 60}})},
       "press 2 100,100; release 2 100,100; press 2 50,60; "},
      {"a report of no contacts outside a frame ends the tap where it was last",
       {m.Report(1, {{5, true, 100, 100}}), m.Report(1, {{5, true, 120, 130}}), m.Report(0, {})},
       "press 2 100,100; release 2 120,130; "},
      {"a whole frame without the tapping finger ends its tap where it was last",
       {m.Report(1, {{5, true, 100, 100}}), m.Report(1, {{5, true, 120, 130}}), m.Report(1, {{6, true, 900, 900}})},
       "press 2 100,100; release 2 120,130; "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DigitizerTip tip;
    EXPECT_EQ(Feed(tip, m.layout, c.reports), c.events);
  }
}

TEST(DigitizerTip, ADeviceRemovedInTheMiddleOfATapEndsIt) {
  Pen pen;
  DigitizerTip tip;
  tip.OnReport(pen.layout, pen.Report(true, true, 10, 10));
  tip.OnReport(pen.layout, pen.Report(true, true, 40, 50));
  // Removal ends a tap in progress with a release at its last point, and only once.
  EXPECT_EQ(tip.OnRemoved(PointerKind::Pen), (TipEvent{kCodeRelease, PointerKind::Pen, 40, 50}));
  EXPECT_EQ(tip.OnRemoved(PointerKind::Pen), std::nullopt);  // once

  DigitizerTip idle;
  idle.OnReport(pen.layout, pen.Report(true, false, 10, 10));
  EXPECT_EQ(idle.OnRemoved(PointerKind::Pen), std::nullopt);

  DigitizerTip rightClick;  // the barrel button held: its touch posted nothing, nor does its end
  rightClick.OnReport(pen.layout, pen.Buttons(true, false, true, 10, 10));
  EXPECT_EQ(rightClick.OnRemoved(PointerKind::Pen), std::nullopt);
}

// The logical range is laid linearly over the display's pixels, its maximum landing on the last
// pixel inside the right and bottom edges. On 0 to 32767, 32767 gives 1919 on a 1920-wide display,
// 16384 gives 960, and 8192 on the monitor from -1280 gives -960. Values past the range are
// clamped, and an empty range maps to the display's top-left corner.
TEST(DigitizerMapping, TheLogicalRangeSpansTheDisplayRectangle) {
  const LogicalRange pen{0, 32767};
  const LogicalRange centred{-1000, 1000};
  const Rect primary{0, 0, 1920, 1080};
  const Rect leftAbove{-1280, -1024, 0, 0};  // a secondary monitor left of and above the primary
  const struct {
    const char* what;
    int32_t x, y;
    LogicalRange range;
    Rect display;
    Point at;
  } cases[] = {
      {"minimum: the first pixel", 0, 0, pen, primary, {0, 0}},
      {"maximum: the last pixel", 32767, 32767, pen, primary, {1919, 1079}},
      {"middle", 16384, 16384, pen, primary, {960, 540}},
      {"secondary, minimum", 0, 0, pen, leftAbove, {-1280, -1024}},
      {"secondary, maximum", 32767, 32767, pen, leftAbove, {-1, -1}},
      {"secondary, a quarter", 8192, 8192, pen, leftAbove, {-960, -768}},
      {"a range below zero", -1000, 1000, centred, primary, {0, 1079}},
      {"a range below zero, its zero", 0, 0, centred, primary, {960, 540}},
      {"past the range: clamped", 40000, -5, pen, primary, {1919, 0}},
      {"an empty range: the corner", 7, 7, LogicalRange{5, 5}, leftAbove, {-1280, -1024}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The same range serves both axes here.
    EXPECT_EQ(MapToDesktop(c.x, c.y, c.range, c.range, c.display), c.at);
  }
}

// A tablet turned upright: the device keeps its own axes, the desktop's
// picture is turned on it (the system's DISPLAYCONFIG_ROTATION values).
TEST(DigitizerMapping, ATurnedPictureTurnsTheDevicesAxes) {
  const LogicalRange pen{0, 32767};
  const Rect portrait{0, 0, 1080, 1920};
  const Rect landscape{0, 0, 1920, 1080};
  const Rect upright2nd{-1080, -400, 0, 1520};  // a turned secondary monitor left of the primary
  const struct {
    const char* what;
    uint32_t system;
    Rect display;
    int32_t x, y;
    Point at;
  } cases[] = {
      {"0 (injected touch): as it is", 0, landscape, 32767, 0, {1919, 0}},
      {"identity", 1, landscape, 32767, 0, {1919, 0}},
      {"90: the device's top-left corner is the desktop's bottom-left", 2, portrait, 0, 0, {0, 1919}},
      {"90: its top-right, the desktop's top-left", 2, portrait, 32767, 0, {0, 0}},
      {"90: its bottom-left, the desktop's bottom-right", 2, portrait, 0, 32767, {1079, 1919}},
      {"180: its top-left, the desktop's bottom-right", 3, landscape, 0, 0, {1919, 1079}},
      {"270: its top-left, the desktop's top-right", 4, portrait, 0, 0, {1079, 0}},
      {"270: its bottom-left, the desktop's top-left", 4, portrait, 0, 32767, {0, 0}},
      {"270 on a secondary monitor", 4, upright2nd, 0, 32767, {-1080, -400}},
      {"an unknown value: as it is", 9, landscape, 0, 32767, {0, 1079}},
  };
  // Values 1 to 4 give identity, 90, 180 and 270, and 0 or an unknown value leaves the axes as
  // they are. The turned point is then mapped onto the display's own rectangle, so at 270 the
  // device's bottom-left lands on (-1080, -400), the secondary monitor's top-left.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MapToDesktop(c.x, c.y, pen, pen, c.display, RotationFromSystem(c.system)), c.at);
  }
}

// The system's rectangle is used when it is given and not empty. An empty one, here of zero width,
// or none at all falls back to the monitor passed in.
TEST(DigitizerMapping, WithoutTheSystemsRectangleTheMonitorUnderTheCursor) {
  const Rect monitor{-1920, 0, 0, 1080};
  EXPECT_EQ(DisplayForDevice(Rect{0, 0, 1920, 1080}, monitor), (Rect{0, 0, 1920, 1080}));
  EXPECT_EQ(DisplayForDevice(std::nullopt, monitor), monitor);
  EXPECT_EQ(DisplayForDevice(Rect{100, 100, 100, 900}, monitor), monitor);  // empty
}

// What reaches Qpad: the hook's events through the merge, and the
// digitizer's own, in the order they come.
struct Desk {
  // devices is built on merge, so each Arrived, Report and Removed changes which kinds the merge
  // still lets the hook post.
  DigitizerMerge merge;
  DigitizerDevices devices{merge};
  std::vector<std::string> posted;
  // A hook event is logged only if the merge lets its kind through. The strings read code then
  // kind: press 1, release 2, mouse 0, pen 1, touch 2.
  void Hook(HookCode code, PointerKind kind) {
    if (merge.PostsHookEvent(kind))
      posted.push_back("hook " + std::to_string(code) + " " + std::to_string(static_cast<int>(kind)));
  }
  void Digitizer(uintptr_t device, const HidReport& r) {
    if (std::optional<TipEvent> e = devices.Report(device, r)) Post(*e);
  }
  void Removed(uintptr_t device) {
    if (std::optional<TipEvent> e = devices.Removed(device)) Post(*e);
  }
  void Post(const TipEvent& e) {
    posted.push_back("digitizer " + std::to_string(e.code) + " " + std::to_string(static_cast<int>(e.kind)));
  }
};

// A kind's hook events pass until a device of that kind has reported; from then on the digitizer
// alone posts its taps. Mouse events pass throughout. Removing the device during a tap posts its
// release and lets the hook's pen events through again.
TEST(DigitizerMerge, EachTapReachesQpadOnceAndAMouseClickAlways) {
  Pen pen;
  SingleTouch touch;
  Desk desk;
  desk.devices.Arrived(1, pen.layout);
  desk.devices.Arrived(2, touch.layout);

  // Before the pen has reported, its signed events are the hook's.
  desk.Hook(kCodePress, PointerKind::Pen);
  desk.Hook(kCodeRelease, PointerKind::Pen);
  EXPECT_EQ(desk.posted, (std::vector<std::string>{"hook 1 1", "hook 2 1"}));
  desk.posted.clear();

  // A pen tap, heard by both: once, from the digitizer, whichever came first.
  desk.Digitizer(1, pen.Report(true, false, 5, 5));
  desk.Hook(kCodePress, PointerKind::Pen);
  desk.Digitizer(1, pen.Report(true, true, 5, 5));
  desk.Digitizer(1, pen.Report(true, false, 5, 5));
  desk.Hook(kCodeRelease, PointerKind::Pen);
  // A mouse click meanwhile, and a touch tap while the touch screen has not reported yet.
  desk.Hook(kCodePress, PointerKind::Mouse);
  desk.Hook(kCodeRelease, PointerKind::Mouse);
  desk.Hook(kCodePress, PointerKind::Touch);
  desk.Hook(kCodeRelease, PointerKind::Touch);
  EXPECT_EQ(desk.posted, (std::vector<std::string>{"digitizer 1 1", "digitizer 2 1", "hook 1 0", "hook 2 0", "hook 1 2",
                                                   "hook 2 2"}));
  desk.posted.clear();

  // The pen unplugged in the middle of a tap: its release; then the hook's pen events pass again.
  desk.Digitizer(1, pen.Report(true, true, 5, 5));
  desk.Removed(1);
  desk.Hook(kCodePress, PointerKind::Pen);
  desk.Hook(kCodePress, PointerKind::Mouse);
  EXPECT_EQ(desk.posted, (std::vector<std::string>{"digitizer 1 1", "digitizer 2 1", "hook 1 1", "hook 1 0"}));
}

TEST(DigitizerMerge, TwoDevicesOfAKindServeItUntilBothAreGone) {
  Pen pen;
  Desk desk;
  desk.devices.Arrived(1, pen.layout);
  desk.devices.Arrived(2, pen.layout);
  desk.devices.Arrived(2, pen.layout);  // announced twice: still one device
  desk.Digitizer(1, pen.Report(true, false, 0, 0));
  desk.Digitizer(2, pen.Report(true, false, 0, 0));
  // One pen is gone, and the other still serves the kind.
  desk.Removed(1);
  EXPECT_FALSE(desk.merge.PostsHookEvent(PointerKind::Pen));
  desk.Removed(2);
  // A second removal of the same device changes nothing.
  desk.Removed(2);
  EXPECT_TRUE(desk.merge.PostsHookEvent(PointerKind::Pen));
  EXPECT_TRUE(desk.merge.PostsHookEvent(PointerKind::Touch));
}

TEST(DigitizerMerge, AnUnreadableDeviceIsNotKeptAndServesNothing) {
  Desk desk;
  // A layout that is not Usable is not kept, so a later report under that device's id is ignored
  // and pen events still come from the hook.
  desk.devices.Arrived(1, DescribeDigitizer(HidDescriptor(testing::MouseDescriptor())));
  EXPECT_FALSE(desk.devices.Known(1));
  Pen pen;
  desk.Digitizer(1, pen.Report(true, true, 0, 0));
  EXPECT_TRUE(desk.posted.empty());
  EXPECT_TRUE(desk.merge.PostsHookEvent(PointerKind::Pen));
}

// ParamWithPoint packs a kind and a point into one parameter that HookEventFromParam reads back
// whole, negative coordinates and both ends of the signed 16-bit range included.
TEST(HookEventParam, ADigitizersPointTravelsWithItsCode) {
  const struct {
    PointerKind kind;
    Point at;
  } cases[] = {{PointerKind::Pen, {0, 0}},
               {PointerKind::Touch, {1919, 1079}},
               {PointerKind::Pen, {-1280, -1024}},
               {PointerKind::Touch, {-1, 32767}},
               {PointerKind::Pen, {-32768, 5000}}};
  for (const auto& c : cases) {
    const HookEvent e = HookEventFromParam(ParamWithPoint(c.kind, c.at));
    EXPECT_EQ(e.kind, c.kind);
    ASSERT_TRUE(e.at);
    EXPECT_EQ(*e.at, c.at) << c.at.x << "," << c.at.y;
  }
}

// A plain parameter gives Pen for 1, Touch for 2 and Mouse for every other value tried, and
// carries no point in any case.
TEST(HookEventParam, TheHooksOwnParametersCarryNoPoint) {
  const struct {
    int64_t param;
    PointerKind kind;
  } cases[] = {{0, PointerKind::Mouse},     {1, PointerKind::Pen},       {2, PointerKind::Touch},
               {3, PointerKind::Mouse},     {-1, PointerKind::Mouse},    {0x100, PointerKind::Mouse},
               {0x103, PointerKind::Mouse}, {0x301, PointerKind::Mouse}, {0xFF515780, PointerKind::Mouse}};
  for (const auto& c : cases) {
    const HookEvent e = HookEventFromParam(c.param);
    EXPECT_EQ(e.kind, c.kind) << c.param;
    EXPECT_FALSE(e.at) << c.param;
  }
}

}  // namespace
}  // namespace qpad::hook
