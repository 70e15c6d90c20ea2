#pragma once
// Pictures of the desktop for a person to look at, taken from inside the
// bench's Wine desktop (which is gone once the programs have ended).

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qpad::e2e {

// Writes the whole screen as <build tree>/e2e-shots/<name>.png and returns
// the path; empty when the capture failed.
std::filesystem::path SaveScreenshot(const std::string& name);

// The pixels that `draw` paints into a fresh width x height bitmap, in
// the form of CaptureScreenArea; empty when `draw` returns false.
std::vector<uint8_t> DrawnPixels(int width, int height, const std::function<bool(HDC)>& draw);

// The pixels of `area` (screen coordinates, inside the screen) as it is
// now: rows of RGB triples, top row first; empty when the capture failed.
std::vector<uint8_t> CaptureScreenArea(const RECT& area);

// Writes the part `area` of the screen (screen coordinates, cut to the
// screen) as the PNG file `file`, once it has stopped changing, each pixel
// `scale` times as wide and high (for a picture of something as small as
// an icon); false when nothing could be written.
bool SaveScreenArea(const std::filesystem::path& file, RECT area, int scale = 1);

}  // namespace qpad::e2e
