/*
 * Tracks one pointer gesture on the panel as Idle, Holding or Moving. A gesture starts only from
 * Idle and records its mouse key. Release with that key, or CaptureEnded, returns to Idle.
 */
#include "resident/panel/panel_pointer.h"

namespace qpad::resident::panel {

// Refused while any gesture is under way, so a second key cannot take over the held button. The
// button's rectangle is kept for Release's inside test.
std::optional<PanelButton> PanelPointer::PressButton(int shape, Point inPanel, MouseKey key, int32_t dpi) {
  if (Busy()) return std::nullopt;
  const std::optional<PanelButton> button = ButtonAt(shape, inPanel, dpi);
  if (!button) return std::nullopt;
  const Rect bounds = ButtonBounds(*FindShape(shape), *button, dpi);
  state_ = State::Holding;
  key_ = key;
  keyWatch_.Reset();
  button_ = *button;
  buttonTopLeft_ = {bounds.left, bounds.top};
  buttonSize_ = {bounds.Width(), bounds.Height()};
  return button;
}

// Example: cursor {500,300} with the panel at {480,290} keeps grab_ {20,10}; a cursor later at
// {600,400} puts the panel at {580,390}.
bool PanelPointer::GrabHandle(Point cursor, Point panelTopLeft) {
  if (Busy()) return false;
  state_ = State::Moving;
  key_ = MouseKey::Left;
  keyWatch_.Reset();
  grab_ = {cursor.x - panelTopLeft.x, cursor.y - panelTopLeft.y};
  return true;
}

std::optional<Point> PanelPointer::PanelTopLeftFor(Point cursor) const {
  if (state_ != State::Moving) return std::nullopt;
  return Point{cursor.x - grab_.x, cursor.y - grab_.y};
}

PointerRelease PanelPointer::Release(Point inPanel, MouseKey key) {
  PointerRelease release;
  // A release of another key than the gesture's leaves the gesture running.
  if (state_ == State::Idle || key != key_) return release;
  if (state_ == State::Moving) {
    release.kind = PointerRelease::Kind::MoveEnded;
  } else {
    // Example: with the button at {15,20}, a release at {47,30} gives local {32,10}; 32 is not
    // below the width, so inside is false.
    const Point local{inPanel.x - buttonTopLeft_.x, inPanel.y - buttonTopLeft_.y};
    release.kind = PointerRelease::Kind::Button;
    release.button = {button_, local,
                      0 <= local.x && local.x < buttonSize_.x && 0 <= local.y && local.y < buttonSize_.y};
  }
  state_ = State::Idle;
  return release;
}

std::optional<PanelButton> PanelPointer::CaptureEnded() {
  const State was = state_;
  state_ = State::Idle;
  if (was == State::Holding) return button_;
  return std::nullopt;
}

std::optional<MouseKey> PanelPointer::GestureKey() const {
  if (state_ == State::Idle) return std::nullopt;
  return key_;
}

bool PanelPointer::KeyCameUp(bool keyDown, uint32_t nowMs) {
  if (state_ == State::Idle) return false;
  return keyWatch_.CameUp(keyDown, nowMs);
}

std::optional<PanelButton> PanelPointer::HeldButton() const {
  if (state_ == State::Holding) return button_;
  return std::nullopt;
}

}  // namespace qpad::resident::panel
