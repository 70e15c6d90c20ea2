#pragma once
// A stand-in for the programs that Qpad starts: the settings editor, a
// menu's program, the handler of an address. Placed under the name a test
// needs, it notes how it was started in a file beside itself and ends.

#include <filesystem>
#include <optional>
#include <string>

namespace qpad::e2e {

struct StartRecord {
  std::string file;         // the program file that ran (UTF-8)
  std::string commandLine;  // its whole command line (UTF-8)
  int showCommand = -1;     // the show command it was given; -1: none
};

// Copies the recorder to `program`, a full path with the name to start it by.
void PlaceStartRecorder(const std::filesystem::path& program);

// The note of the recorder at `program`; nullopt while it has not run.
std::optional<StartRecord> ReadStartRecord(const std::filesystem::path& program);

}  // namespace qpad::e2e
