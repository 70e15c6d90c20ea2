#pragma once
// A thread of the hook library that runs a message loop: started and waited
// for until it is ready, ended with WM_QUIT and joined.

#include <windows.h>

#include "platform/win32/unique_handle.h"

namespace qpad::hook {

// Starts `run(self)` on a thread and waits until it has set `ready` or
// ended; the thread's handle, empty when it could not start.
inline platform::win32::UniqueKernelHandle StartAndWait(LPTHREAD_START_ROUTINE run, void* self, HANDLE& ready,
                                                        DWORD& threadId) {
  platform::win32::UniqueKernelHandle readyEvent(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!readyEvent) return {};
  ready = readyEvent.Get();
  platform::win32::UniqueKernelHandle thread(::CreateThread(nullptr, 0, run, self, 0, &threadId));
  if (thread) {
    HANDLE waitFor[] = {readyEvent.Get(), thread.Get()};
    ::WaitForMultipleObjects(2, waitFor, FALSE, INFINITE);
  }
  ready = nullptr;
  return thread;
}

// Asks the thread's loop to end and waits until it has.
inline void EndThread(platform::win32::UniqueKernelHandle& thread, DWORD& threadId) {
  if (!thread) return;
  ::PostThreadMessageW(threadId, WM_QUIT, 0, 0);
  ::WaitForSingleObject(thread.Get(), INFINITE);
  thread.Reset();
  threadId = 0;
}

}  // namespace qpad::hook
