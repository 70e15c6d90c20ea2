// The application manifest that the shipped programs carry: without it,
// Windows stretches their windows as bitmaps at 150 % and 200 %, draws the
// old-style controls, and may ask to elevate them.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

// The manifest resource (RT_MANIFEST, id 1) of a program, as text; empty
// when there is none.
std::string ReadManifest(const wchar_t* program) {
  HMODULE module = ::LoadLibraryExW(program, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) return {};
  std::string text;
  if (HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
    if (HGLOBAL loaded = ::LoadResource(module, found)) {
      text.assign(static_cast<const char*>(::LockResource(loaded)), ::SizeofResource(module, found));
    }
  }
  ::FreeLibrary(module);
  return text;
}

TEST(ProgramManifest, BothProgramsDeclareDpiControlsLevelAndSystems) {
  const char* const required[] = {
      "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, "
      "PerMonitor</dpiAwareness>",
      "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>",
      "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
      "<requestedExecutionLevel level=\"asInvoker\"",
      "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // Windows 7
      "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // Windows 8
      "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // Windows 8.1
      "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // Windows 10 and 11
  };
  for (const wchar_t* program : {QPAD_PROGRAM, QPAD_SET_PROGRAM}) {
    const std::string manifest = ReadManifest(program);
    ASSERT_FALSE(manifest.empty()) << "no manifest in program " << (program == QPAD_PROGRAM ? "Qpad" : "Qpad_Set");
    for (const char* text : required) {
      EXPECT_NE(manifest.find(text), std::string::npos) << text;
    }
  }
}

}  // namespace
