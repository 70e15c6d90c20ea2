/*
 * Describes the four display cases by caption and explanatory picture. PanelTopsFor places the
 * timing panels: Panel6 and Panel8 have fixed tops, while up to three others are placed per case.
 * PictureFilesFor lists the picture files to try, the largest DPI variant that fits first and the
 * plain file last.
 */
#include "settings_editor/display_cases.h"

namespace qpad::editor {
namespace {

constexpr int kFixedPanel6Top = 344;
constexpr int kFixedPanel8Top = 396;

struct Placement {
  const char* panel;
  int top;
};

// The movable panels of each case, in the order they stand on the page.
const std::array<std::array<Placement, 3>, kDisplayCaseCount> kPlacements = {{
    {{{"Panel1", 200}, {"Panel2", 248}, {"Panel3", 296}}},
    {{{"Panel1", 200}, {"Panel4", 248}, {"Panel5", 296}}},
    {{{"Panel7", 200}, {"Panel3", 248}, {nullptr, 0}}},
    {{{"Panel7", 200}, {"Panel4", 248}, {"Panel5", 296}}},
}};

// The DPIs the pictures are drawn at besides 96, the largest first.
constexpr int kPictureDpis[] = {192, 144};

}  // namespace

const std::array<DisplayCase, kDisplayCaseCount>& DisplayCases() {
  static const std::array<DisplayCase, kDisplayCaseCount> kCases = {{
      {"ウェイトＯＮ表示の場合の通常操作", "説明１.bmp"},
      {"ウェイトＯＮ表示の場合の描画後の操作", "説明２.bmp"},
      {"クリックＯＮ表示の場合の通常操作", "説明３.bmp"},
      {"クリックＯＮ表示の場合の描画後の操作", "説明４.bmp"},
  }};
  return kCases;
}

PanelTops PanelTopsFor(int displayCase) {
  PanelTops tops{};
  // These two are set even for an out-of-range case, which returns with only these placed.
  tops[TimingBarIndex("Panel6")] = kFixedPanel6Top;
  tops[TimingBarIndex("Panel8")] = kFixedPanel8Top;
  if (displayCase < 0 || displayCase >= kDisplayCaseCount) return tops;
  // Case 2 moves only two panels, so its third entry is null. A panel that no placement names
  // keeps a top of 0.
  for (const Placement& place : kPlacements[displayCase])
    if (place.panel != nullptr) tops[TimingBarIndex(place.panel)] = place.top;
  return tops;
}

std::vector<std::string> PictureFilesFor(int displayCase, int dpi) {
  if (displayCase < 0 || displayCase >= kDisplayCaseCount) return {};
  const std::string picture = DisplayCases()[displayCase].picture;
  // Every picture name contains a dot, so both `rfind` calls find it.
  const std::string stem = picture.substr(0, picture.rfind('.'));
  const std::string extension = picture.substr(picture.rfind('.'));
  std::vector<std::string> files;
  for (int drawnAt : kPictureDpis)
    if (drawnAt <= dpi) files.push_back(stem + "@" + std::to_string(drawnAt) + extension);
  files.push_back(picture);
  return files;
}

}  // namespace qpad::editor
