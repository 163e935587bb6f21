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

// The key is shown at about a quarter of its size in the main window, so its
// symbols are drawn as on a view three times the screen size.
Module1 keyView() {
  Module1 m;
  m.canvaswidth = 1200;
  m.canvasheight = 900;
  m.xbord = 120;
  m.ybord = 90;
  m.pf = 3;
  m.linethickness = 2;
  m.sym = 1;
  return m;
}

// Draws with `draw` on a view whose cell point (u, v) lands on (ax, ay),
// showing only what falls inside `clip`.
void drawInView(DrawingSurface& s, const Module1& m, Box clip, double ax, double ay, float u,
                float v, const std::function<void(DrawingSurface&)>& draw) {
  s.pushView(clip.left, clip.top, clip.width, clip.height, ax - xw(m, u), ay - yh(m, v), 1);
  s.setColour(kNearBlack);
  s.setPenSize(symbol_pen(m));
  s.setFontName("Helvetica");
  s.setFontSize(label_font_size(m));
  draw(s);
  s.popView();
}

// A trace `length` long starting at (x, y), in pattern `code`.
void drawTrace(DrawingSurface& s, double x, double y, double length, int code,
               std::uint32_t ink = kNearBlack) {
  Module1 m = keyView();
  // The pattern runs until 19/20 of the canvas width.
  m.canvaswidth = static_cast<Integer>(length / 0.95);
  s.pushView(x, y - 20, length, 40, x, y, 1);
  s.setColour(ink);
  s.setPenSize(symbol_pen(m));
  graphLine(s, m, 0, 0, static_cast<float>(length), 0, code);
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
    drawInView(s, view, box, x, box.top + 14, 1.0f, 0.955f, [&](DrawingSurface& d) {
      axes(d, view, 1, "b", "a");
      d.setColour(kNearBlack);
      par(d, view, 0, code);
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
    drawInView(s, view, box, box.centreX(), box.centreY(), 0.5f, 0.5f,
               [&](DrawingSurface& d) { inversion(d, view, 0, 2, 2, 0); });
    name(0, 7, "inversion centre");
  }

  // Two-fold axes in the drawing: arrow stubs beside the cell's left and
  // right edges (a short cell here, so both ends fit).
  Module1 narrow = view;
  narrow.canvaswidth = 2 * narrow.xbord + 60;
  const auto inPlaneAxis = [&](int row, Integer screw, float height, const std::string& text) {
    const Box box = sampleBox(1, row);
    const double ax = box.centreX(), ay = box.centreY() + 14;
    // Only a piece of the cell's side edges, so the rows stay apart.
    drawInView(s, narrow, Box{box.left, box.top + 20, box.width, box.height - 32}, ax, ay, 0.5f,
               0.5f, [&](DrawingSurface& d) { axes(d, narrow, 1, "b", "a"); });
    drawInView(s, narrow, box, ax, ay, 0.5f, 0.5f,
               [&](DrawingSurface& d) { horizaxis(d, narrow, screw, 2, height); });
    name(1, row, text);
  };
  inPlaneAxis(0, 0, 0, "two-fold rotation axis in the drawing");
  inPlaneAxis(1, 1, 0, "2\u2081 screw axis in the drawing");
  inPlaneAxis(2, 0, 1, "axis at height 1/4 above the drawing");

  // Two-fold axes normal to the drawing: the lenses.
  const auto normalAxis = [&](int row, Integer screw, const std::string& text) {
    const Box box = sampleBox(1, row);
    drawInView(s, view, box, box.centreX(), box.centreY(), 0.5f, 0.5f,
               [&](DrawingSurface& d) { paraxis(d, view, screw, 2, 2); });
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
    drawInView(s, m, box, first, box.centreY(), 0.5f, 0.5f,
               [&](DrawingSurface& d) { plot_equiv(d, m, 1); });
    name(1, row, text);
  };
  positions(5, {{{0.1f, 1.0f}}, {{0.9f, 1.0f}}}, "positions at heights +z and \u2013z");
  positions(6, {{{0.6f, 1.0f}}, {{0.4f, 1.0f}}}, "positions at \u00BD+z and \u00BD\u2013z");
  positions(7, {{{0.1f, -1.0f}}, {{0.9f, -1.0f}}}, "comma: made by a mirror, glide or inversion");

  // The complete diagram's second ink, across both columns below the rest.
  if (derivedLine) {
    const Box box = sampleBox(0, 8);
    drawTrace(s, box.left + 10, box.centreY(), box.width / 2 - 20, kSolid, kDerivedColour);
    drawInView(s, view, box, box.left + 0.75 * box.width, box.centreY(), 0.5f, 0.5f,
               [&](DrawingSurface& d) {
                 lens(d, view, false, xw(view, 0.5f), yh(view, 0.5f), kDerivedColour);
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
