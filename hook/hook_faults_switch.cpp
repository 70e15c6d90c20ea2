/*
 * Named events serve as fault switches. Refusal holds while an event of that name exists, its
 * handle closed at once. Dropping uses an auto-reset event created under its name.
 */
#include "hook/hook_faults.h"

#include "platform/win32/unique_handle.h"

namespace qpad::hook::faults {
namespace {

constexpr wchar_t kDropHookEvent[] = L"Quillpad_TestFault_DropHook";
constexpr wchar_t kRefuseHookEvent[] = L"Quillpad_TestFault_RefuseHook";

}  // namespace

bool HookRefused() {
  return static_cast<bool>(platform::win32::UniqueKernelHandle{::OpenEventW(SYNCHRONIZE, FALSE, kRefuseHookEvent)});
}

HANDLE CreateDropSwitch() { return ::CreateEventW(nullptr, FALSE, FALSE, kDropHookEvent); }

}  // namespace qpad::hook::faults
