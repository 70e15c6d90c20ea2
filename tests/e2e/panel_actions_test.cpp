// The panel's buttons act on the tapped place of another program: R a right
// click or a right drag, W a double click, M scrolling of the tapped window
// while dragged off the button, or the menu when released on it. The hook's
// release code reaches Qpad before the button's own button-up (or instead
// of it, off the panel); the R drag shows that the button's handler still
// runs first, as the drag's end needs.
#include <chrono>
#include <string>
#include <vector>

#include "tests/e2e/panel_e2e_test.h"

namespace qpad::e2e {
namespace {

using namespace std::chrono_literals;
using target::kCanvasId;
using target::kEditId;
using target::kListBoxId;
using target::kListViewId;
using PanelActions = PanelE2eTest;

bool CursorAt(POINT at) {
  POINT now{};
  return ::GetCursorPos(&now) && now.x == at.x && now.y == at.y;
}

LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  DWORD_PTR result = 0;
  ::SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 5000, &result);
  return static_cast<LRESULT>(result);
}

std::vector<long> ScrollCodes(const TestTarget& target, const std::string& control) {
  std::vector<long> codes;
  for (const TargetEvent& e : target.EventsOf(control, "vscroll")) codes.push_back(e.a);
  return codes;
}

// SB_PAGEUP then SB_LINEUP at every tick, nothing else.
bool PagesAndLinesUp(const std::vector<long>& codes) {
  if (codes.size() < 4 || codes.size() % 2 != 0) return false;
  for (size_t i = 0; i < codes.size(); i += 2) {
    if (codes[i] != SB_PAGEUP || codes[i + 1] != SB_LINEUP) return false;
  }
  return true;
}

TEST_F(PanelActions, RRightClicksAtTheTapAndTheNextReleaseBringsNoPanel) {
  StartOverTarget();
  const POINT tap = Target().ControlCentre(kCanvasId);
  ASSERT_TRUE(TapAndWaitForPanel(tap));
  const size_t guards = Ticks(PanelTimer::Guard);
  pointer.Tap(ButtonCentre(PanelButton::R));

  HWND menu = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    return (menu = FindVisibleProcessWindow(Target().Process().Id(), L"#32768")) != nullptr;
  })) << "the canvas's context menu did not open";
  EXPECT_EQ(Target().EventsOf("canvas", "rbuttondown"),
            (std::vector<TargetEvent>{{"canvas", "rbuttondown", tap.x, tap.y}}));
  EXPECT_EQ(Target().EventsOf("canvas", "rbuttonup"),
            (std::vector<TargetEvent>{{"canvas", "rbuttonup", tap.x, tap.y}}));
  const RECT menuRect = WindowRect(menu);
  EXPECT_EQ(menuRect.left, tap.x);
  EXPECT_EQ(menuRect.top, tap.y);
  EXPECT_TRUE(CursorAt(tap));
  EXPECT_FALSE(PanelVisible());
  Screenshot("context-menu");

  // Once the guard is over, the release that closes the menu schedules nothing.
  ASSERT_TRUE(WaitForTicks(PanelTimer::Guard, guards, 1));
  const size_t skipGuards = Ticks(PanelTimer::Guard);
  pointer.Tap({tap.x - 150, tap.y - 100});
  EXPECT_TRUE(WaitUntil([&] { return !IsVisible(menu); }));
  EXPECT_TRUE(HoldsFor([&] { return !PanelVisible(); }, kShowDelay + kLateTicks)) << "the panel came back at once";
  // and the tap after that is an ordinary one again.
  ASSERT_TRUE(WaitForTicks(PanelTimer::Guard, skipGuards, 1));
  EXPECT_TRUE(TapAndWaitForPanel(Target().ControlCentre(kListBoxId)));
}

TEST_F(PanelActions, RDraggedOffTheButtonDragsWithTheRightButtonFromTheTapToTheDrop) {
  StartOverTarget();
  const POINT tap = Target().ControlCentre(kEditId);
  ASSERT_TRUE(TapAndWaitForPanel(tap));
  const POINT r = ButtonCentre(PanelButton::R);
  const POINT drop{r.x + 120, r.y + 90};

  pointer.Press(r);
  ASSERT_TRUE(WaitForPanelCapture());
  pointer.Move({r.x + 60, r.y + 45});
  pointer.Move(drop);
  // A display tick has to see the pointer away from the button.
  const size_t ticks = Ticks(PanelTimer::Display);
  ASSERT_TRUE(WaitForTicks(PanelTimer::Display, ticks, 2));
  Screenshot("r-held");
  pointer.Release(drop);

  ASSERT_TRUE(WaitUntil([&] { return !Target().EventsOf("edit", "rbuttonup").empty(); }));
  EXPECT_EQ(Target().EventsOf("edit", "rbuttondown"),
            (std::vector<TargetEvent>{{"edit", "rbuttondown", tap.x, tap.y}}));
  EXPECT_EQ(Target().EventsOf("edit", "rbuttonup"), (std::vector<TargetEvent>{{"edit", "rbuttonup", drop.x, drop.y}}));
  EXPECT_TRUE(WaitUntil([&] { return CursorAt(drop); })) << "the cursor is not left at the drop point";
  EXPECT_TRUE(WaitUntil([&] { return !PanelVisible(); }));
}

