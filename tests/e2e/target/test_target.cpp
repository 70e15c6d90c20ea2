// The end-to-end tests' target program: an ordinary window of another
// program that Qpad acts on. It holds a multi-line edit, a long list box, a
// list view and a canvas with a context menu, and writes every mouse,
// scroll, focus and key event they receive into a log file that the test
// reads. On request it stops answering messages. See README.md.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/e2e/target/test_target.h"

namespace {

using namespace qpad::e2e::target;

// Property names: one holds a subclassed control's replaced window procedure, the other its log
// name.
constexpr wchar_t kOriginalProcedure[] = L"QpadTestTargetProcedure";
constexpr wchar_t kControlName[] = L"QpadTestTargetName";

// Stays invalid when no --log is given, and Log then writes nothing.
HANDLE g_log = INVALID_HANDLE_VALUE;
// Lets the main window pass the focus on and lets the logging procedure recognise the edit's
// double clicks.
HWND g_edit = nullptr;

// Each event becomes one line "control event a b"; e.g. a left press on the list at screen point
// (120, 340) logs "list lbuttondown 120 340".
void Log(const char* control, const char* event, long a, long b) {
  if (g_log == INVALID_HANDLE_VALUE) return;
  char line[128];
  const int length = std::snprintf(line, sizeof line, "%s %s %ld %ld\n", control, event, a, b);
  DWORD written = 0;
  ::WriteFile(g_log, line, static_cast<DWORD>(length), &written, nullptr);
}

// A window without the name property gives null, and LogEvent then logs nothing for it.
const char* NameOf(HWND window) { return static_cast<const char*>(::GetPropW(window, kControlName)); }

// Logs what `window` receives, when it is one of the logged events.
void LogEvent(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const char* name = NameOf(window);
  if (!name) return;
  auto mouse = [&](const char* event) {
    // The coordinates are signed 16-bit halves, so the cast keeps negative values, e.g. for a
    // point left of the control while it holds the capture. They are logged in screen coordinates
    // so a test can compare them with where it clicked.
    POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ::ClientToScreen(window, &p);
    Log(name, event, p.x, p.y);
  };
  switch (message) {
    case WM_LBUTTONDOWN:
      mouse("lbuttondown");
      break;
    case WM_LBUTTONUP:
      mouse("lbuttonup");
      break;
    case WM_LBUTTONDBLCLK:
      mouse("lbuttondblclk");
      break;
    case WM_RBUTTONDOWN:
      mouse("rbuttondown");
      break;
    case WM_RBUTTONUP:
      mouse("rbuttonup");
      break;
    case WM_CONTEXTMENU:
      // WM_CONTEXTMENU already carries screen coordinates, or -1, -1 when the menu comes from the
      // keyboard, so they are logged as they are.
      Log(name, "contextmenu", static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      break;
    case WM_VSCROLL:
      // Only the scroll request code from the low word is logged.
      Log(name, "vscroll", LOWORD(wParam), 0);
      break;
    case WM_HSCROLL:
      Log(name, "hscroll", LOWORD(wParam), 0);
      break;
    case WM_SETFOCUS:
      Log(name, "focus", 0, 0);
      break;
    // The scan code as the key message carries it, 0x100 added for an
    // extended key: what a program that reads scan codes sees.
    case WM_KEYDOWN:
      Log(name, "keydown", static_cast<long>(wParam), static_cast<long>((lParam >> 16) & 0x1FF));
      break;
    case WM_KEYUP:
      Log(name, "keyup", static_cast<long>(wParam), static_cast<long>((lParam >> 16) & 0x1FF));
      break;
    default:
      break;
  }
}

// The controls are the system's own; a subclass notes their events and
// passes everything on unchanged.
LRESULT CALLBACK LoggingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LogEvent(window, message, wParam, lParam);
  // Read before the properties are removed, so WM_NCDESTROY still reaches the control's own
  // procedure.
  auto original = reinterpret_cast<WNDPROC>(::GetPropW(window, kOriginalProcedure));
  // WM_NCDESTROY is the last message a window receives, so this is the last chance to remove the
  // properties.
  if (message == WM_NCDESTROY) {
    ::RemovePropW(window, kOriginalProcedure);
    ::RemovePropW(window, kControlName);
  }
  const LRESULT result = ::CallWindowProcW(original, window, message, wParam, lParam);
  // What a double click selected, read as soon as the edit has handled it:
  // later input (a mouse move while the edit still holds the capture) may
  // change the selection again before anyone else could read it.
  if (message == WM_LBUTTONDBLCLK && window == g_edit) {
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    Log("edit", "selection", static_cast<long>(start), static_cast<long>(end));
  }
  return result;
}

// Stores the name and puts LoggingProcedure in place, keeping the replaced procedure for
// CallWindowProcW. The name pointer is stored, not copied, so it must outlive the control; every
// caller passes a literal.
void Watch(HWND window, const char* name) {
  ::SetPropW(window, kControlName, const_cast<char*>(name));
  auto original = ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LoggingProcedure));
  ::SetPropW(window, kOriginalProcedure, reinterpret_cast<HANDLE>(original));
}

