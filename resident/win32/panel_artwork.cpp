#include "resident/win32/panel_artwork.h"

#include <algorithm>
#include <vector>

#include "platform/dpi.h"
#include "resident/panel/panel_outline.h"

namespace qpad::resident::win32 {
namespace {

using panel::ButtonBounds;
using panel::FindShape;
using panel::kButtonSize;
using panel::OutlinePart;
using panel::PanelButton;
using panel::PartRole;
using panel::ShapeLayout;
using panel::ShapeOutline;
using platform::kBaseDpi;
using platform::Point;
using platform::Rect;
using platform::win32::SelectedObject;
using UniqueBrush = platform::win32::UniqueGdiObject<HBRUSH>;
using UniquePen = platform::win32::UniqueGdiObject<HPEN>;

// The panel's colours: a blue body, light button faces, dark ink.
constexpr COLORREF kBody = RGB(46, 96, 160);
constexpr COLORREF kBodyEdge = RGB(22, 50, 92);
constexpr COLORREF kHandleDisc = RGB(78, 132, 196);
constexpr COLORREF kMoveMark = RGB(255, 255, 255);
constexpr COLORREF kMark = RGB(244, 176, 44);
constexpr COLORREF kMarkFold = RGB(178, 112, 12);
constexpr COLORREF kMarkShine = RGB(255, 222, 150);
constexpr COLORREF kFaceTop = RGB(255, 255, 255);
constexpr COLORREF kFaceBottom = RGB(208, 221, 238);
constexpr COLORREF kPressedTop = RGB(136, 164, 204);
constexpr COLORREF kPressedBottom = RGB(184, 204, 230);
constexpr COLORREF kPressedShadow = RGB(98, 124, 164);
constexpr COLORREF kInk = RGB(36, 40, 48);
constexpr COLORREF kMouseBody = RGB(246, 247, 249);
constexpr COLORREF kRightMark = RGB(218, 44, 44);
constexpr COLORREF kLeftMark = RGB(28, 118, 222);
constexpr COLORREF kSheet = RGB(255, 255, 255);
constexpr COLORREF kSheetRow = RGB(120, 128, 140);
constexpr COLORREF kSheetPick = RGB(28, 118, 222);
constexpr COLORREF kArrow = RGB(46, 96, 160);

// --- Small drawing helpers ----------------------------------------------------
//
// Every figure below is given in pixels of the 96-DPI panel, relative to
// `at`; the canvas scales each edge to the DPI it draws at (as the outline
// is scaled), so that the pictures keep their proportions and fill the
// scaled buttons.

struct Canvas {
  HDC dc;
  Point at;  // origin of the picture being drawn, in 96-DPI panel pixels
  int32_t dpi = kBaseDpi;

  int S(int v) const { return platform::ScaleForDpi(v, dpi); }
  // A device point of the panel picture for (x, y) of this picture.
  POINT P(int x, int y) const { return {S(at.x + x), S(at.y + y)}; }
  // A line or frame `width` pixels thick at 96 DPI: at least one pixel.
  int Thickness(int width) const { return std::max(1, S(width)); }

