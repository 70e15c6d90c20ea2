// Qpad: the resident pen and touch aid. Creates its three windows in their
// fixed order (the first one's creation runs the start-up) and runs the
// message loop until the main window has closed.
#include <windows.h>
#include <objbase.h>

#include "platform/file_system.h"
#include "resident/UAbout.h"
#include "resident/UMSup.h"
#include "resident/UPopMenu.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace qpad::resident;

  // Some handlers that the shell's "open" starts use COM on this thread.
  ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);

  const std::filesystem::path programFolder = qpad::platform::ProgramFolder();
  TFrm_MSup Frm_MSup(programFolder);
  if (!Frm_MSup.Create()) return 1;
  TAboutBox AboutBox;
  AboutBox.Create();
  TFrm_PopMenu Frm_PopMenu(Frm_MSup.Settings(), Frm_MSup.Menus(), programFolder, AboutBox);
  Frm_PopMenu.Create();
  Frm_MSup.AttachMenuWindow(Frm_PopMenu);

  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
