#pragma once
// The fault switches of the hook's thread, chosen when a library is linked:
// the shipped library (and the hook's benchmark) links hook_faults_off.cpp,
// whose switches are never on; the test build's twin links
// hook_faults_switch.cpp, whose switches are named events that an
// end-to-end test sets. The hook's code is the same compiled code in both.

#include <windows.h>

namespace qpad::hook::faults {

// True while the hook is to be refused, as the system refuses one.
bool HookRefused();

// An auto-reset event that, once set, removes the hook behind the thread's
// back, as the system removes a hook that answered too late; the caller
// owns it. Null when there is no such switch.
HANDLE CreateDropSwitch();

}  // namespace qpad::hook::faults
