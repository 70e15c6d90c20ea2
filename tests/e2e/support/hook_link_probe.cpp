/*
 * Reads the named shared block as another process sees it, copying its window, message number and
 * reserved count into a HookLink. PostHookCode reads the link afresh and posts a code to the
 * window named there.
 */
#include "tests/e2e/support/hook_link_probe.h"

#include "platform/win32/hook_shared_block.h"
#include "protocol/hook_protocol.h"

namespace qpad::e2e {

HookLink ReadHookLink() {
  platform::win32::HookSharedBlock block;
  HookLink link;
  // With no block, the HookLink keeps its defaults: not present, no window, message 0.
  if (!block.OpenExisting()) return link;
  link.present = true;
  link.window = block.Window();
  link.message = block.Message();
  link.reinstalls = block.Reserved();
  return link;
}

UINT RegisteredHookMessage() { return ::RegisterWindowMessageW(hook::kMessageName); }

bool PostHookCode(WPARAM code) {
  HookLink link = ReadHookLink();
  // The post is tried only when the block exists and names a window; lParam is always 0.
  return link.present && link.window && ::PostMessageW(link.window, link.message, code, 0);
}

}  // namespace qpad::e2e