  void Fill(HRGN region, COLORREF colour) const {
    UniqueBrush brush(::CreateSolidBrush(colour));
    ::FillRgn(dc, region, brush.Get());
  }
  void Frame(HRGN region, COLORREF colour) const {
    UniqueBrush brush(::CreateSolidBrush(colour));
    ::FrameRgn(dc, region, brush.Get(), Thickness(1), Thickness(1));
  }
  void Box(int left, int top, int right, int bottom, COLORREF colour) const {
    const POINT a = P(left, top);
    const POINT b = P(right, bottom);
    RECT r{a.x, a.y, b.x, b.y};
    UniqueBrush brush(::CreateSolidBrush(colour));
    ::FillRect(dc, &r, brush.Get());
  }
  UniqueRegion Rectangle(int left, int top, int right, int bottom) const {
    const POINT a = P(left, top);
    const POINT b = P(right, bottom);
    return UniqueRegion(::CreateRectRgn(a.x, a.y, b.x, b.y));
  }
  UniqueRegion Polygon(std::initializer_list<POINT> corners) const {
    std::vector<POINT> points;
    for (POINT p : corners) points.push_back(P(p.x, p.y));
    return UniqueRegion(::CreatePolygonRgn(points.data(), static_cast<int>(points.size()), WINDING));
  }
  void Triangle(POINT a, POINT b, POINT c, COLORREF colour) const {
    UniqueRegion region = Polygon({a, b, c});
    Fill(region.Get(), colour);
  }
  void Line(std::initializer_list<POINT> points, int width, COLORREF colour) const {
    UniquePen pen(::CreatePen(PS_SOLID, Thickness(width), colour));
    SelectedObject use(dc, pen.Get());
    bool first = true;
    for (POINT p : points) {
      const POINT d = P(p.x, p.y);
      if (first) ::MoveToEx(dc, d.x, d.y, nullptr);
      else ::LineTo(dc, d.x, d.y);
      first = false;
    }
  }
};

UniqueRegion RegionOf(const OutlinePart& part) {
  const Rect& b = part.bounds;
  if (part.ellipse) return UniqueRegion(::CreateEllipticRgn(b.left, b.top, b.right, b.bottom));
  std::vector<POINT> points;
  for (Point p : part.polygon) points.push_back({p.x, p.y});
  return UniqueRegion(::CreatePolygonRgn(points.data(), static_cast<int>(points.size()), WINDING));
}

COLORREF Blend(COLORREF from, COLORREF to, int step, int steps) {
  auto mix = [&](int a, int b) { return a + (b - a) * step / steps; };
  return RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
             mix(GetBValue(from), GetBValue(to)));
}

// --- The mouse that all three pictures show ---------------------------------

enum class MouseMark { None, Left, Right };

// A mouse with its body in [left, right) x [top, bottom); the top third
// holds the two buttons.
void DrawMouse(const Canvas& c, RECT body, MouseMark mark, COLORREF markColour) {
  const int width = body.right - body.left;
  const POINT a = c.P(body.left, body.top);
  const POINT b = c.P(body.right + 1, body.bottom + 1);
  UniqueRegion shape(::CreateRoundRectRgn(a.x, a.y, b.x, b.y, c.S(width - 2), c.S(width)));
  c.Fill(shape.Get(), kMouseBody);
  const int middle = body.left + width / 2;
  const int buttonsEnd = body.top + (body.bottom - body.top) * 2 / 5;
  if (mark != MouseMark::None) {
    RECT half = mark == MouseMark::Left ? RECT{body.left, body.top, middle, buttonsEnd}
                                        : RECT{middle + 1, body.top, body.right, buttonsEnd};
    UniqueRegion area = c.Rectangle(half.left, half.top, half.right, half.bottom);
    ::CombineRgn(area.Get(), area.Get(), shape.Get(), RGN_AND);
    c.Fill(area.Get(), markColour);
  }
  c.Frame(shape.Get(), kInk);
  c.Line({{body.left + 1, buttonsEnd}, {body.right, buttonsEnd}}, 1, kInk);
  c.Line({{middle, body.top + 1}, {middle, buttonsEnd}}, 1, kInk);
}

// --- The three button pictures, in 32 x 32 -----------------------------------

void DrawR(const Canvas& c) { DrawMouse(c, {9, 4, 23, 28}, MouseMark::Right, kRightMark); }

void DrawW(const Canvas& c) {
  DrawMouse(c, {14, 4, 28, 28}, MouseMark::Left, kLeftMark);
  // Two chevrons pointing at the left button: a double click.
  for (int x : {3, 8}) c.Line({{x, 6}, {x + 3, 9}, {x, 12}}, 2, kLeftMark);
}

void DrawM(const Canvas& c) {
  // The menu sheet: a page of rows, one of them picked.
  c.Box(6, 6, 20, 24, kInk);
  c.Box(7, 7, 19, 23, kSheet);
  c.Box(9, 10, 17, 12, kSheetPick);
  for (int y : {14, 17, 20}) c.Box(9, y, 17, y + 1, kSheetRow);
  DrawMouse(c, {16, 13, 25, 26}, MouseMark::None, kMouseBody);
  // The four scroll directions, at the middle of each edge.
  c.Triangle({16, 1}, {12, 5}, {21, 5}, kArrow);
  c.Triangle({16, 31}, {12, 27}, {21, 27}, kArrow);
  c.Triangle({1, 16}, {5, 12}, {5, 21}, kArrow);
  c.Triangle({31, 16}, {27, 12}, {27, 21}, kArrow);
}

// `outline` is the button's own outline on the panel picture (device
// pixels), `at` its top-left corner in 96-DPI panel pixels.
void PaintButton(HDC dc, int32_t dpi, const std::vector<Point>& outline, Point at, PanelButton button, bool pressed) {
  const Canvas face{dc, at, dpi};
  std::vector<POINT> corners;
  for (Point p : outline) corners.push_back({p.x, p.y});
  UniqueRegion region(::CreatePolygonRgn(corners.data(), static_cast<int>(corners.size()), WINDING));

  ::SelectClipRgn(dc, region.Get());
  const COLORREF top = pressed ? kPressedTop : kFaceTop;
  const COLORREF bottom = pressed ? kPressedBottom : kFaceBottom;
  // The gradient runs over the device rows of the face, one colour a row.
  const POINT faceTop = face.P(0, 0);
  const POINT faceEnd = face.P(kButtonSize, kButtonSize);
  const int rows = faceEnd.y - faceTop.y;
  for (int y = 0; y < rows; ++y) {
    RECT row{faceTop.x, faceTop.y + y, faceEnd.x, faceTop.y + y + 1};
    UniqueBrush brush(::CreateSolidBrush(Blend(top, bottom, y, rows - 1)));
    ::FillRect(dc, &row, brush.Get());
  }
  if (pressed) {
    // Light falls from the top left: a pressed face lies in its own shadow there.
    face.Box(0, 0, kButtonSize, 2, kPressedShadow);
    face.Box(0, 0, 2, kButtonSize, kPressedShadow);
  }
  // Pressed, the picture sinks by a pixel.
  const Canvas picture{dc, pressed ? Point{at.x + 1, at.y + 1} : at, dpi};
  switch (button) {
    case PanelButton::R:
      DrawR(picture);
      break;
    case PanelButton::M:
      DrawM(picture);
      break;
    case PanelButton::W:
      DrawW(picture);
      break;
  }
  ::SelectClipRgn(dc, nullptr);
  face.Frame(region.Get(), kBodyEdge);
}

// --- The parts that are not buttons ------------------------------------------

void PaintHandle(const Canvas& c, const Rect& bounds) {
  const POINT a = c.P(bounds.left + 4, bounds.top + 4);
  const POINT b = c.P(bounds.right - 4, bounds.bottom - 4);
  UniqueRegion disc(::CreateEllipticRgn(a.x, a.y, b.x, b.y));
  c.Fill(disc.Get(), kHandleDisc);
  // A move mark: a cross with an arrowhead at each end.
  const int x = (bounds.left + bounds.right) / 2;
  const int y = (bounds.top + bounds.bottom) / 2;
  c.Box(x - 1, y - 6, x + 1, y + 6, kMoveMark);
  c.Box(x - 6, y - 1, x + 6, y + 1, kMoveMark);
  c.Triangle({x, y - 9}, {x - 4, y - 5}, {x + 4, y - 5}, kMoveMark);
  c.Triangle({x, y + 9}, {x - 4, y + 5}, {x + 4, y + 5}, kMoveMark);
  c.Triangle({x - 9, y}, {x - 5, y - 4}, {x - 5, y + 4}, kMoveMark);
  c.Triangle({x + 9, y}, {x + 5, y - 4}, {x + 5, y + 4}, kMoveMark);
}

// The dog-ear at the touching corner: gold, with a fold along its long side
// and a glint near the corner.
void PaintCornerMark(const Canvas& c, const OutlinePart& ear) {
  std::vector<POINT> points;
  for (Point p : ear.polygon) points.push_back({p.x, p.y});
  UniqueRegion region = c.Polygon({points[0], points[1], points[2]});
  c.Fill(region.Get(), kMark);
  const POINT tip = points[0];
  const POINT a = points[1];
  const POINT b = points[2];
  c.Line({a, b}, 2, kMarkFold);
  const int sx = a.x > tip.x ? 1 : -1;
  const int sy = b.y > tip.y ? 1 : -1;
  c.Triangle({tip.x + 2 * sx, tip.y + 2 * sy}, {tip.x + 6 * sx, tip.y + 2 * sy}, {tip.x + 2 * sx, tip.y + 6 * sy},
             kMarkShine);
}

}  // namespace

