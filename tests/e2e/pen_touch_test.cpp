// Pen and touch first: with PenTouchOnly, only taps that Windows made from
// a pen or a touch bring the panel, while the panel's buttons and the menu
// work with any pointer; the editor's check box writes and reads the key.
// The taps are sent with SendInput carrying the signature that Windows puts
// into dwExtraInfo, which reaches the hook unchanged under Wine.
//
// And the hook is watched: one removed behind Qpad's back (the test build's
// fault switch) is installed again once the pointer is used, and one that
// cannot be installed at start is a start-up error.
#include <vector>

#include "platform/win32/unique_handle.h"
#include "resident/lifecycle/resident_lifecycle.h"
#include "tests/e2e/editor_e2e_test.h"
#include "tests/e2e/panel_e2e_test.h"
#include "tests/e2e/support/bench_paths.h"

namespace qpad::e2e {
namespace {

using platform::win32::UniqueKernelHandle;
using resident::menu::kSpeedButtonEndId;
using target::kCanvasId;
using target::kEditId;
using target::kListBoxId;
using PenTouchEditor = EditorE2eTest;
using HookWatch = PanelE2eTest;

// The fault switches of the test build's hook library.
constexpr wchar_t kDropHookEvent[] = L"Quillpad_TestFault_DropHook";
constexpr wchar_t kRefuseHookEvent[] = L"Quillpad_TestFault_RefuseHook";

struct Kind {
  const char* name;
  ULONG_PTR extraInfo;
  LPARAM posted;  // the kind that the hook posts with the code
};
constexpr Kind kMouse{"mouse", 0, 0};
constexpr Kind kPen{"pen", kPenExtraInfo, 1};
constexpr Kind kTouch{"touch", kTouchExtraInfo, 2};

// The hook's press and release codes as Qpad took them: code and kind.
std::vector<std::pair<WPARAM, LPARAM>> HookCodes(const MessageSpy& spy) {
  std::vector<std::pair<WPARAM, LPARAM>> codes;
  for (const SeenMessage& m : spy.Seen())
    if (m.message == RegisteredHookMessage()) codes.emplace_back(m.wParam, m.lParam);
  return codes;
}

void UsePenTouchOnly(const TestFolder& folder, const char* value) {
  folder.Write("Qpad.ini", WithIniValue(folder.Read("Qpad.ini"), "SYSTEM", "PenTouchOnly", value));
}

// Moves the pointer well away from the panel, which hides at the next tick.
bool PointerAwayHidesPanel(HWND panel, PointerDriver& pointer, POINT from) {
  pointer.Move({from.x > 500 ? from.x - 300 : from.x + 300, from.y});
  return WaitUntil([&] { return !IsVisible(panel); });
}

class PenTouch : public PanelE2eTest {
 protected:
  // A pen tap at `at` brings the panel, then the mouse taps `button` on it;
  // `guards`: the release guard's ticks before that tap. False when the pen
  // brought no panel.
  bool MouseTapOnPenPanel(POINT at, PanelButton button, size_t& guards) {
    pointer.Carry(kPen.extraInfo);
    if (!TapAndWaitForPanel(at)) return false;
    guards = Ticks(PanelTimer::Guard);
    pointer.Carry(kMouse.extraInfo);
    pointer.Tap(ButtonCentre(button));
    return true;
  }
};

TEST_F(PenTouch, WithTheKeyOnAMouseClickBringsNoPanelWhilePenAndTouchTapsDo) {
  UsePenTouchOnly(Folder(), "1");
  StartOverTarget();
  const POINT canvas = Target().ControlCentre(kCanvasId);
  const POINT list = Target().ControlCentre(kListBoxId);

  pointer.Tap(canvas);
  ASSERT_TRUE(WaitUntil([&] { return HookCodes(spy).size() == 2; })) << "the click did not reach Qpad";
  EXPECT_TRUE(HoldsFor([&] { return !PanelVisible(); }, kShowDelay + kLateTicks)) << "a mouse click brought the panel";

  pointer.Carry(kPen.extraInfo);
  ASSERT_TRUE(TapAndWaitForPanel(canvas)) << "a pen tap brought no panel";
  Screenshot("pen-tap");
  ASSERT_TRUE(PointerAwayHidesPanel(Panel(), pointer, canvas));

  pointer.Carry(kTouch.extraInfo);
  ASSERT_TRUE(TapAndWaitForPanel(list)) << "a touch tap brought no panel";

  const std::vector<std::pair<WPARAM, LPARAM>> expected = {{1, kMouse.posted}, {2, kMouse.posted}, {1, kPen.posted},
                                                           {2, kPen.posted},   {1, kTouch.posted}, {2, kTouch.posted}};
  EXPECT_EQ(HookCodes(spy), expected) << "the hook's codes with the kind in the long parameter";
}

TEST_F(PenTouch, WithTheKeyAbsentEveryKindBringsThePanel) {
  ASSERT_EQ(SettingsValue("SYSTEM", "PenTouchOnly"), "(missing)");
  StartOverTarget();
  const POINT places[] = {Target().ControlCentre(kCanvasId), Target().ControlCentre(kListBoxId),
                          Target().ControlCentre(kCanvasId)};
  const Kind kinds[] = {kMouse, kPen, kTouch};
  for (int i = 0; i < 3; ++i) {
    pointer.Carry(kinds[i].extraInfo);
    ASSERT_TRUE(TapAndWaitForPanel(places[i])) << "a " << kinds[i].name << " tap brought no panel";
    ASSERT_TRUE(PointerAwayHidesPanel(Panel(), pointer, places[i]));
  }
}

TEST_F(PenTouch, WithTheKeyOnTheMouseWorksRWAndMOfAPanelThePenBrought) {
  UsePenTouchOnly(Folder(), "1");
  StartOverTarget();

  // R: the context menu at the pen's tap.
  const POINT canvas = Target().ControlCentre(kCanvasId);
  size_t guards = 0;
  ASSERT_TRUE(MouseTapOnPenPanel(canvas, PanelButton::R, guards));
  HWND contextMenu = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    return (contextMenu = FindVisibleProcessWindow(Target().Process().Id(), L"#32768")) != nullptr;
  })) << "R tapped with the mouse opened no context menu";
  EXPECT_EQ(Target().EventsOf("canvas", "rbuttonup"),
            (std::vector<TargetEvent>{{"canvas", "rbuttonup", canvas.x, canvas.y}}));
  // The mouse click that closes it is the release a right click leaves to
  // be skipped; after its guard, the pen brings the panel again.
  ASSERT_TRUE(WaitForTicks(PanelTimer::Guard, guards, 1));
  const size_t skipGuards = Ticks(PanelTimer::Guard);
  pointer.Tap({canvas.x - 150, canvas.y - 100});
  EXPECT_TRUE(WaitUntil([&] { return !IsVisible(contextMenu); }));
  ASSERT_TRUE(WaitForTicks(PanelTimer::Guard, skipGuards, 1)) << "the mouse release skipped nothing";

  // W: a double click at the pen's tap.
  const POINT edit = Target().ControlCentre(kEditId);
  size_t wGuards = 0;
  ASSERT_TRUE(MouseTapOnPenPanel(edit, PanelButton::W, wGuards));
  EXPECT_TRUE(WaitUntil([&] { return !Target().EventsOf("edit", "lbuttondblclk").empty(); }))
      << "W tapped with the mouse made no double click";
  EXPECT_EQ(Target().EventsOf("edit", "lbuttondblclk"),
            (std::vector<TargetEvent>{{"edit", "lbuttondblclk", edit.x, edit.y}}));
  ASSERT_TRUE(WaitUntil([&] { return !PanelVisible(); }));
  // W guards the releases of its clicks; a tap counts again after that.
  ASSERT_TRUE(WaitForTicks(PanelTimer::Guard, wGuards, 1));

  // M: the menu, and its end button, with the mouse.
  size_t mGuards = 0;
  ASSERT_TRUE(MouseTapOnPenPanel(canvas, PanelButton::M, mGuards));
  HWND menu = MenuWindowOf(Qpad());
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(menu); }) && WaitUntilMenuDrawn(menu))
      << "M tapped with the mouse opened no menu";
  Screenshot("menu-by-mouse");
  TapChild(menu, kSpeedButtonEndId);
  EXPECT_TRUE(WaitUntilMenuClosed(menu));
}

