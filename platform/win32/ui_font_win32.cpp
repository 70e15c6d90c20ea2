#include "platform/win32/ui_font.h"

#include <cwchar>

namespace qpad::platform::win32 {
namespace {

// In order of preference; the first is the one the windows are laid out for.
constexpr const wchar_t* kJapaneseFaces[] = {
    L"ＭＳ Ｐゴシック", L"MS PGothic", L"MS UI Gothic",  L"Meiryo UI",
    L"Yu Gothic UI",    L"IPAPGothic", L"IPA Pゴシック", L"VL PGothic",
};

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

// Present with Japanese characters.
bool FaceInstalled(const wchar_t* face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = SHIFTJIS_CHARSET;
  std::wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
  bool found = false;
  WindowDc screen(nullptr);
  ::EnumFontFamiliesExW(screen.Get(), &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

}  // namespace

const wchar_t* JapaneseFaceName() {
  static const wchar_t* const face = [] {
    for (const wchar_t* candidate : kJapaneseFaces)
      if (FaceInstalled(candidate)) return candidate;
    return L"";
  }();
  return face;
}

UniqueGdiObject<HFONT> CreateJapaneseFont(int pixelHeight, int weight) {
  const wchar_t* face = JapaneseFaceName();
  LOGFONTW font{};
  font.lfHeight = -pixelHeight;  // negative: the character height, not the cell
  font.lfWeight = weight;
  font.lfCharSet = SHIFTJIS_CHARSET;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  std::wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  return UniqueGdiObject<HFONT>(::CreateFontIndirectW(&font));
}

}  // namespace qpad::platform::win32
