/*
 * Reads and removes values under HKEY_CURRENT_USER, resolves shortcut files through the shell's
 * link object, asks for known folders and compares paths. Each function opens and closes what it
 * uses itself, so they can be called in any order. ComRef releases the shortcut's COM interfaces
 * before COM is left again.
 */
#include "tests/e2e/support/shell_probe.h"

#include <objbase.h>
#include <shobjidl.h>

#include <vector>

namespace qpad::e2e {
namespace {

// One COM object, released at the end of its scope.
template <typename Interface>
struct ComRef {
  Interface* p = nullptr;
  ~ComRef() {
    if (p) p->Release();
  }
};

}  // namespace

std::optional<std::wstring> UserRegistryText(const std::wstring& key, const std::wstring& value) {
  DWORD bytes = 0;
  if (::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), value.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &bytes) !=
      ERROR_SUCCESS)
    return std::nullopt;
  // The buffer holds one more character than the size reported, for a terminating null; the text
  // ends at its first null.
  std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1, L'\0');
  if (::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), value.c_str(), RRF_RT_REG_SZ, nullptr, text.data(), &bytes) !=
      ERROR_SUCCESS)
    return std::nullopt;
  return std::wstring(text.data());
}

bool UserRegistryKeyExists(const std::wstring& key) {
  HKEY opened = nullptr;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
  ::RegCloseKey(opened);
  return true;
}

void DeleteUserRegistryValue(const std::wstring& key, const std::wstring& value) {
  ::RegDeleteKeyValueW(HKEY_CURRENT_USER, key.c_str(), value.c_str());
}

void DeleteUserRegistryKey(const std::wstring& key) { ::RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str()); }

std::optional<std::filesystem::path> ShortcutTarget(const std::filesystem::path& shortcut) {
  // Only a successful CoInitializeEx is undone at the end. If the thread already uses another
  // model, the call fails and COM is left as it was.
  const bool initialised = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  std::optional<std::filesystem::path> target;
  {
    // The inner scope releases both interfaces before CoUninitialize runs.
    ComRef<IShellLinkW> link;
    ComRef<IPersistFile> file;
    wchar_t path[MAX_PATH * 4] = {};
    if (SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                     reinterpret_cast<void**>(&link.p))) &&
        SUCCEEDED(link.p->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.p))) &&
        SUCCEEDED(file.p->Load(shortcut.c_str(), STGM_READ)) &&
        SUCCEEDED(link.p->GetPath(path, static_cast<int>(std::size(path)), nullptr, SLGP_RAWPATH)) && path[0])
      target = std::filesystem::path(path);
  }
  if (initialised) ::CoUninitialize();
  return target;
}

std::filesystem::path KnownFolder(REFKNOWNFOLDERID folder) {
  PWSTR path = nullptr;
  std::filesystem::path result;
  if (SUCCEEDED(::SHGetKnownFolderPath(folder, 0, nullptr, &path))) result = path;
  ::CoTaskMemFree(path);
  return result;
}

bool SamePath(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::wstring left = a.lexically_normal().wstring();
  // For example, "C:\Tools\" and "c:\tools" compare equal once they are normalised, trailing
  // separators are dropped and case is ignored.
  std::wstring right = b.lexically_normal().wstring();
  while (!left.empty() && (left.back() == L'\\' || left.back() == L'/')) left.pop_back();
  while (!right.empty() && (right.back() == L'\\' || right.back() == L'/')) right.pop_back();
  return ::CompareStringOrdinal(left.c_str(), -1, right.c_str(), -1, TRUE) == CSTR_EQUAL;
}

}  // namespace qpad::e2e
