/*
 * Reads one string value of the program's version resource through a VersionInfoReader, building
 * the query path from the resource's first translation and the chosen value name, and turns a
 * failed read or a missing translation into the error text.
 */
#include "resident/menu/version_info.h"

#include <cstdio>

namespace qpad::resident::menu {

const std::array<std::string_view, 12> kVersionValueNames = {
    "Comments",        "CompanyName",      "FileDescription", "FileVersion", "InternalName",   "LegalCopyright",
    "LegalTrademarks", "OriginalFilename", "PrivateBuild",    "ProductName", "ProductVersion", "SpecialBuild",
};

namespace {
constexpr std::string_view kLookupFailed = "情報の取得に失敗しました";
}  // namespace

std::string VersionQueryPath(uint32_t translation, std::string_view valueName) {
  char block[9];
  // Eight hexadecimal digits plus the terminator; the language (low half) is printed first, then
  // the code page, so 0x03A40411 gives "041103A4".
  std::snprintf(block, sizeof block, "%04X%04X", static_cast<unsigned>(translation & 0xFFFF),
                static_cast<unsigned>(translation >> 16));
  return "\\StringFileInfo\\" + std::string(block) + "\\" + std::string(valueName);
}

VersionValue ReadVersionValue(int index, VersionInfoReader& reader) {
  // An index outside the table gives an empty text with no error, like a file without version
  // information.
  if (index < 0 || index >= static_cast<int>(kVersionValueNames.size())) return {};
  uint32_t size = reader.InfoSize();
  if (size == 0) return {};
  // Unlike a size of 0, a failed read or a missing translation is reported as an error.
  if (!reader.ReadInfo(size)) return {{}, std::string(kLookupFailed)};
  std::optional<uint32_t> translation = reader.FirstTranslation();
  if (!translation) return {{}, std::string(kLookupFailed)};
  return {reader.StringValue(VersionQueryPath(*translation, kVersionValueNames[index])), {}};
}

}  // namespace qpad::resident::menu
