#pragma once
// Pictures of the desktop for a person to look at, taken from inside the
// bench's Wine desktop (which is gone once the programs have ended).

#include <windows.h>

#include <filesystem>
#include <string>

namespace qpad::e2e {

// Writes the whole screen as <build tree>/e2e-shots/<name>.png and returns
// the path; empty when the capture failed.
std::filesystem::path SaveScreenshot(const std::string& name);

// Writes the part `area` of the screen (screen coordinates, cut to the
// screen) as the PNG file `file`, once it has stopped changing; false when
// nothing could be written.
bool SaveScreenArea(const std::filesystem::path& file, RECT area);

}  // namespace qpad::e2e