LRESULT CALLBACK CanvasProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LogEvent(window, message, wParam, lParam);
  switch (message) {
    case WM_CONTEXTMENU: {
      HMENU menu = ::CreatePopupMenu();
      // Command ids start at 1 because 0 is what TrackPopupMenu returns when nothing is chosen.
      for (UINT i = 0; i < 3; ++i) ::AppendMenuW(menu, MF_STRING, i + 1, kCanvasMenu[i]);
      // TPM_RETURNCMD returns the chosen id instead of posting WM_COMMAND, so the choice is logged
      // right here.
      const UINT chosen = static_cast<UINT>(
          ::TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_RIGHTBUTTON,
                           static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)), 0, window, nullptr));
      ::DestroyMenu(menu);
      // The id minus one is the index into kCanvasMenu; e.g. choosing the second entry logs
      // "canvas command 1 0".
      if (chosen != 0) Log("canvas", "command", static_cast<long>(chosen - 1), 0);
      return 0;
    }
    // The canvas class has no background brush, so painting fills the client area itself.
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = ::BeginPaint(window, &paint);
      RECT area;
      ::GetClientRect(window, &area);
      ::FillRect(dc, &area, ::GetSysColorBrush(COLOR_WINDOW));
      ::SetBkMode(dc, TRANSPARENT);
      ::DrawTextW(dc, L"Canvas: right click for a menu", -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      ::EndPaint(window, &paint);
      return 0;
    }
    default:
      return ::DefWindowProcW(window, message, wParam, lParam);
  }
}

// Subclassed controls are system classes whose procedure is replaced; a control with its own
// procedure calls LogEvent itself and needs only the name.
enum class Events { Subclassed, OwnProcedure };

// Controls start at zero size, and Layout places them on WM_SIZE. The id goes in as the child's
// menu handle, which is what GetDlgItem looks up.
HWND MakeControl(HWND parent, const wchar_t* className, DWORD style, int id, const char* name, Events events) {
  HWND control =
      ::CreateWindowExW(WS_EX_CLIENTEDGE, className, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleW(nullptr), nullptr);
  ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  if (events == Events::Subclassed) Watch(control, name);
  else ::SetPropW(control, kControlName, const_cast<char*>(name));
  return control;
}

