// A stand-in for a browser window of Edge or Chrome: a top-level window of
// class "Chrome_WidgetWin_1" whose caption is that of an Edge window
// ("<page> - <profile> - Microsoft Edge") and whose tool bar holds an edit
// box with the address as the browsers show it, without "https://". The
// tests copy it under the name of the program it is to stand for
// (msedge.exe, or another program that uses the same window class). It runs
// until it is ended.
#include <windows.h>
#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  ::InitCommonControls();
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = L"Chrome_WidgetWin_1";
  ::RegisterClassW(&windowClass);
  HWND window =
      ::CreateWindowW(L"Chrome_WidgetWin_1", L"Quill テスト - 個人 - Microsoft\u200b Edge",
                      WS_OVERLAPPEDWINDOW | WS_VISIBLE, 560, 60, 440, 240, nullptr, nullptr, instance, nullptr);
  HWND toolBar = ::CreateWindowW(TOOLBARCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | CCS_NORESIZE, 0, 0, 420, 36, window,
                                 nullptr, instance, nullptr);
  ::CreateWindowW(L"EDIT", L"example.test/quill?page=1", WS_CHILD | WS_VISIBLE | WS_BORDER, 40, 7, 340, 22, toolBar,
                  nullptr, instance, nullptr);

  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return 0;
}
