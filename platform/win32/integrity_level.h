#pragma once
// The integrity level of a process's access token: the last sub-authority
// of its mandatory-label SID (0x2000 medium, 0x3000 high for a program run
// as administrator). Nothing when it cannot be read: the process has gone,
// or it belongs to another account and may not be asked.

#include <windows.h>

#include <cstdint>
#include <optional>

namespace qpad::platform::win32 {

std::optional<int32_t> OwnIntegrityLevel();
// The level of the process that owns `window`.
std::optional<int32_t> IntegrityLevelOfWindow(HWND window);

}  // namespace qpad::platform::win32
