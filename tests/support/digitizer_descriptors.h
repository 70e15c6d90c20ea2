#pragma once
// Report descriptors of three digitizers, written for the tests from the
// HID usage tables (Digitizers page 0x0D, Generic Desktop page 0x01): a pen,
// a single-touch screen and a multi-touch screen of two contacts per report.

#include <cstdint>
#include <vector>

namespace qpad::testing {

// A pen: report 2; the stylus collection holds tip switch, barrel switch,
// eraser, invert, in range, padding, X and Y from 0 to 32767 and the tip
// pressure. Report 3 carries the battery strength alone.
inline std::vector<uint8_t> PenDescriptor() {
  return {
      0x05, 0x0D,        // Usage Page (Digitizers)
      0x09, 0x02,        // Usage (Pen)
      0xA1, 0x01,        // Collection (Application)
      0x85, 0x02,        //   Report ID (2)
      0x09, 0x20,        //   Usage (Stylus)
      0xA1, 0x00,        //   Collection (Physical)
      0x09, 0x42,        //     Usage (Tip Switch)
      0x09, 0x44,        //     Usage (Barrel Switch)
      0x09, 0x45,        //     Usage (Eraser)
      0x09, 0x3C,        //     Usage (Invert)
      0x09, 0x32,        //     Usage (In Range)
      0x15, 0x00,        //     Logical Minimum (0)
      0x25, 0x01,        //     Logical Maximum (1)
      0x75, 0x01,        //     Report Size (1)
      0x95, 0x05,        //     Report Count (5)
      0x81, 0x02,        //     Input (Data, Variable, Absolute)
      0x95, 0x03,        //     Report Count (3)
      0x81, 0x03,        //     Input (Constant): padding
      0x05, 0x01,        //     Usage Page (Generic Desktop)
      0x26, 0xFF, 0x7F,  //     Logical Maximum (32767)
      0x75, 0x10,        //     Report Size (16)
      0x95, 0x01,        //     Report Count (1)
      0x09, 0x30,        //     Usage (X)
      0x81, 0x02,        //     Input (Data, Variable, Absolute)
      0x09, 0x31,        //     Usage (Y)
      0x81, 0x02,        //     Input (Data, Variable, Absolute)
      0x05, 0x0D,        //     Usage Page (Digitizers)
      0x26, 0xFF, 0x03,  //     Logical Maximum (1023)
      0x09, 0x30,        //     Usage (Tip Pressure)
      0x81, 0x02,        //     Input (Data, Variable, Absolute)
      0xC0,              //   End Collection
      0x85, 0x03,        //   Report ID (3)
      0x09, 0x3B,        //   Usage (Battery Strength)
      0x15, 0x00,        //   Logical Minimum (0)
      0x26, 0xFF, 0x00,  //   Logical Maximum (255)
      0x75, 0x08,        //   Report Size (8)
      0x95, 0x01,        //   Report Count (1)
      0x81, 0x02,        //   Input (Data, Variable, Absolute)
      0xC0,              // End Collection
  };
}

// A single-touch screen without report ids or a finger collection: tip
// switch, in range, padding, X and Y from 0 to 4095 in the top level.
inline std::vector<uint8_t> SingleTouchDescriptor() {
  return {
      0x05, 0x0D,        // Usage Page (Digitizers)
      0x09, 0x04,        // Usage (Touch Screen)
      0xA1, 0x01,        // Collection (Application)
      0x09, 0x42,        //   Usage (Tip Switch)
      0x09, 0x32,        //   Usage (In Range)
      0x15, 0x00,        //   Logical Minimum (0)
      0x25, 0x01,        //   Logical Maximum (1)
      0x75, 0x01,        //   Report Size (1)
      0x95, 0x02,        //   Report Count (2)
      0x81, 0x02,        //   Input (Data, Variable, Absolute)
      0x95, 0x06,        //   Report Count (6)
      0x81, 0x03,        //   Input (Constant): padding
      0x05, 0x01,        //   Usage Page (Generic Desktop)
      0x26, 0xFF, 0x0F,  //   Logical Maximum (4095)
      0x75, 0x10,        //   Report Size (16)
      0x95, 0x01,        //   Report Count (1)
      0x09, 0x30,        //   Usage (X)
      0x81, 0x02,        //   Input (Data, Variable, Absolute)
      0x09, 0x31,        //   Usage (Y)
      0x81, 0x02,        //   Input (Data, Variable, Absolute)
      0xC0,              // End Collection
  };
}

namespace detail {
// One finger collection of the multi-touch screen.
inline void AppendFinger(std::vector<uint8_t>& d) {
  const uint8_t finger[] = {
      0x05, 0x0D,        // Usage Page (Digitizers)
      0x09, 0x22,        // Usage (Finger)
      0xA1, 0x02,        // Collection (Logical)
      0x09, 0x42,        //   Usage (Tip Switch)
      0x09, 0x47,        //   Usage (Confidence)
      0x15, 0x00,        //   Logical Minimum (0)
      0x25, 0x01,        //   Logical Maximum (1)
      0x75, 0x01,        //   Report Size (1)
      0x95, 0x02,        //   Report Count (2)
      0x81, 0x02,        //   Input (Data, Variable, Absolute)
      0x95, 0x06,        //   Report Count (6)
      0x81, 0x03,        //   Input (Constant): padding
      0x09, 0x51,        //   Usage (Contact Identifier)
      0x26, 0xFF, 0x00,  //   Logical Maximum (255)
      0x75, 0x08,        //   Report Size (8)
      0x95, 0x01,        //   Report Count (1)
      0x81, 0x02,        //   Input (Data, Variable, Absolute)
      0x05, 0x01,        //   Usage Page (Generic Desktop)
      0x26, 0xFF, 0x0F,  //   Logical Maximum (4095)
      0x75, 0x10,        //   Report Size (16)
      0x09, 0x30,        //   Usage (X)
      0x81, 0x02,        //   Input (Data, Variable, Absolute)
      0x09, 0x31,        //   Usage (Y)
      0x81, 0x02,        //   Input (Data, Variable, Absolute)
      0xC0,              // End Collection
  };
  d.insert(d.end(), std::begin(finger), std::end(finger));
}
}  // namespace detail

// A multi-touch screen: report 1 holds two finger collections (tip switch,
// confidence, contact identifier, X and Y from 0 to 4095) and the contact
// count; a frame of more contacts goes over several reports, the later
// ones with a count of 0.
inline std::vector<uint8_t> MultiTouchDescriptor() {
  std::vector<uint8_t> d = {
      0x05, 0x0D,  // Usage Page (Digitizers)
      0x09, 0x04,  // Usage (Touch Screen)
      0xA1, 0x01,  // Collection (Application)
      0x85, 0x01,  //   Report ID (1)
  };
  detail::AppendFinger(d);
  detail::AppendFinger(d);
  const uint8_t tail[] = {
      0x05, 0x0D,  //   Usage Page (Digitizers)
      0x09, 0x54,  //   Usage (Contact Count)
      0x15, 0x00,  //   Logical Minimum (0)
      0x25, 0x0A,  //   Logical Maximum (10)
      0x75, 0x08,  //   Report Size (8)
      0x95, 0x01,  //   Report Count (1)
      0x81, 0x02,  //   Input (Data, Variable, Absolute)
      0xC0,        // End Collection
  };
  d.insert(d.end(), std::begin(tail), std::end(tail));
  return d;
}

// A plain mouse: not a digitizer.
inline std::vector<uint8_t> MouseDescriptor() {
  return {
      0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x09, 0x01, 0xA1, 0x00, 0x05, 0x09, 0x19, 0x01, 0x29, 0x03,
      0x15, 0x00, 0x25, 0x01, 0x75, 0x01, 0x95, 0x03, 0x81, 0x02, 0x95, 0x05, 0x81, 0x03, 0x05, 0x01,
      0x09, 0x30, 0x09, 0x31, 0x15, 0x81, 0x25, 0x7F, 0x75, 0x08, 0x95, 0x02, 0x81, 0x06, 0xC0, 0xC0,
  };
}

}  // namespace qpad::testing
