#include "render/key.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/module1.hpp"
#include "render/axis_symbols.hpp"
#include "render/complete.hpp"
#include "render/frame.hpp"
#include "render/inversion.hpp"
#include "render/planes.hpp"
#include "render/positions.hpp"

namespace tessarin {

namespace {

struct Box {
  double left, top, width, height;
  double right() const { return left + width; }
  double centreX() const { return left + width / 2; }
  double centreY() const { return top + height / 2; }
};

// What the samples are drawn from: symbols shown, the default pens.
Module1 keyView() {
  Module1 m;
  m.linethickness = 2;
  m.sym = 1;
  return m;
}

// The key is shown at about a quarter of its size in the main window, so its
// symbols are drawn as on a view three times the screen size.
ViewGeometry keyGeometry(const Module1& m) {
  ViewGeometry g;
  g.canvaswidth = 1200;
  g.canvasheight = 900;
  g.xbord = 120;
  g.ybord = 90;
  g.pf = 3;
  g.fontSize = label_font_size(g.xbord, g.ybord, g.pf, m.ifont);
  return g;
}

// Draws with `draw` on a view whose cell point (u, v) lands on (ax, ay),
// showing only what falls inside `clip`.
void drawInView(DrawingSurface& s, const Module1& m, const ViewGeometry& g, Box clip, double ax,
                double ay, float u, float v, const std::function<void(DrawingSurface&)>& draw) {
  s.pushView(clip.left, clip.top, clip.width, clip.height, ax - xw(g, u), ay - yh(g, v), 1);
  s.setColour(kNearBlack);
  s.setPenSize(symbol_pen(m, g));
  s.setFontName("Helvetica");
  s.setFontSize(g.fontSize);
  draw(s);
  s.popView();
}

// A trace `length` long starting at (x, y), in pattern `code`.
void drawTrace(DrawingSurface& s, double x, double y, double length, int code,
               std::uint32_t ink = kNearBlack) {
  const Module1 m = keyView();
  ViewGeometry g = keyGeometry(m);
  // The pattern runs until 19/20 of the canvas width.
  g.canvaswidth = static_cast<Integer>(length / 0.95);
  s.pushView(x, y - 20, length, 40, x, y, 1);
  s.setColour(ink);
  s.setPenSize(symbol_pen(m, g));
  graphLine(s, m, g, 0, 0, static_cast<float>(length), 0, code);
  s.popView();
}

// Words of `text` in lines no wider than `width`.
std::vector<std::string> wrap(DrawingSurface& s, const std::string& text, double width) {
  std::vector<std::string> lines;
  std::string line, word;
  const auto flush = [&] {
    if (word.empty()) return;
    const std::string candidate = line.empty() ? word : line + " " + word;
    if (!line.empty() && s.textWidth(candidate) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
    word.clear();
  };
  for (char c : text) {
    if (c == ' ')
      flush();
    else
      word += c;
  }
  flush();
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void drawName(DrawingSurface& s, const Box& box, const std::string& name) {
  s.setColour(kNearBlack);
  s.setFontName("Helvetica");
  s.setFontSize(36);
  const std::vector<std::string> lines = wrap(s, name, box.width);
  const double lineHeight = s.textHeight(name);
  double y = box.centreY() - lineHeight * static_cast<double>(lines.size()) / 2 + lineHeight * 0.78;
  for (const std::string& line : lines) {
    s.drawText(line, box.left, y);
    y += lineHeight;
  }
}

void drawKeyItself(DrawingSurface& s, bool derivedLine) {
  const Module1 view = keyView();
  const ViewGeometry geometry = keyGeometry(view);
  s.setColour(0xFFFFFF);
  s.fillRectangle(0, 0, kKeyWidth, derivedLine ? kKeyDerivedHeight : kKeyHeight);
  s.setColour(kNearBlack);
  s.setFontName("Helvetica");
  s.setFontSize(54);
  const std::string title = "Key to the symbols";
  s.drawText(title, (kKeyWidth - s.textWidth(title)) / 2, 70);

  // Two columns of eight rows: the symbol on the left of each entry, its name
  // beside it.
  constexpr double top = 105, rowHeight = 120, sampleWidth = 300, nameWidth = 405;
  const double columnLeft[2] = {20, 750};
  const auto sampleBox = [&](int column, int row) {
    return Box{columnLeft[column], top + row * rowHeight, sampleWidth, rowHeight};
  };
  const auto name = [&](int column, int row, const std::string& text) {
    const Box box = sampleBox(column, row);
    drawName(s, Box{box.right() + 20, box.top, nameWidth, box.height}, text);
  };

  // Planes cutting the drawing: their traces.
  const char* traceNames[] = {"mirror plane", "glide plane, glide normal to the drawing",
                              "glide plane, glide in the drawing", "diagonal glide plane"};
  for (int code = kSolid; code <= kDashDot; ++code) {
    const Box box = sampleBox(0, code);
    drawTrace(s, box.left + 10, box.centreY(), box.width - 20, code);
    name(0, code, traceNames[code]);
  }

  // Planes parallel to the drawing: the corner symbols beside the cell's
  // bottom-right corner, with a piece of the blue frame.
  const auto corner = [&](const Box& box, double x, int code) {
    drawInView(s, view, geometry, box, x, box.top + 14, 1.0f, 0.955f, [&](DrawingSurface& d) {
      axes(d, view, geometry, kAbView);
      d.setColour(kNearBlack);
      par(d, view, geometry, 0, code);
    });
  };
  {
    const Box box = sampleBox(0, 4);
    corner(box, box.left + 120, kSolid);
    name(0, 4, "mirror plane parallel to the drawing");
  }
  {
    const Box box = sampleBox(0, 5);
    // The arrow-headed symbols reach 0.115 of the cell beyond the corner.
    corner(Box{box.left, box.top, box.width / 2, box.height}, box.left + 20, kDotted);
    corner(Box{box.centreX(), box.top, box.width / 2, box.height}, box.centreX() + 20, kDashed);
    name(0, 5, "glide planes parallel to the drawing");
  }
  {
    const Box box = sampleBox(0, 6);
    corner(box, box.left + 120, kDashDot);
    name(0, 6, "diagonal glide plane parallel to the drawing");
  }

  // Inversion centre.
  {
    const Box box = sampleBox(0, 7);
    drawInView(s, view, geometry, box, box.centreX(), box.centreY(), 0.5f, 0.5f,
               [&](DrawingSurface& d) { inversion(d, view, geometry, 0, 2, 2, 0); });
    name(0, 7, "inversion centre");
  }

  // Two-fold axes in the drawing: arrow stubs beside the cell's left and
  // right edges (a short cell here, so both ends fit).
  ViewGeometry narrow = geometry;
  narrow.canvaswidth = 2 * narrow.xbord + 60;
  const auto inPlaneAxis = [&](int row, Integer screw, float height, const std::string& text) {
    const Box box = sampleBox(1, row);
    const double ax = box.centreX(), ay = box.centreY() + 14;
    // Only a piece of the cell's side edges, so the rows stay apart.
    drawInView(s, view, narrow, Box{box.left, box.top + 20, box.width, box.height - 32}, ax, ay,
               0.5f, 0.5f, [&](DrawingSurface& d) { axes(d, view, narrow, kAbView); });
    drawInView(s, view, narrow, box, ax, ay, 0.5f, 0.5f,
               [&](DrawingSurface& d) { horizaxis(d, view, narrow, screw, 2, height); });
    name(1, row, text);
  };
  inPlaneAxis(0, 0, 0, "two-fold rotation axis in the drawing");
  inPlaneAxis(1, 1, 0, "2\u2081 screw axis in the drawing");
  inPlaneAxis(2, 0, 1, "axis at height 1/4 above the drawing");

  // Two-fold axes normal to the drawing: the lenses.
  const auto normalAxis = [&](int row, Integer screw, const std::string& text) {
    const Box box = sampleBox(1, row);
    drawInView(s, view, geometry, box, box.centreX(), box.centreY(), 0.5f, 0.5f,
               [&](DrawingSurface& d) { paraxis(d, view, geometry, screw, 2, 2); });
    name(1, row, text);
  };
  normalAxis(3, 0, "two-fold rotation axis normal to the drawing");
  normalAxis(4, 1, "2\u2081 screw axis normal to the drawing");

  // Equivalent positions in the ab view: circles with their heights relative
  // to the general position (height z = 0.1), a comma for an improper one.
  const auto positions = [&](int row, std::vector<std::array<float, 2>> heightsAndHands,
                             const std::string& text) {
    const Box box = sampleBox(1, row);
    Module1 m = view;
    // The general position itself stays out of sight; it sets the height
    // the labels count from.
    m.pos[1][1] = 0.5f;
    m.pos[2][1] = -5.0f;
    m.pos[3][1] = 0.1f;
    m.pos[4][1] = 1.0f;
    m.np = 1;
    float u = 0.5f;
    for (const auto& [height, hand] : heightsAndHands) {
      ++m.np;
      m.pos[1][m.np] = 0.5f;  // x: the screen's vertical in the ab view
      m.pos[2][m.np] = u;     // y: the screen's horizontal
      m.pos[3][m.np] = height;
      m.pos[4][m.np] = hand;
      u += 0.13f;
    }
    // Labels "+" and "-" go left of their circle, ".5+" and ".5-" right.
    const bool labelsRight = heightsAndHands.front()[0] == 0.6f;
    const double first = box.left + (labelsRight ? 45 : 85);
    drawInView(s, m, geometry, box, first, box.centreY(), 0.5f, 0.5f,
               [&](DrawingSurface& d) { plot_equiv(d, m, geometry, 1); });
    name(1, row, text);
  };
  positions(5, {{{0.1f, 1.0f}}, {{0.9f, 1.0f}}}, "positions at heights +z and \u2013z");
  positions(6, {{{0.6f, 1.0f}}, {{0.4f, 1.0f}}}, "positions at \u00BD+z and \u00BD\u2013z");
  positions(7, {{{0.1f, -1.0f}}, {{0.9f, -1.0f}}}, "comma: made by a mirror, glide or inversion");

  // The complete diagram's second ink, across both columns below the rest.
  if (derivedLine) {
    const Box box = sampleBox(0, 8);
    drawTrace(s, box.left + 10, box.centreY(), box.width / 2 - 20, kSolid, kDerivedColour);
    drawInView(s, view, geometry, box, box.left + 0.75 * box.width, box.centreY(), 0.5f, 0.5f,
               [&](DrawingSurface& d) {
                 lens(d, view, geometry, false, xw(geometry, 0.5f), yh(geometry, 0.5f),
                      kDerivedColour);
               });
    drawName(s, Box{box.right() + 20, box.top, kKeyWidth - box.right() - 40, box.height},
             "derived: follows from the elements typed");
  }
}

}  // namespace

void draw_key(DrawingSurface& s, double x, double y, double scale, bool derivedLine) {
  const double height = derivedLine ? kKeyDerivedHeight : kKeyHeight;
  s.pushView(x, y, kKeyWidth * scale, height * scale, x, y, scale);
  drawKeyItself(s, derivedLine);
  s.popView();
}

}  // namespace tessarin