TEST_F(PanelActions, WDoubleClicksAtTheTapAndSelectsTheWordThere) {
  StartOverTarget();
  HWND edit = Target().Control(kEditId);
  // The middle of "charlie", the third word of the first line.
  const std::string text = target::kEditText;
  const WPARAM first = text.find("charlie");
  const LRESULT at = Send(edit, EM_POSFROMCHAR, first + 3);
  POINT word{static_cast<short>(LOWORD(at)) + 2, static_cast<short>(HIWORD(at)) + 6};
  ::ClientToScreen(edit, &word);

  ASSERT_TRUE(TapAndWaitForPanel(word));
  pointer.Tap(ButtonCentre(PanelButton::W));
  // The tap, then W's two clicks, all at the tapped place. The edit logs
  // its selection while it handles the double click, before the last
  // release has reached it: the wait is for both.
  std::vector<TargetEvent> clicks;
  const auto readClicks = [&] {
    clicks.clear();
    for (const TargetEvent& e : Target().Events()) {
      if (e.control == "edit" && e.event.find("lbutton") == 0) clicks.push_back(e);
    }
    return clicks.size();
  };
  ASSERT_TRUE(WaitUntil([&] { return !Target().EventsOf("edit", "selection").empty(); }));
  WaitUntil([&] { return readClicks() >= 6; });
  EXPECT_EQ(clicks, (std::vector<TargetEvent>{{"edit", "lbuttondown", word.x, word.y},
                                              {"edit", "lbuttonup", word.x, word.y},
                                              {"edit", "lbuttondown", word.x, word.y},
                                              {"edit", "lbuttonup", word.x, word.y},
                                              {"edit", "lbuttondblclk", word.x, word.y},
                                              {"edit", "lbuttonup", word.x, word.y}}));
  // The word as the double click selected it. (Wine's edit may narrow the
  // selection again afterwards: the zero-length move that Wine queues when
  // the first click's capture ends can reach the edit while the double
  // click holds the capture.)
  const TargetEvent selection = Target().EventsOf("edit", "selection").front();
  EXPECT_EQ(selection.a, static_cast<long>(first));
  EXPECT_GE(selection.b, static_cast<long>(first + 7)) << "not the whole word";
  EXPECT_LE(selection.b, static_cast<long>(first + 8)) << "more than the word";
  EXPECT_TRUE(WaitUntil([&] { return !PanelVisible(); }));
  // W's own release brings no panel back.
  EXPECT_TRUE(HoldsFor([&] { return !PanelVisible(); }, kShowDelay + kLateTicks));
  Screenshot("word-selected");
}

TEST_F(PanelActions, MDraggedAboveScrollsByPagesAndLinesAndItsReleaseLeavesThePanel) {
  StartOverTarget();
  HWND list = Target().Control(kListBoxId);
  Send(list, LB_SETTOPINDEX, 200);
  const LRESULT topBefore = Send(list, LB_GETTOPINDEX);
  ASSERT_TRUE(TapAndWaitForPanel(Target().ControlCentre(kListBoxId)));
  const POINT m = ButtonCentre(PanelButton::M);

  pointer.Press(m);
  ASSERT_TRUE(WaitForPanelCapture());
  pointer.Move({m.x, ButtonTopLeft(PanelButton::M).y - 60});
  ASSERT_TRUE(WaitUntil([&] { return ScrollCodes(Target(), "list").size() >= 4; }));
  Screenshot("m-held-scrolling");
  // Back on the button, and let go there: after a scroll it opens nothing.
  pointer.Move(m);
  pointer.Release(m);
  const std::vector<long> codes = ScrollCodes(Target(), "list");
  EXPECT_TRUE(PagesAndLinesUp(codes)) << "scroll codes: " << ::testing::PrintToString(codes);
  EXPECT_LT(Send(list, LB_GETTOPINDEX), topBefore - static_cast<LRESULT>(codes.size()) / 2) << "scrolled by lines only";
  HWND menu = FindProcessWindow(Qpad().Id(), L"TFrm_PopMenu");
  EXPECT_TRUE(HoldsFor([&] { return PanelVisible() && !IsVisible(menu); }, 600ms));
}

