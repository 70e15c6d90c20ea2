#pragma once
// The version resource of a program file, read with the system's
// file-version calls, for ReadVersionValue.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "resident/menu/version_info.h"

namespace qpad::resident::win32 {

class FileVersionReader final : public menu::VersionInfoReader {
 public:
  explicit FileVersionReader(std::filesystem::path file) : file_(std::move(file)) {}

  uint32_t InfoSize() override;
  bool ReadInfo(uint32_t size) override;
  std::optional<uint32_t> FirstTranslation() override;
  std::string StringValue(const std::string& path) override;

 private:
  std::filesystem::path file_;
  std::vector<uint8_t> info_;  // released with the reader, on every path
};

}  // namespace qpad::resident::win32
