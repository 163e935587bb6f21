#include "render/frame.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "render/display.hpp"

namespace tessarin {

float xw(const Module1& m, float f) {
  const double border = static_cast<double>(m.xbord);
  return static_cast<float>(border + static_cast<double>(f) *
                                         (static_cast<double>(m.canvaswidth) - 2.0 * border));
}

float yh(const Module1& m, float f) {
  const double border = static_cast<double>(m.ybord);
  return static_cast<float>(border + static_cast<double>(f) *
                                         (static_cast<double>(m.canvasheight) - 2.0 * border));
}

float label_font_size(const Module1& m) {
  const double margin = static_cast<double>(std::min(m.xbord, m.ybord));
  return static_cast<float>(std::round(0.4 * margin) + m.pf * static_cast<double>(m.ifont));
}

void clearwin(DrawingSurface& s, const Module1& m) {
  s.setColour(kWhite);
  s.fillRectangle(0, 0, static_cast<double>(m.canvaswidth), static_cast<double>(m.canvasheight));
  s.setColour(kNearBlack);
  s.setFontSize(label_font_size(m));
  page(s, m);
}

void clear_corner_box(DrawingSurface& s, const Module1& m) {
  s.setColour(kWhite);
  s.fillRectangle(0, 0, static_cast<double>(m.xbord) / 2.0, static_cast<double>(m.ybord) / 2.0);
  s.setColour(kNearBlack);
}

PlacedText step_index(DrawingSurface& s, const Module1& m) {
  return {std::to_string(m.nsym) + "  " + m.prev, 1, s.textHeight(m.prev)};
}

void page(DrawingSurface& s, const Module1& m) {
  clear_corner_box(s, m);
  if (m.istep) {
    const PlacedText t = step_index(s, m);
    s.drawText(t.text, t.x, t.y);
  }
}

void frame_edges(DrawingSurface& s, const Module1& m, int view) {
  s.setColour(kBlue);
  const double xw0 = xw(m, 0), xw1 = xw(m, 1), yh0 = yh(m, 0), yh1 = yh(m, 1);
  // The monoclinic cell of the ca view leans: its bottom edge is shifted left.
  const double left = view == 3 ? xw(m, -m.aa) : xw0;
  if (view == 3) {
    const double bottomRight = xw(m, static_cast<float>(1.0 - static_cast<double>(m.aa)));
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

std::array<PlacedText, 3> frame_letters(DrawingSurface& s, const Module1& m, int view,
                                        const std::string& hlabel, const std::string& vlabel) {
  const double xw0 = xw(m, 0), xw1 = xw(m, 1), yh0 = yh(m, 0), yh1 = yh(m, 1);
  const double left = view == 3 ? xw(m, -m.aa) : xw0;
  return {{{"o", xw0 - 1.5 * s.textWidth("o"), yh0 - s.textHeight("o") / 4},
           {hlabel, xw1 - 1.5 * s.textWidth(hlabel), yh0 - s.textHeight(hlabel) / 4},
           {vlabel, left - 1.5 * s.textWidth(vlabel), yh1 - s.textHeight(vlabel) / 4}}};
}

std::array<std::string, 2> view_letters(int view) {
  switch (view) {
    case 1: return {"b", "a"};
    case 2: return {"c", "b"};
    case 3: return {"a", "c"};
    default: return {"", ""};
  }
}

void axes(DrawingSurface& s, const Module1& m, int view, const std::string& hlabel,
          const std::string& vlabel) {
  frame_edges(s, m, view);
  s.setColour(kNearBlack);
  for (const PlacedText& t : frame_letters(s, m, view, hlabel, vlabel))
    s.drawText(t.text, t.x, t.y);
}

}  // namespace tessarin