UniqueRegion ShapeRegion(int shape, int32_t dpi) {
  UniqueRegion united(::CreateRectRgn(0, 0, 0, 0));
  for (const OutlinePart& part : ShapeOutline(shape, dpi)) {
    UniqueRegion region = RegionOf(part);
    ::CombineRgn(united.Get(), united.Get(), region.Get(), RGN_OR);
  }
  return united;
}

void PaintPanel(HDC dc, int shape, int32_t dpi, std::optional<PanelButton> pressed) {
  const Canvas panel{dc, {0, 0}, dpi};
  UniqueRegion outline = ShapeRegion(shape, dpi);
  panel.Fill(outline.Get(), kBody);
  // The handle and the mark are drawn from the 96-DPI outline through the
  // canvas, which scales them.
  bool firstMarkPart = true;
  for (const OutlinePart& part : ShapeOutline(shape)) {
    if (part.role == PartRole::Handle) PaintHandle(panel, part.bounds);
    // The mark's first part is the ear itself, the second its tail.
    if (part.role == PartRole::CornerMark && firstMarkPart) {
      PaintCornerMark(panel, part);
      firstMarkPart = false;
    }
  }
  panel.Frame(outline.Get(), kBodyEdge);

  const ShapeLayout* layout = FindShape(shape);
  if (!layout) return;
  // The buttons' outlines at this DPI come first in the scaled outline.
  const std::vector<OutlinePart> scaled = ShapeOutline(shape, dpi);
  const PanelButton buttons[] = {PanelButton::R, PanelButton::M, PanelButton::W};
  for (size_t i = 0; i < 3; ++i) {
    const Rect at = ButtonBounds(*layout, buttons[i]);
    PaintButton(dc, dpi, scaled[i].polygon, {at.left, at.top}, buttons[i], pressed == buttons[i]);
  }
}

}  // namespace qpad::resident::win32
