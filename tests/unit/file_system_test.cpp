// The real file system's replace, against a file that another program holds
// open for a moment.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_system.h"

#ifdef _WIN32
#include <windows.h>

#include <thread>

namespace qpad::platform {
namespace {

class ReplaceWhileHeld : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("qpad-replace-" + std::to_string(::GetCurrentProcessId()));
    std::filesystem::create_directories(folder_);
    file_ = folder_ / "Qpad.ini";
    ASSERT_EQ(RealFileSystem().ReplaceAtomically(file_, "old"), "");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Opened as most programs read a file: sharing reads and writes, not deletes.
  HANDLE OpenAsAReader() const {
    return ::CreateFileW(file_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  }

  std::filesystem::path folder_;
  std::filesystem::path file_;
};

TEST_F(ReplaceWhileHeld, WaitsForAShortHoldToEnd) {
  HANDLE reader = OpenAsAReader();
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  std::thread release([reader] {
    ::Sleep(300);
    ::CloseHandle(reader);
  });
  const std::string error = RealFileSystem().ReplaceAtomically(file_, "new");
  release.join();
  EXPECT_EQ(error, "");
  EXPECT_EQ(RealFileSystem().ReadAll(file_).bytes, "new");
}

TEST_F(ReplaceWhileHeld, ReportsAHoldThatDoesNotEndAndKeepsTheFile) {
  HANDLE reader = OpenAsAReader();
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  const std::string error = RealFileSystem().ReplaceAtomically(file_, "new");
  ::CloseHandle(reader);
  EXPECT_NE(error, "");
  EXPECT_EQ(RealFileSystem().ReadAll(file_).bytes, "old");
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace qpad::platform
#endif
