#include "resident/menu/action_runner.h"

#include "platform/text_codec.h"
#include "resident/menu/input_integrity.h"
#include "resident/menu/recent_texts.h"
#include "shared/decimal_text.h"
#include "shared/item_record.h"
#include "shared/key_spec.h"

namespace qpad::resident::menu {
namespace {

using platform::InputSequence;

// Another program may hold the clipboard open for a moment (clipboard
// managers, remote-desktop clients): try again for about a second.
constexpr int kClipboardRetries = 20;
constexpr int32_t kClipboardRetryWaitMs = 50;

// The modifiers go down in this order and come up in the same order.
struct ModifierKey {
  bool KeySpec::*used;
  int32_t key;
  int32_t scanKey;  // the left-hand key whose scan code goes with the key-down
};
constexpr ModifierKey kModifiers[] = {
    {&KeySpec::shift, kVkShift, kVkLShift},
    {&KeySpec::ctrl, kVkControl, kVkLControl},
    {&KeySpec::alt, kVkMenu, kVkLMenu},
};

void Append(InputSequence& to, std::initializer_list<platform::InputStep> steps) { to.insert(to.end(), steps); }

bool IsTopResizeBand(int32_t hit) { return hit == kHtTop || hit == kHtTopLeft || hit == kHtTopRight; }

}  // namespace

const std::string_view kClipboardBusyMessage =
    "クリップボードを他のプログラムが使用しているため、文字列を貼り付けられませんでした。\r\n"
    "しばらくしてから、もう一度お試しください。";
const std::string_view kGrabMinimisedMessage = "最小化されているウィンドウはつかめません。";
const std::string_view kGrabMaximisedMessage =
    "最大化されているウィンドウはつかめません。\r\n"
    "「Windowの大きさを元に戻す」で戻してからお使いください。";
const std::string_view kGrabCoveredMessage =
    "つかむ位置が他のウィンドウに隠れているため、ウィンドウをつかみませんでした。";
const std::string_view kGrabNoFrameMessage =
    "つかむ位置にウィンドウのタイトルバーや枠がないため、ウィンドウをつかみませんでした。";
const std::string_view kGrabNoAnswerMessage = "ウィンドウが応答しないため、つかみませんでした。";

bool SendsToActionWindow(ItemKind kind) {
  switch (kind) {
    case ItemKind::FixedText:
    case ItemKind::ShortcutKey:
    case ItemKind::WindowOperation:
      return true;
    case ItemKind::ProgramLaunch:
    case ItemKind::WebPage:
      return false;
  }
  return false;
}

bool IsExtendedKey(int32_t virtualKey) {
  const int32_t key = virtualKey & 0xFF;
  for (const KeyRange& range : kExtendedKeys)
    if (key >= range.first && key <= range.last) return true;
  return false;
}

GrabPoint FindGrabPoint(int32_t operation, platform::Rect rect, platform::WindowHandle window, ActionHost& host) {
  // One point: its owner, then its answer.
  enum class Probe { Expected, Covered, NoAnswer, Other };
  int32_t answer = 0;
  auto probe = [&](platform::Point at, int32_t expected) {
    if (host.RootWindowAt(at) != window) return Probe::Covered;
    std::optional<int32_t> hit = host.HitTest(window, at, kHitTestTimeoutMs);
    if (!hit) return Probe::NoAnswer;
    answer = *hit;
    return answer == expected ? Probe::Expected : Probe::Other;
  };
  auto refusal = [](Probe result) -> GrabPoint {
    switch (result) {
      case Probe::Covered:
        return {std::nullopt, kGrabCoveredMessage};
      case Probe::NoAnswer:
        return {std::nullopt, kGrabNoAnswerMessage};
      default:
        return {std::nullopt, kGrabNoFrameMessage};
    }
  };

  if (operation == 6 || operation == 7) {
    const platform::Point corner = operation == 6 ? platform::Point{rect.left + 2, rect.bottom - 2}
                                                  : platform::Point{rect.right - 2, rect.bottom - 2};
    const Probe result = probe(corner, operation == 6 ? kHtBottomLeft : kHtBottomRight);
    if (result == Probe::Expected) return {corner, {}};
    return refusal(result);
  }
  // The title bar: downwards past the top resize band to the caption.
  const int32_t x = rect.left + 50;
  const int32_t firstRow = rect.top + 5;
  for (int32_t y = firstRow; y <= firstRow + kCaptionSearchRows && y < rect.bottom; ++y) {
    const Probe result = probe({x, y}, kHtCaption);
    if (result == Probe::Expected) return {platform::Point{x, y}, {}};
    if (result != Probe::Other || !IsTopResizeBand(answer)) return refusal(result);
  }
  return refusal(Probe::Other);
}

ActionRunner::ActionRunner(MenuTable& menus, SettingsRecord& settings, ActionHost& host, platform::InputPlayer& player)
    : menus_(menus), settings_(settings), host_(host), player_(player) {}

ActionOutcome ActionRunner::RunItem(std::string_view record, std::string_view caption,
                                    platform::WindowHandle actionWindow) {
  std::optional<ParsedItem> item = ParseItemForRun(record);
  if (!item) return {};
  if (SendsToActionWindow(item->kind) &&
      InputDroppedByIntegrity(host_.OwnIntegrityLevel(), host_.IntegrityLevelOf(actionWindow)))
    return {std::string(kElevatedTargetMessage)};
  switch (item->kind) {
    case ItemKind::FixedText:
      return PasteText(item->body, caption, actionWindow);
    case ItemKind::ShortcutKey:
      return SendShortcut(item->body, actionWindow);
    case ItemKind::ProgramLaunch:
      host_.StartProgram(item->body);
      return {};
    case ItemKind::WindowOperation:
      return OperateWindow(item->body, actionWindow);
    case ItemKind::WebPage:
      host_.OpenAddress(item->body);
      return {};
  }
  return {};
}

ActionOutcome ActionRunner::PasteText(std::string_view body, std::string_view caption, platform::WindowHandle window) {
  std::string text = TextAfterName(body);
  // Typing Ctrl+V over a clipboard that still holds something else would
  // paste the wrong text.
  if (!PutOnClipboardWithRetry(text)) return {std::string(kClipboardBusyMessage)};
  host_.HideMenu();
  using namespace platform;
  const KeyStroke ctrl = Modifier(kVkControl, kVkLControl), v = Key(kVkV);
  player_.Play({Pump(), Wait(100), Front(), Pump(), Wait(100), Pump(), ctrl.Down(), Wait(5), v.Down(), Wait(5), v.Up(),
                Wait(5), ctrl.Up()},
               window);
  if (RecordRecentText(menus_, settings_.iBast16, text, caption)) host_.RecentTextRecorded();
  return {};
}

bool ActionRunner::PutOnClipboardWithRetry(std::string_view text) {
  if (host_.PutClipboardText(text)) return true;
  for (int retry = 0; retry < kClipboardRetries; ++retry) {
    player_.Play({platform::Pump(), platform::Wait(kClipboardRetryWaitMs)}, 0);
    if (host_.PutClipboardText(text)) return true;
  }
  return false;
}

ActionOutcome ActionRunner::SendShortcut(std::string_view body, platform::WindowHandle window) {
  // Both key numbers are read before anything is pressed.
  std::optional<KeySpec> spec = ReadKeySpec(body);
  if (!spec) return {NotAnIntegerMessage(body)};

  InputSequence steps = {platform::Wait(400), platform::Front(), platform::Pump(), platform::Wait(10)};
  for (const ModifierKey& modifier : kModifiers)
    if ((*spec).*modifier.used) Append(steps, {Modifier(modifier.key, modifier.scanKey).Down(), platform::Wait(5)});
  // Both keys are typed while the modifiers are held: a two-stroke chord.
  for (int32_t key : {spec->key1, spec->key2}) {
    if (key == 0) continue;
    const KeyStroke stroke = Key(key);
    Append(steps, {platform::Front(), stroke.Down(), platform::Wait(5), stroke.Up(), platform::Wait(5)});
  }
  steps.push_back(platform::Front());
  for (const ModifierKey& modifier : kModifiers)
    if ((*spec).*modifier.used) Append(steps, {Modifier(modifier.key, modifier.scanKey).Up(), platform::Wait(5)});
  player_.Play(steps, window);
  return {};
}

ActionOutcome ActionRunner::OperateWindow(std::string_view body, platform::WindowHandle window) {
  std::optional<int32_t> operation = ParseTrimmedDecimal(body);
  if (!operation) return {NotAnIntegerMessage(body)};

  InputSequence steps = {platform::Front(), platform::Pump()};
  switch (*operation) {
    case 1:
    case 2:
    case 3: {
      constexpr int32_t kShowCommands[] = {kSwMinimize, kSwShowMaximized, kSwShowNormal};
      player_.Play(steps, window);
      host_.ShowWindow(window, kShowCommands[*operation - 1]);
      return {};
    }
    case 4:
      player_.Play(steps, window);
      host_.RequestClose(window, kCloseRequestTimeoutMs);
      return {};
    case 5:
    case 6:
    case 7:
      return GrabWindow(*operation, window);
    default: {
      // OpenWindowMenu: Alt+Space opens the foreground window's menu.
      const KeyStroke alt = Modifier(kVkMenu, kVkLMenu), space = Key(kVkSpace);
      Append(steps,
             {alt.Down(), platform::Wait(5), space.Down(), platform::Wait(5), space.Up(), platform::Wait(5), alt.Up()});
      player_.Play(steps, window);
      return {};
    }
  }
}

ActionOutcome ActionRunner::GrabWindow(int32_t operation, platform::WindowHandle window) {
  // Without the rectangle there is no defined place to press the button.
  std::optional<platform::Rect> rect = host_.WindowRect(window);
  if (!rect) return {};
  // A minimised window has no frame on the screen; a maximised one hangs
  // its frame off the screen, so that its corners lie on the taskbar and
  // the Start button.
  const WindowShowState state = host_.ShowStateOf(window);
  if (state == WindowShowState::Minimised || rect->left <= kMinimisedPosition)
    return {std::string(kGrabMinimisedMessage)};
  if (state == WindowShowState::Maximised) return {std::string(kGrabMaximisedMessage)};

  // The menu may lie over the point: it goes first, and the target comes
  // to the front, before the point is checked.
  host_.HideMenu();
  player_.Play({platform::Front(), platform::Pump()}, window);
  const GrabPoint grab = FindGrabPoint(operation, *rect, window, host_);
  if (!grab.point) return {std::string(grab.refusal), /*menuHidden=*/true};
  // GrabWindowPoint: no button-up follows, so the window's move or size
  // loop follows the pointer until the user's own release ends it.
  player_.Play({platform::SetCursor(*grab.point), platform::MouseEvent(platform::kMouseLeftDown), platform::Wait(5)},
               window);
  return {};
}

ActionRunner::KeyStroke ActionRunner::Key(int32_t virtualKey) {
  const int32_t key = virtualKey & 0xFF;
  return {key, host_.ScanCode(key), IsExtendedKey(key)};
}

ActionRunner::KeyStroke ActionRunner::Modifier(int32_t virtualKey, int32_t scanKey) {
  return {virtualKey, host_.ScanCode(scanKey), false};
}

}  // namespace qpad::resident::menu
