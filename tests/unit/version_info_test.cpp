/*
 * Tests how version-resource query paths are built and how one version value is read through a
 * fake reader. FakeVersionReader implements VersionInfoReader with a fixed size, readability,
 * translation and string table. It also records the byte count it was asked to read and every path
 * queried. ReadVersionValue runs against each case and is checked for its text, its error message
 * and the size it read.
 */
#include "resident/menu/version_info.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace qpad::resident::menu {
namespace {

class FakeVersionReader : public VersionInfoReader {
 public:
  uint32_t InfoSize() override { return size; }
  // Keeps the requested byte count so the test can check that the size from InfoSize is passed
  // through.
  bool ReadInfo(uint32_t bytes) override {
    readSize = bytes;
    return readable;
  }
  std::optional<uint32_t> FirstTranslation() override { return translation; }
  // A path missing from the table reads as an empty string, the same as a value that is not
  // present.
  std::string StringValue(const std::string& path) override {
    queried.push_back(path);
    auto found = strings.find(path);
    return found == strings.end() ? std::string() : found->second;
  }

  uint32_t size = 0;
  bool readable = true;
  std::optional<uint32_t> translation;
  std::map<std::string, std::string> strings;
  uint32_t readSize = 0;
  std::vector<std::string> queried;
};

// The low word is the language and the high word is the code page, each written as four uppercase
// hex digits. For example, 0x03A40411 gives 0411 then 03A4.
TEST(VersionQueryPath, LanguageThenCodePageInUpperCaseHex) {
  EXPECT_EQ(VersionQueryPath(0x03A40411, "FileVersion"), "\\StringFileInfo\\041103A4\\FileVersion");
  EXPECT_EQ(VersionQueryPath(0x04b00409, "ProductName"), "\\StringFileInfo\\040904B0\\ProductName");
  // Small values are zero-padded, so 0x00000007 gives 0007 then 0000.
  EXPECT_EQ(VersionQueryPath(0x00000007, "Comments"), "\\StringFileInfo\\00070000\\Comments");
}

TEST(ReadVersionValue, Cases) {
  const std::string kPath = "\\StringFileInfo\\041103A4\\FileVersion";
  struct Case {
    const char* what;
    uint32_t size;
    bool readable;
    std::optional<uint32_t> translation;
    std::map<std::string, std::string> strings;
    VersionValue expected;
  };
  // A missing FileVersion under the translation gives empty text and no error. A missing
  // translation or unreadable information gives the failure message instead.
  const Case cases[] = {
      {"the program's own resource", 412, true, 0x03A40411, {{kPath, "1.0.1.9"}}, {"1.0.1.9", ""}},
      {"no version information", 0, true, std::nullopt, {}, {"", ""}},
      {"no translation entry", 412, true, std::nullopt, {{kPath, "1.0.1.9"}}, {"", "情報の取得に失敗しました"}},
      {"no FileVersion under the translation",
       412,
       true,
       0x03A40411,
       {{"\\StringFileInfo\\040904B0\\FileVersion", "2.0"}},
       {"", ""}},
      {"information that cannot be read",
       412,
       false,
       0x03A40411,
       {{kPath, "1.0.1.9"}},
       {"", "情報の取得に失敗しました"}},
  };
  for (const Case& c : cases) {
    FakeVersionReader reader;
    reader.size = c.size;
    reader.readable = c.readable;
    reader.translation = c.translation;
    reader.strings = c.strings;
    VersionValue value = ReadVersionValue(kFileVersionIndex, reader);
    EXPECT_EQ(value.text, c.expected.text) << c.what;
    EXPECT_EQ(value.error, c.expected.error) << c.what;
    // With a size of zero no read is expected, so readSize is only checked when there is
    // information to read.
    if (c.size != 0) {
      EXPECT_EQ(reader.readSize, c.size) << c.what;
    }
  }
}

}  // namespace
}  // namespace qpad::resident::menu