TEST_F(PenTouchEditor, TheCheckBoxShowsAndWritesTheKey) {
  UsePenTouchOnly(Folder(), "1");
  ChildProcess& editor = StartEditor();
  HWND box = Main(ids::CheckBox_PenTouchOnly);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(WindowText(box), "ペンとタッチだけに反応する");
  EXPECT_EQ(::SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
  TapMain(ids::SBtn_Kakutyou);
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(box); }));
  PaintedScreenshot("timing-page");
  Tap(box);
  ASSERT_TRUE(WaitUntil([&] { return ::SendMessageW(box, BM_GETCHECK, 0, 0) == BST_UNCHECKED; }));
  EndEditor(editor);
  EXPECT_EQ(SettingsValue("SYSTEM", "PenTouchOnly"), "0");

  ChildProcess& again = StartEditor();
  box = Main(ids::CheckBox_PenTouchOnly);
  EXPECT_EQ(::SendMessageW(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  TapMain(ids::SBtn_Kakutyou);
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(box); }));
  Tap(box);
  ASSERT_TRUE(WaitUntil([&] { return ::SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
  EndEditor(again);
  EXPECT_EQ(SettingsValue("SYSTEM", "PenTouchOnly"), "1");
}

// The test build's hook library in place of the shipped one.
// (std::filesystem::copy_file of MinGW's library refuses to overwrite.)
void UseFaultSwitchHook(const TestFolder& folder) {
  ASSERT_TRUE(::CopyFileW(FaultSwitchHookLibrary().c_str(), folder.PathOf("Qpad_Hook.dll").c_str(), FALSE));
}

TEST_F(HookWatch, AHookRemovedBehindQpadsBackIsInstalledAgainOnceThePointerIsUsed) {
  ASSERT_NO_FATAL_FAILURE(UseFaultSwitchHook(Folder()));
  StartOverTarget();
  const POINT canvas = Target().ControlCentre(kCanvasId);
  const POINT list = Target().ControlCentre(kListBoxId);
  ASSERT_TRUE(TapAndWaitForPanel(canvas)) << "the hook did not work from the start";
  ASSERT_TRUE(PointerAwayHidesPanel(Panel(), pointer, canvas));
  EXPECT_EQ(ReadHookLink().reinstalls, 0);

  UniqueKernelHandle drop(::OpenEventW(EVENT_MODIFY_STATE, FALSE, kDropHookEvent));
  ASSERT_TRUE(drop) << "the test build's hook library is not in place";
  const size_t codes = HookCodes(spy).size();
  ASSERT_TRUE(::SetEvent(drop.Get()));

  // The first tap finds the hook gone: no code reaches Qpad, but the
  // witness sees the buttons and the hook is installed again.
  pointer.Tap(list);
  EXPECT_TRUE(WaitUntil([] { return ReadHookLink().reinstalls == 1; })) << "the lost hook was not noticed";
  EXPECT_EQ(HookCodes(spy).size(), codes) << "the fault switch did not remove the hook";
  // The next tap brings the panel again.
  ASSERT_TRUE(TapAndWaitForPanel(canvas)) << "no panel after the hook came back";
  EXPECT_EQ(ReadHookLink().reinstalls, 1) << "a working hook was installed again";
}

TEST_F(HookWatch, AHookThatCannotBeInstalledAtStartIsAStartUpError) {
  ASSERT_NO_FATAL_FAILURE(UseFaultSwitchHook(Folder()));
  UniqueKernelHandle refuse(::CreateEventW(nullptr, TRUE, FALSE, kRefuseHookEvent));
  ASSERT_TRUE(refuse);
  const FolderSnapshot before = Folder().Snapshot();
  ChildProcess& qpad = StartQpad();
  const MessageBoxSeen seen = AnswerMessageBox(qpad);
  EXPECT_TRUE(seen.shown) << "a Qpad that hears no tap started as if it did";
  EXPECT_EQ(seen.caption, "Quillpad");
  EXPECT_EQ(seen.text, resident::lifecycle::kStartUpErrorMessage);
  EXPECT_TRUE(qpad.WaitForExit()) << "Qpad did not end after its start-up error";
  EXPECT_EQ(qpad.ExitCode(), 1u);
  EXPECT_FALSE(ReadHookLink().present) << "the shared block was left behind";
  const FolderSnapshot after = Folder().Snapshot();
  EXPECT_TRUE(after == before) << before.DifferencesTo(after);
}

}  // namespace
}  // namespace qpad::e2e
