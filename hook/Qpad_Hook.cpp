// Qpad_Hook.dll: reports every left-button press and release on the desktop
// to Qpad's window as the registered message with code 1 or 2, and the kind
// of pointer that made it (mouse, pen, touch) in the long parameter.
//
// Qpad's own thread blocks for long stretches (synthesized input with fixed
// waits, modal windows), and the pointer would wait with it; so the hook
// runs on a thread of this library (MouseHookThread), and the callback only
// posts the code and passes the event on. A second thread of the library
// watches the hook; the hook's thread installs it again when the system
// has removed it, and counts that in HookReserved.
//
// Beside it, DigitizerSource reads pen and touch taps from the digitizers
// themselves, for programs that keep the mouse input the system would make
// of them; while a digitizer of a kind reports, the hook leaves the signed
// events of that kind to it, so that a tap is posted once.

#define QPAD_HOOK_BUILD
#include "hook/qpad_hook.h"

#include <atomic>

#include "hook/digitizer_source.h"
#include "hook/mouse_hook_thread.h"
#include "platform/win32/hook_shared_block.h"
#include "protocol/hook_protocol.h"

namespace {

using qpad::platform::win32::HookSharedBlock;

HINSTANCE g_module = nullptr;

// Where the callback posts; read on the hook thread, written before it
// starts and after it has ended.
std::atomic<HWND> g_window{nullptr};
std::atomic<UINT> g_message{0};

qpad::hook::DigitizerSource g_digitizers;

void Post(qpad::hook::HookCode code, int64_t param) {
  ::PostMessageW(g_window.load(std::memory_order_relaxed), g_message.load(std::memory_order_relaxed), code,
                 static_cast<LPARAM>(param));
}

void PostCode(qpad::hook::HookCode code, LPARAM data) {
  // The kind goes with the code; Qpad decides what it means.
  const auto* event = reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
  const qpad::hook::PointerKind kind = qpad::hook::PointerKindOf(event->dwExtraInfo);
  if (!g_digitizers.PostsHookEvent(kind)) return;
  Post(code, static_cast<int64_t>(kind));
}

LRESULT CALLBACK LowLevelMouseProc(int code, WPARAM event, LPARAM data) {
  if (code == HC_ACTION) {
    if (event == WM_LBUTTONDOWN) PostCode(qpad::hook::kCodePress, data);
    else if (event == WM_LBUTTONUP) PostCode(qpad::hook::kCodeRelease, data);
  }
  return ::CallNextHookEx(nullptr, code, event, data);
}

HookSharedBlock g_block;
qpad::hook::MouseHookThread g_thread;

// On the hook's thread; the block stays open while the thread runs.
void NoteReinstall(int32_t reinstalls) { g_block.SetReserved(reinstalls); }

}  // namespace

QPAD_HOOK_API BOOL WINAPI StartHook_Mouse(HWND window) {
  if (g_thread.Running()) return TRUE;
  // The message number is only known through the block that Qpad has set up.
  if (!g_block.OpenExisting()) return FALSE;
  g_window = window;
  g_message = g_block.Message();
  g_block.SetWindow(window);
  g_block.SetReserved(0);
  if (!g_thread.StartWatched(LowLevelMouseProc, g_module, NoteReinstall)) {
    g_block.SetWindow(nullptr);
    g_block.Close();
    return FALSE;
  }
  // Without a digitizer, or refused by the system, the hook hears alone.
  g_digitizers.Start(g_module, Post);
  return TRUE;
}

QPAD_HOOK_API void WINAPI EndHook_Mouse() {
  if (!g_thread.Running()) return;
  g_digitizers.Stop();
  g_thread.Stop();
  g_window = nullptr;
  g_block.SetWindow(nullptr);
  g_block.Close();
}

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) {
    g_module = module;
    ::DisableThreadLibraryCalls(module);
  }
  return TRUE;
}
