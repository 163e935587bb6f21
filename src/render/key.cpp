#include "render/key.hpp"

#include <algorithm>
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

// The key's own units: two columns of sample and name, rows under the title.
constexpr double kTop = 105, kRowHeight = 120, kSampleWidth = 300, kNameWidth = 405;
constexpr double kColumnLeft = 20, kColumnPitch = 730;

Box sampleBox(int column, int row) {
  return Box{kColumnLeft + column * kColumnPitch, kTop + row * kRowHeight, kSampleWidth,
             kRowHeight};
}

void drawTitle(DrawingSurface& s, double width) {
  s.setColour(kNearBlack);
  s.setFontName("Helvetica");
  s.setFontSize(54);
  const std::string title = "Key to the symbols";
  s.drawText(title, (width - s.textWidth(title)) / 2, 70);
}

// A corner symbol beside the cell's bottom-right corner, with a piece of the
// blue frame.
void drawCorner(DrawingSurface& s, const Box& box, double x, int code) {
  const Module1 view = keyView();
  const ViewGeometry geometry = keyGeometry(view);
  drawInView(s, view, geometry, box, x, box.top + 14, 1.0f, 0.955f, [&](DrawingSurface& d) {
    axes(d, view, geometry, kAbView);
    d.setColour(kNearBlack);
    // `par` draws the four symbols the entries make; the complete diagram's
    // others are drawn as it draws them.
    if (code <= kCornerDiagonal)
      par(d, view, geometry, 0, code);
    else
      corner_lines(d, view, geometry, code, 0);
  });
}

// A two-fold axis in the drawing: arrow stubs beside the cell's left and
// right edges (a short cell here, so both ends fit).
void drawInPlaneAxis(DrawingSurface& s, const Box& box, Integer screw, float height) {
  const Module1 view = keyView();
  ViewGeometry narrow = keyGeometry(view);
  narrow.canvaswidth = 2 * narrow.xbord + 60;
  const double ax = box.centreX(), ay = box.centreY() + 14;
  // Only a piece of the cell's side edges, so the rows stay apart.
  drawInView(s, view, narrow, Box{box.left, box.top + 20, box.width, box.height - 32}, ax, ay, 0.5f,
             0.5f, [&](DrawingSurface& d) { axes(d, view, narrow, kAbView); });
  drawInView(s, view, narrow, box, ax, ay, 0.5f, 0.5f,
             [&](DrawingSurface& d) { horizaxis(d, view, narrow, screw, 2, height); });
}

// Equivalent positions in the ab view: circles with their heights relative
// to the general position (height z = 0.1), a comma for an improper one.
void drawPositions(DrawingSurface& s, const Box& box,
                   const std::vector<std::array<float, 2>>& heightsAndHands) {
  Module1 m = keyView();
  const ViewGeometry geometry = keyGeometry(m);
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
}

// The positions a quarter of the cell above and below: the entries never
// make them, so `plot_equiv` has no label for them; drawn as the complete
// diagram draws its circles.
void drawQuarterPositions(DrawingSurface& s, const Box& box) {
  const Module1 view = keyView();
  const ViewGeometry geometry = keyGeometry(view);
  drawInView(
      s, view, geometry, box, box.left + 45, box.centreY(), 0.5f, 0.5f, [&](DrawingSurface& d) {
        d.setFontName("Times New Roman");
        const double r = position_radius(geometry), p = symbol_pen(view, geometry);
        double x = xw(geometry, 0.5f);
        const double y = yh(geometry, 0.5f);
        for (const HeightMark mark : {HeightMark::QuarterPlus, HeightMark::ThreeQuartersMinus}) {
          d.setPenSize(p / 2);
          d.drawOval(x - r, y - r, 2 * r, 2 * r);
          d.setPenSize(p);
          const PlacedText label = mark_label(mark, x, y, r);
          d.drawText(label.text, label.x, label.y);
          x += 0.13 * (xw(geometry, 1) - xw(geometry, 0));
        }
      });
}

