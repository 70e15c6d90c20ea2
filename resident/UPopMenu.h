#pragma once
// TFrm_PopMenu: the quick-action menu window, created once at start-up as
// the third window and kept hidden until an opener shows it.
//
// For now an empty pop-up: ShowModal shows it at the requested place and
// returns once it has been closed (a click on it, or WM_CLOSE). The release
// that opened it may arrive after it has appeared; a button-up alone is no
// click.

#include "platform/win32/window.h"
#include "resident/menu_page.h"
#include "resident/menu_window_types.h"

namespace qpad::resident {

class TFrm_PopMenu final : public platform::win32::Window {
 public:
  bool Create();

  // Shows the menu for `request` and runs it modally until it closes; false
  // at once when it is open already.
  bool ShowModal(const MenuRequest& request);
  const MenuResults& Results() const { return results_; }

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  bool open_ = false;
  bool pressed_ = false;
  MenuResults results_;
};

}  // namespace qpad::resident
