#pragma once
// What the pointer does on the panel window. A press on one of the three
// buttons holds that button until the same mouse button comes up again,
// wherever that happens (the window keeps the pointer captured meanwhile);
// a press on the handle moves the panel with the pointer until the button
// comes up. The window moves the panel itself rather than leaving it to the
// system, whose move would make the panel the active window and take the
// keyboard from the program the user works in.
//
// No window system here: the window turns the answers into SetCapture,
// ReleaseCapture, SetWindowPos and the button events of PanelButtons.

#include <cstdint>
#include <optional>

#include "platform/key_up_watch.h"
#include "resident/panel/panel_shapes.h"

namespace qpad::resident::panel {

// The panel's buttons react to either mouse button alike (a long touch
// arrives as the right one).
enum class MouseKey { Left, Right };

struct ButtonRelease {
  PanelButton button = PanelButton::R;
  Point local;          // the release point in the button's own coordinates
  bool inside = false;  // the release point lies on the button
};

struct PointerRelease {
  enum class Kind {
    Nothing,    // not the end of anything that was under way
    Button,     // the held button's release: `button`
    MoveEnded,  // the panel has been put down
  };
  Kind kind = Kind::Nothing;
  ButtonRelease button;
};

class PanelPointer {
 public:
  // Mouse key `key` went down at `inPanel` (panel coordinates) on the panel
  // with shape `shape` drawn at `dpi`: the button that is now held, or
  // nothing when the point is not on a button or a gesture is already under way.
  std::optional<PanelButton> PressButton(int shape, Point inPanel, MouseKey key, int32_t dpi = kBaseDpi);

  // The left key went down on the handle at `cursor` (screen) while the
  // panel's top-left corner is at `panelTopLeft`: true when the move begins.
  bool GrabHandle(Point cursor, Point panelTopLeft);
  // Where the panel's top-left corner goes for the pointer at `cursor`;
  // nothing unless the panel is being moved.
  std::optional<Point> PanelTopLeftFor(Point cursor) const;

  // Mouse key `key` came up at `inPanel` (panel coordinates).
  PointerRelease Release(Point inPanel, MouseKey key);

  // The pointer capture went to another window: the button whose gesture
  // has been cut off, if one was held. A move just stops where it is.
  std::optional<PanelButton> CaptureEnded();

  std::optional<PanelButton> HeldButton() const;
  // The mouse key whose release ends the gesture under way, when its
  // button-up may not come to the panel: it was queued for another window
  // before the panel took the capture, or the system does not let a window
  // that is never active hold the capture.
  std::optional<MouseKey> GestureKey() const;
  // The gesture's key as the system reports it at `nowMs` (a millisecond
  // clock); true when it has come up (as KeyUpWatch tells, reports that lag
  // behind the press allowed for).
  bool KeyCameUp(bool keyDown, uint32_t nowMs);
  bool Busy() const { return state_ != State::Idle; }

 private:
  enum class State { Idle, Holding, Moving };
  State state_ = State::Idle;
  MouseKey key_ = MouseKey::Left;
  platform::KeyUpWatch keyWatch_;
  PanelButton button_ = PanelButton::R;
  Point buttonTopLeft_;                         // panel coordinates of the held button
  Point buttonSize_{kButtonSize, kButtonSize};  // width and height of the held button
  Point grab_;                                  // the pointer's offset from the panel's corner while moving
};

}  // namespace qpad::resident::panel