// Positions as the complete diagram draws them: its own circles, heights
// and commas, of an orbit with the general position at height 0.1, in the
// ab view (x down, y across, z the height), from (0.5, 0.5) to the right.
void drawCompletePositions(DrawingSurface& s, const Box& box,
                           const std::vector<OrbitPoint>& orbit) {
  Module1 m = keyView();
  m.istep = false;
  m.eqpos = 1;
  m.pos[3][1] = 0.1f;
  const ViewGeometry geometry = keyGeometry(m);
  drawInView(
      s, m, geometry, box, box.left + 100, box.centreY(), 0.5f, 0.5f, [&](DrawingSurface& d) {
        d.setFontSize(geometry.fontSize);
        display_complete(d, m, geometry, 1, GroupElements{true, {}, {}, {}, {}}, orbit, false);
      });
}

// The complete diagram's second ink: a trace and a lens in it.
void drawDerived(DrawingSurface& s, const Box& box) {
  const Module1 view = keyView();
  const ViewGeometry geometry = keyGeometry(view);
  drawTrace(s, box.left + 10, box.centreY(), box.width / 2 - 20, kSolid, kDerivedColour);
  drawInView(s, view, geometry, box, box.left + 0.75 * box.width, box.centreY(), 0.5f, 0.5f,
             [&](DrawingSurface& d) {
               lens(d, view, geometry, false, xw(geometry, 0.5f), yh(geometry, 0.5f),
                    kDerivedColour);
             });
}

// The sample of a row of positions as the complete diagram draws them.
void drawCompleteSample(DrawingSurface& s, KeySymbol symbol, const Box& box) {
  // Two positions 0.13 of the cell apart, at heights h1 and h2 and hands
  // n1 and n2; the pair shares its place.
  const auto two = [](double h1, int n1, double h2, int n2, double apart = 0.16) {
    return std::vector<OrbitPoint>{{0.5, 0.5, h1, n1}, {0.5, 0.5 + apart, h2, n2}};
  };
  switch (symbol) {
    case KeySymbol::PositionsPlusMinus: drawCompletePositions(s, box, two(0.1, 1, 0.9, 1)); break;
    case KeySymbol::PositionsHalf: drawCompletePositions(s, box, two(0.6, 1, 0.4, 1)); break;
    case KeySymbol::PositionsQuarter: drawCompletePositions(s, box, two(0.35, 1, 0.65, 1)); break;
    case KeySymbol::PositionsComma: drawCompletePositions(s, box, two(0.1, -1, 0.9, -1)); break;
    case KeySymbol::PositionsPair: drawCompletePositions(s, box, two(0.1, 1, 0.6, -1, 0)); break;
    default: break;
  }
}

