/*
 * Counts release codes held back while a panel button has the capture, and hands them out
 * afterwards.
 */
#include "resident/panel/release_order.h"

#include <utility>

namespace qpad::resident::panel {

bool ReleaseOrder::Hold() {
  if (!captured_) return false;
  ++held_;
  return true;
}

int ReleaseOrder::TakeDue() { return captured_ ? 0 : std::exchange(held_, 0); }

}  // namespace qpad::resident::panel
