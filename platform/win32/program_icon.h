#pragma once
// Icons from the running program's own resources.

#include <windows.h>

#include "platform/win32/unique_handle.h"

namespace qpad::platform::win32 {

// The icon resource `id` at `width` x `height` pixels: the image of that
// size when the resource has one, else the nearest scaled. Empty when the
// resource cannot be loaded.
inline UniqueIcon LoadProgramIcon(int id, int width, int height) {
  return UniqueIcon(static_cast<HICON>(
      ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, width, height, 0)));
}

}  // namespace qpad::platform::win32
