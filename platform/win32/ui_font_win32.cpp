#include "platform/win32/ui_font.h"

#include <cwchar>

namespace qpad::platform::win32 {
namespace {

// In order of preference; the first is the one the windows are laid out for.
constexpr const wchar_t* kJapaneseFaces[] = {
    L"ＭＳ Ｐゴシック", L"MS PGothic", L"MS UI Gothic", L"Meiryo UI", L"Yu Gothic UI",
    L"IPAPGothic",
};

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool FaceInstalled(const wchar_t* face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  std::wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
  bool found = false;
  HDC screen = ::GetDC(nullptr);
  ::EnumFontFamiliesExW(screen, &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  ::ReleaseDC(nullptr, screen);
  return found;
}

const wchar_t* ChosenFace() {
  for (const wchar_t* face : kJapaneseFaces)
    if (FaceInstalled(face)) return face;
  return L"";
}

}  // namespace

UniqueGdiObject<HFONT> CreateJapaneseFont(int pixelHeight, int weight) {
  static const wchar_t* const face = ChosenFace();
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
