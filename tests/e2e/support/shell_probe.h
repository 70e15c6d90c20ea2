#pragma once
// Looking at what an installer leaves in the user's profile: values of the
// user's registry, shortcuts and the shell's known folders.

#include <windows.h>
#include <shlobj.h>

#include <filesystem>
#include <optional>
#include <string>

namespace qpad::e2e {

// A text value under HKEY_CURRENT_USER; nullopt when the key or the value
// is missing.
std::optional<std::wstring> UserRegistryText(const std::wstring& key, const std::wstring& value);
bool UserRegistryKeyExists(const std::wstring& key);
// Removes what a run of a test left behind; missing ones are no error.
void DeleteUserRegistryValue(const std::wstring& key, const std::wstring& value);
void DeleteUserRegistryKey(const std::wstring& key);

// The file that a shortcut (.lnk) starts; nullopt when it cannot be read.
std::optional<std::filesystem::path> ShortcutTarget(const std::filesystem::path& shortcut);

// A folder of the shell for the current user, such as FOLDERID_Programs
// (the Start menu's programs) or FOLDERID_LocalAppData.
std::filesystem::path KnownFolder(REFKNOWNFOLDERID folder);

// The same file or folder, whatever the letter case and the separators.
bool SamePath(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace qpad::e2e
