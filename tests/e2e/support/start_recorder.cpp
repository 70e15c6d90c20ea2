#include "tests/e2e/support/start_recorder.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/e2e/support/bench_paths.h"

namespace qpad::e2e {
namespace {

namespace fs = std::filesystem;

// The recorder writes "<its path>.started.txt": three lines, file, command
// line and show command (start_recorder_main.cpp).
fs::path RecordPath(const fs::path& program) { return fs::path(program.wstring() + L".started.txt"); }

}  // namespace

void PlaceStartRecorder(const fs::path& program) {
  fs::create_directories(program.parent_path());
  // Removed first: overwriting copies fail on some runtimes.
  fs::remove(program);
  fs::copy_file(StartRecorderProgram(), program);
  fs::remove(RecordPath(program));
}

std::optional<StartRecord> ReadStartRecord(const fs::path& program) {
  std::ifstream in(RecordPath(program), std::ios::binary);
  if (!in) return std::nullopt;
  StartRecord record;
  std::string show;
  if (!std::getline(in, record.file) || !std::getline(in, record.commandLine) || !std::getline(in, show))
    return std::nullopt;
  record.showCommand = std::stoi(show);
  return record;
}

}  // namespace qpad::e2e
