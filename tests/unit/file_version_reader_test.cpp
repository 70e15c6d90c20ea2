// The version lookup of the about box on real program files: fixture
// libraries beside the test program, with and without a version resource.
#include "resident/win32/file_version_reader.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>

namespace qpad::resident::win32 {
namespace {

using menu::kFileVersionIndex;
using menu::VersionValue;

std::filesystem::path BesideThisProgram(const wchar_t* name) {
  wchar_t self[MAX_PATH * 4] = {};
  DWORD length = ::GetModuleFileNameW(nullptr, self, static_cast<DWORD>(std::size(self)));
  return std::filesystem::path(std::wstring(self, length)).parent_path() / name;
}

TEST(FileVersionReader, FileVersionOfRealFiles) {
  struct Case {
    const wchar_t* file;
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {L"version_translated.dll", "2.3.4.5", ""},
      {L"version_none.dll", "", ""},  // no version resource: empty, no error
      {L"version_untranslated.dll", "", "情報の取得に失敗しました"},
      {L"no_such_file.dll", "", ""},
  };
  for (const Case& c : cases) {
    FileVersionReader reader(BesideThisProgram(c.file));
    VersionValue value = ReadVersionValue(kFileVersionIndex, reader);
    EXPECT_EQ(value.text, c.text) << std::filesystem::path(c.file).u8string();
    EXPECT_EQ(value.error, c.error) << std::filesystem::path(c.file).u8string();
  }
}

TEST(FileVersionReader, OtherValuesOfTheSameTable) {
  FileVersionReader reader(BesideThisProgram(L"version_translated.dll"));
  EXPECT_EQ(ReadVersionValue(9, reader).text, "Fixture");  // ProductName
  FileVersionReader again(BesideThisProgram(L"version_translated.dll"));
  EXPECT_EQ(ReadVersionValue(0, again).text, "");  // Comments: not in the table
}

}  // namespace
}  // namespace qpad::resident::win32