// The sample of one row, inside `box`.
void drawSample(DrawingSurface& s, KeySymbol symbol, const Box& box) {
  const Module1 view = keyView();
  const ViewGeometry geometry = keyGeometry(view);
  const auto trace = [&](int code) {
    drawTrace(s, box.left + 10, box.centreY(), box.width - 20, code);
  };
  const auto normalAxis = [&](Integer screw) {
    drawInView(s, view, geometry, box, box.centreX(), box.centreY(), 0.5f, 0.5f,
               [&](DrawingSurface& d) { paraxis(d, view, geometry, screw, 2, 2); });
  };
  switch (symbol) {
    // Planes cutting the drawing: their traces.
    case KeySymbol::MirrorTrace: trace(kSolid); break;
    case KeySymbol::GlideNormalTrace: trace(kDotted); break;
    case KeySymbol::GlideInTrace: trace(kDashed); break;
    case KeySymbol::DiagonalTrace: trace(kDashDot); break;
    case KeySymbol::DoubleGlideTrace: trace(kDashDotDot); break;
    case KeySymbol::DiamondTrace: trace(kDiamondAhead); break;
    // Planes parallel to the drawing: the corner symbols.
    case KeySymbol::MirrorCorner: drawCorner(s, box, box.left + 120, kCornerMirror); break;
    case KeySymbol::GlideCorner:
      // The arrow-headed symbols reach 0.115 of the cell beyond the corner.
      drawCorner(s, Box{box.left, box.top, box.width / 2, box.height}, box.left + 20,
                 kCornerVertical);
      drawCorner(s, Box{box.centreX(), box.top, box.width / 2, box.height}, box.centreX() + 20,
                 kCornerHorizontal);
      break;
    case KeySymbol::DiagonalCorner:
    case KeySymbol::DiamondCorner: drawCorner(s, box, box.left + 120, kCornerDiagonal); break;
    case KeySymbol::DoubleGlideCorner: drawCorner(s, box, box.left + 120, kCornerDouble); break;
    case KeySymbol::Centre:
      drawInView(s, view, geometry, box, box.centreX(), box.centreY(), 0.5f, 0.5f,
                 [&](DrawingSurface& d) { inversion(d, view, geometry, 0, 2, 2, 0); });
      break;
    case KeySymbol::InPlaneRotation: drawInPlaneAxis(s, box, 0, 0); break;
    case KeySymbol::InPlaneScrew: drawInPlaneAxis(s, box, 1, 0); break;
    case KeySymbol::AxisAtHeight: drawInPlaneAxis(s, box, 0, 1); break;
    // Two-fold axes normal to the drawing: the lenses.
    case KeySymbol::NormalRotation: normalAxis(0); break;
    case KeySymbol::NormalScrew: normalAxis(1); break;
    case KeySymbol::PositionsPlusMinus:
      drawPositions(s, box, {{{0.1f, 1.0f}}, {{0.9f, 1.0f}}});
      break;
    case KeySymbol::PositionsHalf: drawPositions(s, box, {{{0.6f, 1.0f}}, {{0.4f, 1.0f}}}); break;
    case KeySymbol::PositionsQuarter: drawQuarterPositions(s, box); break;
    case KeySymbol::PositionsComma:
      drawPositions(s, box, {{{0.1f, -1.0f}}, {{0.9f, -1.0f}}});
      break;
    case KeySymbol::PositionsPair: drawCompleteSample(s, symbol, box); break;
    case KeySymbol::Derived: drawDerived(s, box); break;
  }
}

bool isPositions(KeySymbol symbol) {
  return symbol >= KeySymbol::PositionsPlusMinus && symbol <= KeySymbol::PositionsPair;
}

// One row: its sample in `box`, its name in `nameWidth` beside it.
void drawRow(DrawingSurface& s, KeySymbol symbol, const Box& box, double nameWidth = kNameWidth,
             bool complete = false) {
  if (complete && isPositions(symbol))
    drawCompleteSample(s, symbol, box);
  else
    drawSample(s, symbol, box);
  drawName(s, Box{box.right() + 20, box.top, nameWidth, box.height}, key_name(symbol));
}

void drawKeyItself(DrawingSurface& s, bool derivedLine) {
  s.setColour(0xFFFFFF);
  s.fillRectangle(0, 0, kKeyWidth, derivedLine ? kKeyDerivedHeight : kKeyHeight);
  drawTitle(s, kKeyWidth);

  // Two columns of eight rows: the symbols the entries make.
  using K = KeySymbol;
  constexpr KeySymbol columns[2][8] = {
      {K::MirrorTrace, K::GlideNormalTrace, K::GlideInTrace, K::DiagonalTrace, K::MirrorCorner,
       K::GlideCorner, K::DiagonalCorner, K::Centre},
      {K::InPlaneRotation, K::InPlaneScrew, K::AxisAtHeight, K::NormalRotation, K::NormalScrew,
       K::PositionsPlusMinus, K::PositionsHalf, K::PositionsComma}};
  for (int column = 0; column < 2; ++column)
    for (int row = 0; row < 8; ++row) drawRow(s, columns[column][row], sampleBox(column, row));

  // The complete diagram's second ink, across both columns below the rest.
  if (derivedLine) {
    const Box box = sampleBox(0, 8);
    drawRow(s, K::Derived, box, kKeyWidth - box.right() - 40);
  }
}

}  // namespace

