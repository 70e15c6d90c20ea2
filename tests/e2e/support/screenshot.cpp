/*
 * Captures parts of the screen as RGB pixels and writes them as PNG files. DrawnPixels lends a
 * 32-bit top-down bitmap to a drawing callback and converts the result to RGB triples, and
 * CaptureScreenArea uses it with a copy from the screen. SaveScreenArea clips to the screen, waits
 * in CaptureSettled for the picture to stop changing and may enlarge it before WritePng encodes
 * it. SaveScreenshot takes the whole screen at once without waiting.
 */
#include "tests/e2e/support/screenshot.h"

#include <windows.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/text_codec.h"
#include "platform/win32/unique_handle.h"
#include "tests/e2e/support/bench_paths.h"
#include "tests/e2e/support/png_file.h"
#include "tests/e2e/support/wait.h"

namespace qpad::e2e {

std::vector<uint8_t> DrawnPixels(int width, int height, const std::function<bool(HDC)>& draw) {
  std::vector<uint8_t> rgb;
  HDC memory = ::CreateCompatibleDC(nullptr);
  if (!memory) return rgb;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  platform::win32::UniqueGdiObject<HBITMAP> bitmap(
      ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (bitmap) {
    HGDIOBJ old = ::SelectObject(memory, bitmap.Get());
    if (draw(memory)) {
      ::GdiFlush();
      const auto* bgra = static_cast<const uint8_t*>(bits);
      rgb.resize(static_cast<size_t>(width) * height * 3);
      for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i) {
        // The bitmap stores each pixel as blue, green, red and an unused byte, so the three
        // colours are reordered into RGB.
        rgb[3 * i] = bgra[4 * i + 2];
        rgb[3 * i + 1] = bgra[4 * i + 1];
        rgb[3 * i + 2] = bgra[4 * i];
      }
    }
    ::SelectObject(memory, old);
  }
  ::DeleteDC(memory);
  return rgb;
}

std::vector<uint8_t> CaptureScreenArea(const RECT& area) {
  HDC screen = ::GetDC(nullptr);
  if (!screen) return {};
  std::vector<uint8_t> rgb = DrawnPixels(area.right - area.left, area.bottom - area.top, [&](HDC memory) {
    // CAPTUREBLT also copies layered windows drawn over the area.
    return ::BitBlt(memory, 0, 0, area.right - area.left, area.bottom - area.top, screen, area.left, area.top,
                    SRCCOPY | CAPTUREBLT) != FALSE;
  });
  ::ReleaseDC(nullptr, screen);
  return rgb;
}

namespace {

// Another program's painting can reach the screen a moment after its
// WM_PAINT has returned: the area is taken once it has stayed the same for a
// while (a blinking caret leaves such a while between its blinks).
std::vector<uint8_t> CaptureSettled(const RECT& area) {
  using Clock = std::chrono::steady_clock;
  std::vector<uint8_t> last = CaptureScreenArea(area);
  Clock::time_point since = Clock::now();
  WaitUntil(
      [&] {
        std::vector<uint8_t> now = CaptureScreenArea(area);
        if (now != last) {
          last = std::move(now);
          since = Clock::now();
          return false;
        }
        // The area counts as settled once no change has been seen for 250 ms. If it never settles
        // within 5 s, the latest capture is returned anyway.
        return Clock::now() - since >= std::chrono::milliseconds(250);
      },
      std::chrono::seconds(5));
  return last;
}

// Each pixel becomes a square of `scale` x `scale` pixels.
std::vector<uint8_t> Enlarged(const std::vector<uint8_t>& rgb, int width, int height, int scale) {
  std::vector<uint8_t> large;
  large.reserve(rgb.size() * scale * scale);
  for (int y = 0; y < height * scale; ++y) {
    for (int x = 0; x < width * scale; ++x) {
      // With scale 2, for example, output pixel (3, 1) reads source pixel (1, 0).
      const size_t from = 3 * (static_cast<size_t>(y / scale) * width + x / scale);
      large.insert(large.end(), rgb.begin() + from, rgb.begin() + from + 3);
    }
  }
  return large;
}

bool WritePng(const std::filesystem::path& file, const RECT& area, const std::vector<uint8_t>& rgb, int scale = 1) {
  // Empty pixels mean the capture failed, so nothing is written.
  if (rgb.empty() || scale < 1) return false;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  std::string png = scale == 1 ? EncodePng(width, height, rgb)
                               : EncodePng(width * scale, height * scale, Enlarged(rgb, width, height, scale));
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(out);
}

}  // namespace

bool SaveScreenArea(const std::filesystem::path& file, RECT area, int scale) {
  RECT screen{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  // IntersectRect also writes the clipped area back into `area`, and an area wholly off the screen
  // gives false.
  if (!::IntersectRect(&area, &area, &screen)) return false;
  return WritePng(file, area, CaptureSettled(area), scale);
}

std::filesystem::path SaveScreenshot(const std::string& name) {
  std::filesystem::path path = ShotsFolder() / platform::Utf8ToWide(name + ".png");
  RECT screen{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  // The whole screen is taken at once, without waiting for it to settle; a failed write gives an
  // empty path.
  return WritePng(path, screen, CaptureScreenArea(screen)) ? path : std::filesystem::path();
}

}  // namespace qpad::e2e
