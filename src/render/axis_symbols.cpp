/*
 * Draws the symbols of two-fold rotation and 2₁ screw axes onto a DrawingSurface. vertaxis,
 * horizaxis and paraxis do nothing when m.sym is 0. Otherwise each repeats its axis at four
 * offsets half a cell apart, four by four for paraxis, and hands each copy to vertical_stubs,
 * horizontal_stubs or lens. Every size comes from stub_unit or lens_unit, both scaled from the
 * smaller margin, so symbols grow with the picture's borders.
 */
#include "render/axis_symbols.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "render/frame.hpp"

namespace tessarin {

namespace {

// Only height codes 1 and 2 get a label; any other h gives nullptr and the stubs are drawn bare.
const char* height_label(float h) {
  if (h == 1.0f) return "1/4";
  if (h == 2.0f) return "1/2";
  return nullptr;
}

// An axis through a quarter position recurs every half cell.
float repeat(float q, int i) { return static_cast<float>(q * 0.25 + i / 2.0); }

}  // namespace

// Sizes follow the margins, not the pens.
float stub_unit(const ViewGeometry& g) {
  // With margins 40 and 30 the unit is 6 pixels, so each ink shaft runs from 6 to 24 pixels off
  // the cell edge.
  return static_cast<float>(0.2 * static_cast<double>(std::min(g.xbord, g.ybord)));
}

// The square root means a fourfold line thickness only doubles the lens.
float lens_unit(const Module1& m, const ViewGeometry& g) {
  return static_cast<float>(0.1 * static_cast<double>(std::min(g.xbord, g.ybord)) *
                            std::sqrt(static_cast<double>(m.linethickness)));
}

void vertical_stubs(DrawingSurface& s, const ViewGeometry& geometry, bool screw, double c,
                    std::uint32_t ink) {
  const double g = stub_unit(geometry);
  const double yh0 = yh(geometry, 0), yh1 = yh(geometry, 1);
  // Below the cell; the arrow points away from it.
  s.setColour(kWhite);
  // The white stroke spans 0.5g to 5g, wider than the ink's g to 4g, so whatever the margin held
  // under the arrow is wiped first.
  s.drawLine(c, yh1 + 5 * g, c, yh1 + 0.5 * g);
  s.setColour(ink);
  s.drawLine(c, yh1 + 4 * g, c, yh1 + g);
  s.drawLine(c, yh1 + 4 * g, c + g, yh1 + 3 * g);
  // A screw keeps only the barb on the +x side, the half arrowhead. Both barbs run from the tip at
  // 4g back to 3g, towards the cell.
  if (!screw) s.drawLine(c, yh1 + 4 * g, c - g, yh1 + 3 * g);
  // Above the cell.
  s.setColour(kWhite);
  s.drawLine(c, yh0 - 5 * g, c, yh0 - 0.5 * g);
  s.setColour(ink);
  s.drawLine(c, yh0 - 4 * g, c, yh0 - g);
  s.drawLine(c, yh0 - 4 * g, c + g, yh0 - 3 * g);
  if (!screw) s.drawLine(c, yh0 - 4 * g, c - g, yh0 - 3 * g);
}

void horizontal_stubs(DrawingSurface& s, const ViewGeometry& geometry, bool screw, double d,
                      std::uint32_t ink) {
  const double g = stub_unit(geometry);
  const double xw0 = xw(geometry, 0), xw1 = xw(geometry, 1);
  // Right of the cell; a screw's half arrowhead points up here.
  s.setColour(kWhite);
  s.drawLine(xw1 + 5 * g, d, xw1 + 0.5 * g, d);
  s.setColour(ink);
  s.drawLine(xw1 + 4 * g, d, xw1 + g, d);
  s.drawLine(xw1 + 4 * g, d, xw1 + 3 * g, d - g);
  if (!screw) s.drawLine(xw1 + 4 * g, d, xw1 + 3 * g, d + g);
  // Left of the cell; and down here.
  s.setColour(kWhite);
  s.drawLine(xw0 - 5 * g, d, xw0 - 0.5 * g, d);
  s.setColour(ink);
  s.drawLine(xw0 - 4 * g, d, xw0 - g, d);
  s.drawLine(xw0 - 4 * g, d, xw0 - 3 * g, d + g);
  if (!screw) s.drawLine(xw0 - 4 * g, d, xw0 - 3 * g, d - g);
}

void lens(DrawingSurface& s, const Module1& m, const ViewGeometry& geometry, bool screw, double x,
          double y, std::uint32_t ink) {
  const double g = lens_unit(m, geometry);
  s.setColour(ink);
  s.fillOval(x - g, y - 2 * g, 2 * g, 4 * g);
  if (screw) {
    // Tails are drawn with half the lens unit as pen. Afterwards the pen is set to symbol_pen, not
    // to whatever the caller had before.
    s.setPenSize(g / 2);
    s.drawLine(x, y + 1.5 * g, x - g, y + 2.5 * g);
    s.drawLine(x - g / 2, y - 2 * g, x + g / 2, y - 3 * g);
    s.setPenSize(symbol_pen(m, geometry));
  }
}

void vertaxis(DrawingSurface& s, const Module1& m, const ViewGeometry& geometry, Integer screw,
              float q, float h) {
  if (m.sym == 0) return;
  const double g = stub_unit(geometry);
  const double yh0 = yh(geometry, 0), yh1 = yh(geometry, 1);
  const char* label = height_label(h);
  // For q = 1 the copies fall at -0.25, 0.25, 0.75 and 1.25 of the width, so the ones just beyond
  // both edges are drawn too.
  for (int i = -1; i <= 2; ++i) {
    const double c = xw(geometry, repeat(q, i));
    vertical_stubs(s, geometry, screw == 1, c, kNearBlack);
    if (label) {
      const std::string text = label;
      // The lower label's baseline drops a third of the text height so it hangs beside the stub
      // below the cell.
      s.drawLabel(text, {c + g, yh1 + g + s.textHeight(text) / 3, LabelRole::Element, {}});
      s.drawLabel(text, {c + g, yh0 - g, LabelRole::Element, {}});
    }
  }
}

void horizaxis(DrawingSurface& s, const Module1& m, const ViewGeometry& geometry, Integer screw,
               float q, float h) {
  if (m.sym == 0) return;
  const double g = stub_unit(geometry);
  const double xw0 = xw(geometry, 0), xw1 = xw(geometry, 1);
  const char* label = height_label(h);
  for (int i = -1; i <= 2; ++i) {
    const double d = yh(geometry, repeat(q, i));
    // Copies at or below the canvas bottom are skipped; the negated test also skips a NaN
    // position.
    if (!(static_cast<double>(geometry.canvasheight) > d)) continue;
    horizontal_stubs(s, geometry, screw == 1, d, kNearBlack);
    if (label) {
      const std::string text = label;
      const double w = s.textWidth(text), up = s.textHeight(text) / 4;
      // Each label is centred on its arrow tip, 4g out, and lifted a quarter of the text height
      // off the line.
      s.drawLabel(text, {xw1 + 4 * g - w / 2, d - up, LabelRole::Element, {}});
      s.drawLabel(text, {xw0 - 4 * g - w / 2, d - up, LabelRole::Element, {}});
    }
  }
}

void paraxis(DrawingSurface& s, const Module1& m, const ViewGeometry& g, Integer screw, float qu,
             float qv) {
  if (m.sym == 0) return;
  for (int i = -1; i <= 2; ++i) {
    for (int j = -1; j <= 2; ++j) {
      const float v = repeat(qv, j);
      // For qv = 1 the copy at 1.25 is dropped while the one at -0.25 is kept; for qv = 0 all four
      // stay.
      if (!(static_cast<double>(v) < 1.1)) continue;
      // The lens follows the monoclinic slant in whatever view it is drawn.
      const float u =
          static_cast<float>(static_cast<double>(repeat(qu, i)) - static_cast<double>(v) * m.aa);
      // For qu = qv = 1 and aa = 0.5, the copy i = j = 1 has v 0.75 and u 0.75 − 0.375 = 0.375.
      lens(s, m, g, screw == 1, xw(g, u), yh(g, v), kNearBlack);
    }
  }
}

}  // namespace tessarin
