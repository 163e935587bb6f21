/*
 * Maps cell fractions to canvas pixels and draws what every view shares: the white canvas, the
 * corner box with the step index, and the blue cell frame with its letters. The frame's edges and
 * its letters each recompute the same corners through xw and yh, so a leaning view's shifted
 * bottom-left corner matches in both. frame_edges leaves the colour blue, and axes resets it
 * before drawing the letters.
 */
#include "render/frame.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "render/display.hpp"

namespace tessarin {

// A linear map between the borders: with canvaswidth 800 and xbord 80, f = 0.5 gives 80 + 0.5 ×
// 640 = 400, and f = 1 gives 720.
float xw(const ViewGeometry& g, float f) {
  const double border = static_cast<double>(g.xbord);
  return static_cast<float>(border + static_cast<double>(f) *
                                         (static_cast<double>(g.canvaswidth) - 2.0 * border));
}

float yh(const ViewGeometry& g, float f) {
  const double border = static_cast<double>(g.ybord);
  return static_cast<float>(border + static_cast<double>(f) *
                                         (static_cast<double>(g.canvasheight) - 2.0 * border));
}

void clearwin(DrawingSurface& s, const Module1&, const ViewGeometry& g) {
  s.setColour(kWhite);
  // The whole canvas, margins included, is cleared.
  s.fillRectangle(0, 0, static_cast<double>(g.canvaswidth), static_cast<double>(g.canvasheight));
  s.setColour(kNearBlack);
  s.setFontSize(g.fontSize);
  // The step index is the view's to draw, where its layout puts it.
  clear_corner_box(s, g);
}

void clear_corner_box(DrawingSurface& s, const ViewGeometry& g) {
  s.setColour(kWhite);
  // Clears only half the border in each direction at the top-left.
  s.fillRectangle(0, 0, static_cast<double>(g.xbord) / 2.0, static_cast<double>(g.ybord) / 2.0);
  s.setColour(kNearBlack);
}

PlacedText step_index(DrawingSurface& s, const Module1& m) {
  // Left edge at pixel 1 and the baseline one text height of m.prev down, inside the corner box.
  return {std::to_string(m.nsym) + "  " + m.prev, 1, s.textHeight(m.prev)};
}

void page(DrawingSurface& s, const Module1& m, const ViewGeometry& g) {
  clear_corner_box(s, g);
  // Without istep the corner box is only cleared.
  if (m.istep) {
    const PlacedText t = step_index(s, m);
    s.drawLabel(t.text, {t.x, t.y, LabelRole::Index, std::nullopt});
  }
}

void frame_edges(DrawingSurface& s, const Module1& m, const ViewGeometry& g, const View& view) {
  s.setColour(kBlue);
  const double xw0 = xw(g, 0), xw1 = xw(g, 1), yh0 = yh(g, 0), yh1 = yh(g, 1);
  // The leaning cell's bottom edge is shifted left.
  const double left = view.leans ? xw(g, -m.aa) : xw0;
  // With aa = 0.1 on that canvas, the bottom runs from 80 − 64 = 16 to 656, so both sides slant
  // equally.
  if (view.leans) {
    const double bottomRight = xw(g, static_cast<float>(1.0 - static_cast<double>(m.aa)));
    s.drawLine(xw0, yh0, left, yh1);
    s.drawLine(left, yh1, bottomRight, yh1);
    s.drawLine(bottomRight, yh1, xw1, yh0);
  } else {
    s.drawLine(xw0, yh0, xw0, yh1);
    s.drawLine(xw0, yh1, xw1, yh1);
    s.drawLine(xw1, yh1, xw1, yh0);
  }
  s.drawLine(xw1, yh0, xw0, yh0);
}

std::array<PlacedText, 3> frame_letters(DrawingSurface& s, const Module1& m, const ViewGeometry& g,
                                        const View& view) {
  const double xw0 = xw(g, 0), xw1 = xw(g, 1), yh0 = yh(g, 0), yh1 = yh(g, 1);
  const double left = view.leans ? xw(g, -m.aa) : xw0;
  const std::string hlabel = view.acrossLetter, vlabel = view.downLetter;
  // Each label ends 1.5 text widths left of its point, with its baseline a quarter text height
  // above it.
  return {{{"o", xw0 - 1.5 * s.textWidth("o"), yh0 - s.textHeight("o") / 4},
           {hlabel, xw1 - 1.5 * s.textWidth(hlabel), yh0 - s.textHeight(hlabel) / 4},
           {vlabel, left - 1.5 * s.textWidth(vlabel), yh1 - s.textHeight(vlabel) / 4}}};
}

void axes(DrawingSurface& s, const Module1& m, const ViewGeometry& g, const View& view) {
  frame_edges(s, m, g, view);
  s.setColour(kNearBlack);
  for (const PlacedText& t : frame_letters(s, m, g, view))
    s.drawLabel(t.text, {t.x, t.y, LabelRole::Frame, std::nullopt});
}

}  // namespace tessarin
