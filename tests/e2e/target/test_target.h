#pragma once
// What the end-to-end tests and the test target program (test_target.cpp)
// agree on: the window classes, the controls, the command line, the event
// log and the messages that change the target's behaviour. README.md beside
// this file describes the program.

#include <windows.h>

namespace qpad::e2e::target {

// The program, in the bench's tests-bin folder.
inline constexpr wchar_t kProgramName[] = L"qpad_test_target.exe";

// Command line:
//   --log FILE           append every event to FILE (UTF-8 lines, see below)
//   --bounds X Y W H     the main window's outer rectangle (default: the
//                        desktop's work area)
//   --title TEXT         the main window's caption (default kDefaultTitle)
inline constexpr wchar_t kDefaultTitle[] = L"Quillpad test target";

inline constexpr wchar_t kMainClass[] = L"QpadTestTarget";
inline constexpr wchar_t kCanvasClass[] = L"QpadTestCanvas";

// Child controls, found with GetDlgItem(main window, id). The main window's
// client area is split in four quarters, in this order: top left, top
// right, bottom left, bottom right.
enum ControlId : int {
  kEditId = 101,      // multi-line edit "edit" holding kEditText; it takes the focus
  kListBoxId = 102,   // list box "list" of kListLines lines "Line 1" ...
  kListViewId = 103,  // list view "listview" (SysListView32, report view) of kListLines items
  kCanvasId = 104,    // plain window "canvas": a context menu (kCanvasMenu) on right click
};
inline constexpr int kListLines = 300;
inline constexpr char kEditText[] =
    "alpha bravo charlie delta echo foxtrot\r\n"
    "golf hotel india juliett kilo lima\r\n"
    "mike november oscar papa quebec romeo\r\n";
// The canvas menu's items, as they are shown.
inline constexpr wchar_t kCanvasMenu[][8] = {L"First", L"Second", L"Third"};

// Messages the tests post to the main window.
enum TargetMessage : UINT {
  // The target stops answering: its thread never takes a message again
  // (until the test ends the process).
  kHangMessage = WM_APP + 1,
};

// The event log: one line per event, "<control> <event> <a> <b>", where
// control is main, edit, list, listview or canvas. Events:
//   lbuttondown lbuttonup lbuttondblclk rbuttondown rbuttonup
//                    a, b: the pointer on the screen
//   contextmenu      a, b: the place on the screen the menu was asked for
//   vscroll hscroll  a: the scroll code (SB_LINEUP ...), b: 0
//   focus            a, b: 0 (the control got the keyboard focus)
//   command          a: the chosen canvas menu item (0 based), b: 0

}  // namespace qpad::e2e::target