TEST_F(PanelActions, MReleasedOnTheButtonOpensTheMenuAtThePanelsCornerPlusTheOffset) {
  StartOverTarget();
  // High enough on the screen for the whole menu to fit below the place.
  ASSERT_TRUE(TapAndWaitForPanel(Target().ControlCentre(kEditId)));
  const RECT panel = WindowRect(Panel());
  Screenshot("panel-over-target");
  const POINT corner = ButtonTopLeft(PanelButton::M);
  const POINT offset{9, 13};
  pointer.Tap({corner.x + offset.x, corner.y + offset.y});

  HWND menu = FindProcessWindow(Qpad().Id(), L"TFrm_PopMenu");
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(menu); }));
  const RECT menuRect = WindowRect(menu);
  EXPECT_EQ(menuRect.left, panel.left + offset.x);
  EXPECT_EQ(menuRect.top, panel.top + offset.y);
  EXPECT_FALSE(PanelVisible());
  Screenshot("menu-open");

  // While the menu is open releases are ignored, and so is the one that
  // opened it; once it has closed the next tap shows the panel again.
  pointer.Tap({200, 500});
  EXPECT_TRUE(HoldsFor([&] { return !PanelVisible(); }, kShowDelay + kLateTicks));
  ::PostMessageW(menu, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsVisible(menu); }));
  EXPECT_TRUE(HoldsFor([&] { return !PanelVisible(); }, kShowDelay + kLateTicks))
      << "M's own release brought the panel back";
  EXPECT_TRUE(TapAndWaitForPanel(Target().ControlCentre(kEditId)));
}

TEST_F(PanelActions, MOverAListViewNeverScrollsAndItsReleaseOpensTheMenu) {
  StartOverTarget();
  ASSERT_TRUE(TapAndWaitForPanel(Target().ControlCentre(kListViewId)));
  const POINT m = ButtonCentre(PanelButton::M);
  pointer.Press(m);
  ASSERT_TRUE(WaitForPanelCapture());
  const POINT above{m.x, ButtonTopLeft(PanelButton::M).y - 60};
  pointer.Move(above);
  // Nothing scrolls, so the next tick finds the pointer off the panel and hides it.
  ASSERT_TRUE(WaitUntil([&] { return !PanelVisible(); }));
  pointer.Release(above);

  HWND menu = FindProcessWindow(Qpad().Id(), L"TFrm_PopMenu");
  EXPECT_TRUE(WaitUntil([&] { return IsVisible(menu); }));
  EXPECT_TRUE(ScrollCodes(Target(), "listview").empty());
}

TEST_F(PanelActions, AHungTargetUnderMDoesNotStopQpad) {
  StartOverTarget({RECT{0, 0, 500, 400}});
  Target().Hang();
  ASSERT_TRUE(TapAndWaitForPanel(Target().ControlCentre(kListBoxId)));
  const POINT m = ButtonCentre(PanelButton::M);
  pointer.Press(m);
  ASSERT_TRUE(WaitForPanelCapture());
  pointer.Move({m.x, ButtonTopLeft(PanelButton::M).y - 60});
  const size_t ticks = Ticks(PanelTimer::Display);
  ASSERT_TRUE(WaitForTicks(PanelTimer::Display, ticks, 4)) << "Qpad stopped at the hung window";
  pointer.Move(m);
  pointer.Release(m);
  pointer.Move({800, 300});
  ASSERT_TRUE(WaitUntil([&] { return !PanelVisible(); }));

  const POINT elsewhere{800, 500};
  ASSERT_TRUE(TapAndWaitForPanel(elsewhere)) << "Qpad no longer reacts to taps";
  EXPECT_EQ(WindowRect(Panel()).right, elsewhere.x);
  EXPECT_TRUE(Target().Process().Alive());
}

TEST_F(PanelActions, AfterAMoveRClicksAtTheNewCornerWhileMScrollsTheTappedWindow) {
  StartOverTarget();
  HWND list = Target().Control(kListBoxId);
  Send(list, LB_SETTOPINDEX, 200);
  ASSERT_TRUE(TapAndWaitForPanel(Target().ControlCentre(kListBoxId)));

  // Put the panel's touching corner (bottom right) on the canvas.
  const POINT corner = Target().ControlCentre(kCanvasId);
  const RECT before = WindowRect(Panel());
  const POINT grab = HandleCentre();
  const POINT to{grab.x + corner.x - before.right, grab.y + corner.y - before.bottom};
  pointer.Press(grab);
  ASSERT_TRUE(WaitForPanelCapture());
  pointer.Move({(grab.x + to.x) / 2, (grab.y + to.y) / 2});
  pointer.Move(to);
  ASSERT_TRUE(WaitUntil([&] { return WindowRect(Panel()).right == corner.x; }));
  pointer.Release(to);
  ASSERT_EQ(WindowRect(Panel()).right, corner.x);
  ASSERT_EQ(WindowRect(Panel()).bottom, corner.y);

  const POINT m = ButtonCentre(PanelButton::M);
  pointer.Press(m);
  ASSERT_TRUE(WaitForPanelCapture());
  pointer.Move({m.x, ButtonTopLeft(PanelButton::M).y - 60});
  ASSERT_TRUE(WaitUntil([&] { return ScrollCodes(Target(), "list").size() >= 2; })) << "the tapped list did not scroll";
  pointer.Move(m);
  pointer.Release(m);
  EXPECT_TRUE(ScrollCodes(Target(), "canvas").empty());

  pointer.Tap(ButtonCentre(PanelButton::R));
  ASSERT_TRUE(WaitUntil([&] { return !Target().EventsOf("canvas", "rbuttondown").empty(); }));
  EXPECT_EQ(Target().EventsOf("canvas", "rbuttondown").front(),
            (TargetEvent{"canvas", "rbuttondown", corner.x, corner.y}));
}

}  // namespace
}  // namespace qpad::e2e
