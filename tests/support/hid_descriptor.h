/*
 * Reads the descriptor's short items once, at construction. It keeps the HID global state (page,
 * logical range, report size, count and id) and the local usages that each main item consumes, and
 * records every data-variable input as a Field with its bit place, usage and innermost collection.
 * HidDescriptor answers the caps queries from those fields and its collection list. HidReport
 * keeps a pointer to a descriptor, so the descriptor must outlive it, and lays a byte buffer over
 * one report so that Set and the reads use the same bit places.
 */
#pragma once
// A small HID report-descriptor reader for tests and benchmarks: it answers
// what the system's HID parser answers the digitizer units (HidCapsQuery,
// HidReportValues) for a descriptor written from the HID usage tables, and
// builds input reports field by field. Short items only; enough for the
// digitizers of the tests.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "hook/digitizer.h"

namespace qpad::testing {

class HidDescriptor : public hook::HidCapsQuery {
 public:
  // One data variable of an input report; constant and array items leave no Field, only a gap in
  // the offsets.
  struct Field {
    uint8_t reportId = 0;
    uint32_t bitOffset = 0;  // from the start of the report's data, after the id byte
    uint32_t bitSize = 0;
    uint16_t page = 0;
    uint16_t usage = 0;
    // Index into links_ of the innermost open collection, so top-level fields carry 0 and the two
    // fingers of the multi-touch screen carry 1 and 2.
    uint16_t collection = 0;
    int32_t logicalMin = 0;
    int32_t logicalMax = 0;
    bool button = false;  // a one-bit variable from 0 to 1, as the system's parser takes it
  };

  explicit HidDescriptor(std::vector<uint8_t> bytes) { Parse(bytes); }

  hook::HidCollection TopLevel() const override { return links_.empty() ? hook::HidCollection{} : links_[0]; }
  std::vector<hook::HidCollection> LinkCollections() const override { return links_; }
  bool HasButton(uint16_t collection, uint16_t page, uint16_t usage) const override {
    const Field* f = FindField(collection, page, usage);
    return f && f->button;
  }
  std::optional<hook::LogicalRange> ValueRange(uint16_t collection, uint16_t page, uint16_t usage) const override {
    const Field* f = FindField(collection, page, usage);
    if (!f || f->button) return std::nullopt;
    return hook::LogicalRange{f->logicalMin, f->logicalMax};
  }

  // The first field of that usage: in `collection`, or anywhere when 0.
  const Field* FindField(uint16_t collection, uint16_t page, uint16_t usage) const {
    // Collection 0 matches every field, so on the multi-touch screen a query for X with 0 finds
    // the first finger's X.
    for (const Field& f : fields_)
      if (f.page == page && f.usage == usage && (collection == 0 || f.collection == collection)) return &f;
    return nullptr;
  }
  bool UsesReportIds() const { return usesIds_; }
  // Takes the highest bit end among the id's fields and its padding in ends_, rounds up to whole
  // bytes and adds the id byte: pen report 2 ends at bit 56, giving 7 + 1 = 8 bytes.
  uint32_t ReportBytes(uint8_t id) const {
    uint32_t bits = 0;
    for (const Field& f : fields_)
      if (f.reportId == id && f.bitOffset + f.bitSize > bits) bits = f.bitOffset + f.bitSize;
    for (const auto& [rid, end] : ends_)
      if (rid == id && end > bits) bits = end;
    return (bits + 7) / 8 + (usesIds_ ? 1 : 0);
  }

