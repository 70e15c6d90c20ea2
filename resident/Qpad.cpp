// Qpad: the resident pen and touch aid. Creates its three windows in their
// fixed order (the first one's creation runs the start-up) and runs the
// message loop until the main window has closed. A hidden window owns the
// three: Qpad has no task-bar button.
#include <windows.h>
#include <objbase.h>

#include "platform/file_system.h"
#include "platform/win32/window.h"
#include "resident/UAbout.h"
#include "resident/UMSup.h"
#include "resident/UPopMenu.h"

namespace {

// The owner of Qpad's windows, never shown. Windows gives no task-bar
// button to an owned window (unless it asks with WS_EX_APPWINDOW, which none
// does), and the panel and the menu are tool windows besides; a shell that
// lists every unowned window it has seen shown, as Wine's does, finds none
// either. An unowned about box or panel would get a "Quillpad" button.
class TQpadOwner : public qpad::platform::win32::Window {
 public:
  bool Create() {
    qpad::platform::win32::WindowDescription description;
    description.className = L"TQpadOwner";
    description.style = WS_POPUP;
    description.exStyle = WS_EX_TOOLWINDOW;
    return CreateNativeWindow(description);
  }
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace qpad::resident;

  // Some handlers that the shell's "open" starts use COM on this thread.
  ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);

  const std::filesystem::path programFolder = qpad::platform::ProgramFolder();
  // Declared first, so destroyed after the windows it owns.
  TQpadOwner owner;
  if (!owner.Create()) return 1;
  TFrm_MSup Frm_MSup(programFolder);
  if (!Frm_MSup.Create(owner.Handle())) return 1;
  TAboutBox AboutBox;
  AboutBox.Create(owner.Handle());
  TFrm_PopMenu Frm_PopMenu(Frm_MSup.Settings(), Frm_MSup.Menus(), programFolder, AboutBox);
  Frm_PopMenu.Create(owner.Handle());
  Frm_MSup.AttachMenuWindow(Frm_PopMenu);

  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
