/*
 * Derives every path the bench uses from the folder of the running test program: the bench's own
 * helpers and data sit beside it, and everything else hangs off the build tree one level above.
 * For a program at <tree>/tests-bin/x.exe, OwnFolder gives <tree>/tests-bin and BuildTree gives
 * <tree>, so RunsFolder is <tree>/e2e-runs. Nothing here checks that a folder or file exists.
 */
#include "tests/e2e/support/bench_paths.h"

#include <windows.h>

namespace qpad::e2e {
namespace {

std::filesystem::path OwnFolder() {
  // The buffer holds four times MAX_PATH wide characters so that long module paths fit, and the
  // count that GetModuleFileNameW returns gives the string's length.
  wchar_t path[MAX_PATH * 4] = {};
  DWORD n = ::GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
  return std::filesystem::path(std::wstring(path, n)).parent_path();
}

}  // namespace

// The build tree is taken as the parent of the folder that holds the bench's programs.
std::filesystem::path BuildTree() { return OwnFolder().parent_path(); }
std::filesystem::path DistFolder() { return BuildTree() / "dist"; }
// The copied data sets live beside the test program, not under the build tree.
std::filesystem::path FixtureDataFolder(const std::string& set) { return OwnFolder() / "e2e-data" / set; }
std::filesystem::path RunsFolder() { return BuildTree() / "e2e-runs"; }
std::filesystem::path ShotsFolder() { return BuildTree() / "e2e-shots"; }
std::filesystem::path ManualPicturesFolder() { return BuildTree() / "manual-pictures"; }
std::filesystem::path ReleaseFolder() { return BuildTree() / "release"; }
// A folder with a blank in its name, as on a USB stick (see tests/release).
std::filesystem::path UnpackedPortableFolder() { return ReleaseFolder() / "unpacked" / "USB stick" / "Quillpad"; }
std::filesystem::path FaultSwitchHookLibrary() { return BuildTree() / "test-hook" / "Qpad_Hook.dll"; }
std::filesystem::path MessageSpyLibrary() { return OwnFolder() / "qpad_e2e_spy.dll"; }
std::filesystem::path StartRecorderProgram() { return OwnFolder() / "qpad_e2e_recorder.exe"; }

}  // namespace qpad::e2e
