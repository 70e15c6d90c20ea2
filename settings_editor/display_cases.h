#pragma once
// The four display cases of the timing page: which explanatory picture each
// shows and which timing panels, at which tops. Panel6 and Panel8 belong to
// every case and never move.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "settings_editor/timing_bars.h"

namespace qpad::editor {

struct DisplayCase {
  const char* text;     // UTF-8, the entry of ComboBox1
  const char* picture;  // UTF-8 file name in the program folder
};

constexpr int kDisplayCaseCount = 4;

const std::array<DisplayCase, kDisplayCaseCount>& DisplayCases();

// For each timing panel (index as in TimingBars()): its top when the case
// shows it, nullopt when the case hides it. A case index out of range shows
// only the two fixed panels.
using PanelTops = std::array<std::optional<int>, kTimingBarCount>;
PanelTops PanelTopsFor(int displayCase);

// The picture files to try for a display case on a screen of `dpi`, the
// best first: beside each picture lie copies drawn at 144 and 192 DPI
// ("説明１@144.bmp", "説明１@192.bmp"); a screen takes the largest one
// drawn for its DPI or a lower one, shown at its own size and never
// stretched, and the picture of 96 DPI last. UTF-8 names.
std::vector<std::string> PictureFilesFor(int displayCase, int dpi);

}  // namespace qpad::editor
