#include "resident/win32/file_version_reader.h"

#include <windows.h>

#include <cstring>

#include "platform/text_codec.h"

namespace qpad::resident::win32 {

uint32_t FileVersionReader::InfoSize() {
  DWORD ignored = 0;
  return ::GetFileVersionInfoSizeW(file_.c_str(), &ignored);
}

bool FileVersionReader::ReadInfo(uint32_t size) {
  info_.assign(size, 0);
  return ::GetFileVersionInfoW(file_.c_str(), 0, size, info_.data()) != FALSE;
}

std::optional<uint32_t> FileVersionReader::FirstTranslation() {
  void* value = nullptr;
  UINT length = 0;
  if (info_.empty() || !::VerQueryValueW(info_.data(), L"\\VarFileInfo\\Translation", &value, &length) ||
      length < sizeof(uint32_t))
    return std::nullopt;
  // Two 16-bit words, the language first: read as one 32-bit value, the
  // language is its low half.
  uint32_t translation = 0;
  std::memcpy(&translation, value, sizeof translation);
  return translation;
}

std::string FileVersionReader::StringValue(const std::string& path) {
  void* value = nullptr;
  UINT length = 0;  // in characters, the terminating zero included
  if (info_.empty() || !::VerQueryValueW(info_.data(), platform::Utf8ToWide(path).c_str(), &value, &length) ||
      length == 0)
    return {};
  std::wstring text(static_cast<const wchar_t*>(value), length);
  text.resize(std::wcslen(text.c_str()));
  return platform::WideToUtf8(text);
}

}  // namespace qpad::resident::win32