void FillControls(HWND main) {
  std::wstring text;
  // Each byte becomes one wide character before the text is set.
  for (const char* c = kEditText; *c; ++c) text += static_cast<wchar_t>(*c);
  ::SetWindowTextW(::GetDlgItem(main, kEditId), text.c_str());

  HWND list = ::GetDlgItem(main, kListBoxId);
  HWND view = ::GetDlgItem(main, kListViewId);
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.cx = 200;
  column.pszText = const_cast<wchar_t*>(L"Item");
  ::SendMessageW(view, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
  for (int i = 1; i <= kListLines; ++i) {
    std::wstring line = L"Line " + std::to_wstring(i);
    ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = i - 1;
    item.pszText = line.data();
    ::SendMessageW(view, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
  }
}

void Layout(HWND main) {
  RECT area;
  ::GetClientRect(main, &area);
  const int gap = 8;
  // Four equal cells with a gap of 8 around and between them; a client area 800 wide gives cells
  // (800 - 24) / 2 = 388 wide, at x 8 and 404.
  const int halfWidth = (area.right - 3 * gap) / 2;
  const int halfHeight = (area.bottom - 3 * gap) / 2;
  const int ids[] = {kEditId, kListBoxId, kListViewId, kCanvasId};
  for (int i = 0; i < 4; ++i) {
    // Index i fills row i / 2 and column i % 2: edit top left, list top right, list view bottom
    // left, canvas bottom right.
    const int x = gap + (i % 2) * (halfWidth + gap);
    const int y = gap + (i / 2) * (halfHeight + gap);
    ::MoveWindow(::GetDlgItem(main, ids[i]), x, y, halfWidth, halfHeight, TRUE);
  }
}

LRESULT CALLBACK MainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LogEvent(window, message, wParam, lParam);
  switch (message) {
    case WM_CREATE:
      // ES_NOHIDESEL keeps the edit's selection shown while another window has the focus, so a
      // test can see it.
      g_edit = MakeControl(window, L"EDIT", ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | ES_NOHIDESEL, kEditId, "edit",
                           Events::Subclassed);
      MakeControl(window, L"LISTBOX", WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY, kListBoxId, "list",
                  Events::Subclassed);
      MakeControl(window, WC_LISTVIEWW, LVS_REPORT | LVS_SHOWSELALWAYS, kListViewId, "listview", Events::Subclassed);
      MakeControl(window, kCanvasClass, 0, kCanvasId, "canvas", Events::OwnProcedure);
      FillControls(window);
      return 0;
    case WM_SIZE:
      Layout(window);
      return 0;
    case WM_SETFOCUS:
      // As editors do: the keyboard goes on to the text, so that a paste or
      // a key sent to this window lands there.
      ::SetFocus(g_edit);
      return 0;
    case kHangMessage:
      // The thread that owns every window of the program never returns from here, so none of them
      // handles messages again; the process lasts until it is ended from outside.
      for (;;) ::Sleep(1000);
    case WM_DESTROY:
      ::PostQuitMessage(0);
      return 0;
    default:
      return ::DefWindowProcW(window, message, wParam, lParam);
  }
}

struct Options {
  std::wstring log;
  std::wstring title = kDefaultTitle;
  bool hasBounds = false;
  RECT bounds{};
};

// Reads --log path, --title text and --bounds x y width height. An option lacking its values, or
// an unknown argument, is passed over and parsing goes on with the next argument.
Options ReadOptions() {
  Options options;
  int count = 0;
  wchar_t** args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  for (int i = 1; i < count; ++i) {
    const std::wstring arg = args[i];
    if (arg == L"--log" && i + 1 < count) {
      options.log = args[++i];
    } else if (arg == L"--title" && i + 1 < count) {
      options.title = args[++i];
    } else if (arg == L"--bounds" && i + 4 < count) {
      const int x = _wtoi(args[i + 1]), y = _wtoi(args[i + 2]), w = _wtoi(args[i + 3]), h = _wtoi(args[i + 4]);
      // Width and height become right and bottom: "--bounds 10 20 640 480" gives left 10, top 20,
      // right 650, bottom 500.
      options.bounds = {x, y, x + w, y + h};
      options.hasBounds = true;
      i += 4;
    }
  }
  ::LocalFree(args);
  // Without --bounds the window fills the work area, the screen without the taskbar.
  if (!options.hasBounds) ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &options.bounds, 0);
  return options;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  // The list-view class must be registered before WM_CREATE makes the list view.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
  ::InitCommonControlsEx(&controls);
  const Options options = ReadOptions();
  if (!options.log.empty()) {
    // FILE_APPEND_DATA sends every write to the end, and OPEN_ALWAYS keeps earlier lines. The
    // sharing flags let the test read or delete the file while the target runs.
    g_log = ::CreateFileW(options.log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  }

  WNDCLASSEXW canvas{};
  canvas.cbSize = sizeof canvas;
  // CS_DBLCLKS lets the canvas receive WM_LBUTTONDBLCLK; the main class clears it again.
  canvas.style = CS_DBLCLKS;
  canvas.lpfnWndProc = CanvasProcedure;
  canvas.hInstance = instance;
  canvas.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  canvas.lpszClassName = kCanvasClass;
  // The main class takes the canvas's instance and cursor and changes only style, procedure,
  // background and name.
  WNDCLASSEXW main = canvas;
  main.style = 0;
  main.lpfnWndProc = MainProcedure;
  main.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
  main.lpszClassName = kMainClass;
  // The canvas class must exist before the main window is created, since the main window's
  // WM_CREATE makes a canvas.
  if (!::RegisterClassExW(&canvas) || !::RegisterClassExW(&main)) return 1;

  const RECT& b = options.bounds;
  HWND window = ::CreateWindowExW(0, kMainClass, options.title.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, b.left,
                                  b.top, b.right - b.left, b.bottom - b.top, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  ::ShowWindow(window, SW_SHOWNORMAL);
  ::SetForegroundWindow(window);

  MSG message;
  // GetMessageW gives 0 after the WM_QUIT posted on WM_DESTROY and -1 on failure, and either one
  // ends the loop.
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  if (g_log != INVALID_HANDLE_VALUE) ::CloseHandle(g_log);
  return 0;
}
