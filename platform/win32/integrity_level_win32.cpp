#include "platform/win32/integrity_level.h"

#include <vector>

#include "platform/win32/unique_handle.h"

namespace qpad::platform::win32 {
namespace {

std::optional<int32_t> LevelOfToken(HANDLE token) {
  DWORD size = 0;
  ::GetTokenInformation(token, ::TokenIntegrityLevel, nullptr, 0, &size);
  if (size < sizeof(TOKEN_MANDATORY_LABEL)) return std::nullopt;
  std::vector<BYTE> buffer(size);
  if (!::GetTokenInformation(token, ::TokenIntegrityLevel, buffer.data(), size, &size)) return std::nullopt;
  PSID sid = reinterpret_cast<const TOKEN_MANDATORY_LABEL*>(buffer.data())->Label.Sid;
  if (!sid || !::IsValidSid(sid)) return std::nullopt;
  const UCHAR count = *::GetSidSubAuthorityCount(sid);
  if (count == 0) return std::nullopt;
  return static_cast<int32_t>(*::GetSidSubAuthority(sid, count - 1));
}

std::optional<int32_t> ProcessIntegrityLevel(HANDLE process) {
  HANDLE token = nullptr;
  if (!::OpenProcessToken(process, TOKEN_QUERY, &token)) return std::nullopt;
  UniqueKernelHandle owned(token);
  return LevelOfToken(owned.Get());
}

}  // namespace

std::optional<int32_t> OwnIntegrityLevel() { return ProcessIntegrityLevel(::GetCurrentProcess()); }

std::optional<int32_t> IntegrityLevelOfWindow(HWND window) {
  DWORD processId = 0;
  if (!window || !::GetWindowThreadProcessId(window, &processId) || processId == 0) return std::nullopt;
  if (processId == ::GetCurrentProcessId()) return OwnIntegrityLevel();
  // The limited right is granted for a process of a higher level of the same
  // account, and it is enough to open its token for reading.
  UniqueKernelHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
  if (!process) return std::nullopt;
  return ProcessIntegrityLevel(process.Get());
}

}  // namespace qpad::platform::win32