 private:
  void Parse(const std::vector<uint8_t>& bytes) {
    uint16_t page = 0;
    int32_t logicalMin = 0, logicalMax = 0;
    uint32_t reportSize = 0, reportCount = 0;
    uint8_t reportId = 0;
    std::vector<uint16_t> usages;
    std::vector<uint16_t> usagePages;
    std::optional<uint16_t> usageMin;
    std::vector<uint16_t> open;  // the collections entered, innermost last
    for (size_t i = 0; i < bytes.size();) {
      const uint8_t prefix = bytes[i];
      // The low two bits give the data size, with 3 meaning 4 bytes; bits 2 and 3 give the item
      // type; the high nibble gives the tag.
      const uint32_t size = (prefix & 3) == 3 ? 4 : (prefix & 3);
      const uint8_t type = (prefix >> 2) & 3;
      const uint8_t tag = prefix >> 4;
      if (i + 1 + size > bytes.size()) throw std::invalid_argument("item past the end");
      uint32_t u = 0;
      // The data is little-endian, and the signed reading is sign-extended from its own width, so
      // 0x26 0xFF 0x00 gives 255 while 0x25 0xFF would give -1.
      for (uint32_t b = 0; b < size; ++b) u |= static_cast<uint32_t>(bytes[i + 1 + b]) << (8 * b);
      int32_t s = static_cast<int32_t>(u);
      if (size == 1) s = static_cast<int8_t>(u);
      if (size == 2) s = static_cast<int16_t>(u);
      i += 1 + size;
      if (type == 1) {  // global
        switch (tag) {
          case 0:
            page = static_cast<uint16_t>(u);
            break;
          case 1:
            logicalMin = s;
            break;
          case 2:
            logicalMax = s;
            break;
          case 7:
            reportSize = u;
            break;
          case 8:
            reportId = static_cast<uint8_t>(u);
            // Any Report ID item makes every report carry a leading id byte.
            usesIds_ = true;
            break;
          case 9:
            reportCount = u;
            break;
          default:
            break;
        }
      } else if (type == 2) {  // local
        if (tag == 0) {
          usages.push_back(static_cast<uint16_t>(u));
          usagePages.push_back(page);
        } else if (tag == 1) {
          usageMin = static_cast<uint16_t>(u);
        } else if (tag == 2 && usageMin) {
          // Expands the pending Usage Minimum into one usage per value on the current page, as
          // with the mouse's buttons 1 to 3; a maximum with no minimum is ignored.
          for (uint32_t k = *usageMin; k <= u; ++k) {
            usages.push_back(static_cast<uint16_t>(k));
            usagePages.push_back(page);
          }
          usageMin.reset();
        }
      } else if (type == 0) {  // main
        if (tag == 0xA) {      // collection
          // The collection takes its name from the first local usage before it, and its index
          // becomes the innermost open one.
          links_.push_back(
              {usagePages.empty() ? page : usagePages.front(), usages.empty() ? uint16_t{0} : usages.front()});
          open.push_back(static_cast<uint16_t>(links_.size() - 1));
        } else if (tag == 0xC) {
          if (!open.empty()) open.pop_back();
        } else if (tag == 8) {  // input
          // Offsets run per report id, so a field's place depends only on earlier inputs of the
          // same report.
          uint32_t& offset = Offset(reportId);
          const bool constant = (u & 1) != 0;
          const bool variable = (u & 2) != 0;
          for (uint32_t k = 0; k < reportCount; ++k) {
            if (!constant && variable && !usages.empty()) {
              // When the count exceeds the usages, the last usage repeats; padding advances the
              // offset but adds no field.
              const size_t at = k < usages.size() ? k : usages.size() - 1;
              Field f;
              f.reportId = reportId;
              f.bitOffset = offset;
              f.bitSize = reportSize;
              f.page = usagePages[at];
              f.usage = usages[at];
              f.collection = open.empty() ? 0 : open.back();
              f.logicalMin = logicalMin;
              f.logicalMax = logicalMax;
              // The pen's battery (8 bits, 0 to 255) is therefore a value, not a button.
              f.button = reportSize == 1 && logicalMin == 0 && logicalMax == 1;
              fields_.push_back(f);
            }
            offset += reportSize;
          }
        }
        // Local usages belong to a single main item, so every main item, collections included,
        // clears them.
        usages.clear();
        usagePages.clear();
        usageMin.reset();
      }
    }
  }

  // Returns a reference into ends_ so that the caller advances the report's next free bit in
  // place; a new id starts at bit 0.
  uint32_t& Offset(uint8_t id) {
    for (auto& [rid, end] : ends_)
      if (rid == id) return end;
    ends_.push_back({id, 0});
    return ends_.back().second;
  }

  std::vector<hook::HidCollection> links_;
  std::vector<Field> fields_;
  std::vector<std::pair<uint8_t, uint32_t>> ends_;  // next free bit of each report id
  bool usesIds_ = false;
};

// One input report of a HidDescriptor, set field by field, and read back
// as the system's parser reads it.
class HidReport : public hook::HidReportValues {
 public:
  HidReport(const HidDescriptor& descriptor, uint8_t id)
      : descriptor_(&descriptor), id_(id), bytes_(descriptor.ReportBytes(id), 0) {
    if (descriptor.UsesReportIds()) bytes_[0] = id;
  }

  // Sets the field of that usage in `collection` (0: the first anywhere).
  HidReport& Set(uint16_t collection, uint16_t page, uint16_t usage, uint32_t value) {
    const HidDescriptor::Field* f = descriptor_->FindField(collection, page, usage);
    if (!f || f->reportId != id_) throw std::invalid_argument("no such field in this report");
    // Writes least significant bit first, and value bits above bitSize are dropped. For pen report
    // 2 with X = 0x1234, bits 16 to 31 are written, so byte 2 gets 0x34 and byte 3 gets 0x12.
    for (uint32_t b = 0; b < f->bitSize; ++b) {
      const uint32_t bit = Base() + f->bitOffset + b;
      const auto mask = static_cast<uint8_t>(1u << (bit % 8));
      if ((value >> b) & 1) bytes_[bit / 8] |= mask;
      else bytes_[bit / 8] &= static_cast<uint8_t>(~mask);
    }
    return *this;
  }

  std::optional<bool> Button(uint16_t collection, uint16_t page, uint16_t usage) const override {
    const HidDescriptor::Field* f = descriptor_->FindField(collection, page, usage);
    if (!f || !f->button || f->reportId != id_) return std::nullopt;
    return Bits(*f) != 0;
  }
  std::optional<uint32_t> Value(uint16_t collection, uint16_t page, uint16_t usage) const override {
    const HidDescriptor::Field* f = descriptor_->FindField(collection, page, usage);
    // Returned as raw unsigned bits, with no sign extension or scaling.
    if (!f || f->button || f->reportId != id_) return std::nullopt;
    return Bits(*f);
  }

  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  // Field offsets start after the id byte.
  uint32_t Base() const { return descriptor_->UsesReportIds() ? 8 : 0; }
  uint32_t Bits(const HidDescriptor::Field& f) const {
    uint32_t v = 0;
    for (uint32_t b = 0; b < f.bitSize && b < 32; ++b) {
      const uint32_t bit = Base() + f.bitOffset + b;
      if (bytes_[bit / 8] & (1u << (bit % 8))) v |= 1u << b;
    }
    return v;
  }

  const HidDescriptor* descriptor_;
  uint8_t id_;
  std::vector<uint8_t> bytes_;
};

}  // namespace qpad::testing
