// A tap that the hook library read from a digitizer reaches Qpad with its
// own point, and the panel comes there, not where the cursor is: in a
// program that handles pointer input itself the cursor need not follow the
// pen. The bench has no digitizer, so the test posts the codes as the hook
// library's digitizer thread does (hook_event_param.h).
#include "hook/hook_event_param.h"
#include "tests/e2e/panel_e2e_test.h"
#include "tests/e2e/support/hook_link_probe.h"

namespace qpad::e2e {
namespace {

using platform::Point;
using resident::panel::PanelTopLeft;
using resident::panel::ShapeForPress;
using target::kCanvasId;
using DigitizerTap = PanelE2eTest;

bool PostDigitizerCode(WPARAM code, POINT at) {
  const HookLink link = ReadHookLink();
  const int64_t param = hook::ParamWithPoint(hook::PointerKind::Pen, {at.x, at.y});
  return link.present && link.window && ::PostMessageW(link.window, link.message, code, static_cast<LPARAM>(param));
}

TEST_F(DigitizerTap, ThePanelComesAtTheTapsOwnPointNotAtTheCursor) {
  StartOverTarget();
  const POINT tap = Target().ControlCentre(kCanvasId);
  // The cursor rests inside where the panel will be (it would hide at once
  // beyond its margin), but away from the tap.
  const POINT cursor{tap.x - 40, tap.y - 50};
  pointer.Move(cursor);
  ASSERT_TRUE(WaitUntil([&] {
    POINT now{};
    return ::GetCursorPos(&now) && now.x == cursor.x && now.y == cursor.y;
  }));

  ASSERT_TRUE(PostDigitizerCode(1, tap));
  ASSERT_TRUE(PostDigitizerCode(2, tap));
  ASSERT_TRUE(WaitForPanelOfTapAt(tap)) << "the digitizer's tap brought no panel";
  Screenshot("digitizer-tap");

  const Point corner = PanelTopLeft(ShapeForPress({tap.x, tap.y}), {tap.x, tap.y});
  const RECT panel = WindowRect(Panel());
  EXPECT_EQ(panel.left, corner.x);
  EXPECT_EQ(panel.top, corner.y);
  const Point atCursor = PanelTopLeft(ShapeForPress({cursor.x, cursor.y}), {cursor.x, cursor.y});
  EXPECT_FALSE(panel.left == atCursor.x && panel.top == atCursor.y) << "placed at the cursor";

  // Its codes as Qpad took them: the kind and the point in the long parameter.
  std::vector<std::pair<WPARAM, hook::HookEvent>> codes;
  for (const SeenMessage& m : spy.Seen())
    if (m.message == RegisteredHookMessage()) codes.emplace_back(m.wParam, hook::HookEventFromParam(m.lParam));
  ASSERT_EQ(codes.size(), 2u);
  for (const auto& [code, event] : codes) {
    EXPECT_EQ(event.kind, hook::PointerKind::Pen);
    ASSERT_TRUE(event.at);
    EXPECT_EQ(*event.at, (Point{tap.x, tap.y}));
  }
}

}  // namespace
}  // namespace qpad::e2e