void draw_key(DrawingSurface& s, double x, double y, double scale, bool derivedLine) {
  const double height = derivedLine ? kKeyDerivedHeight : kKeyHeight;
  s.pushView(x, y, kKeyWidth * scale, height * scale, x, y, scale);
  drawKeyItself(s, derivedLine);
  s.popView();
}

const char* key_name(KeySymbol symbol) {
  switch (symbol) {
    case KeySymbol::MirrorTrace: return "mirror plane";
    case KeySymbol::GlideNormalTrace: return "glide plane, glide normal to the drawing";
    case KeySymbol::GlideInTrace: return "glide plane, glide in the drawing";
    case KeySymbol::DiagonalTrace: return "diagonal glide plane";
    case KeySymbol::DoubleGlideTrace: return "double glide plane (e)";
    case KeySymbol::DiamondTrace: return "diamond glide plane (d)";
    case KeySymbol::MirrorCorner: return "mirror plane parallel to the drawing";
    case KeySymbol::GlideCorner: return "glide planes parallel to the drawing";
    case KeySymbol::DiagonalCorner: return "diagonal glide plane parallel to the drawing";
    case KeySymbol::DoubleGlideCorner: return "double glide plane (e) parallel to the drawing";
    case KeySymbol::DiamondCorner: return "diamond glide plane (d) parallel to the drawing";
    case KeySymbol::Centre: return "inversion centre";
    case KeySymbol::InPlaneRotation: return "two-fold rotation axis in the drawing";
    case KeySymbol::InPlaneScrew: return "2\u2081 screw axis in the drawing";
    case KeySymbol::AxisAtHeight: return "axis at height 1/4 above the drawing";
    case KeySymbol::NormalRotation: return "two-fold rotation axis normal to the drawing";
    case KeySymbol::NormalScrew: return "2\u2081 screw axis normal to the drawing";
    case KeySymbol::PositionsPlusMinus: return "positions at heights +z and \u2013z";
    case KeySymbol::PositionsHalf: return "positions at \u00BD+z and \u00BD\u2013z";
    case KeySymbol::PositionsQuarter: return "positions at \u00BC\u00B1z and \u00BE\u00B1z";
    case KeySymbol::PositionsComma: return "comma: made by a mirror, glide or inversion";
    case KeySymbol::PositionsPair: return "two positions one above the other";
    case KeySymbol::Derived: return "derived: follows from the elements typed";
  }
  return "";
}

KeySize symbol_key_size(std::size_t rows, int columns) {
  const std::size_t perColumn = columns < 1 ? rows
                                            : (rows + static_cast<std::size_t>(columns) - 1) /
                                                  static_cast<std::size_t>(columns);
  // As wide as the columns with the margins of the two-column key; the last
  // row's bottom margin as under the title.
  return {2 * kColumnLeft + std::max(columns, 1) * kColumnPitch - 10,
          kTop + static_cast<double>(perColumn) * kRowHeight + 15};
}

void draw_symbol_key(DrawingSurface& s, const std::vector<KeySymbol>& rows, int columns, double x,
                     double y, double scale, bool complete) {
  columns = std::max(columns, 1);
  const KeySize size = symbol_key_size(rows.size(), columns);
  s.pushView(x, y, size.width * scale, size.height * scale, x, y, scale);
  s.setColour(kWhite);
  s.fillRectangle(0, 0, size.width, size.height);
  drawTitle(s, size.width);
  const std::size_t perColumn =
      (rows.size() + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns);
  for (std::size_t i = 0; i < rows.size(); ++i)
    drawRow(s, rows[i], sampleBox(static_cast<int>(i / perColumn), static_cast<int>(i % perColumn)),
            kNameWidth, complete);
  s.popView();
}

}  // namespace tessarin
