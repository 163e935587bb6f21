/*
 * Draws the equivalent positions of the current view as small circles. Each circle gets a height
 * mark (+, −, .5+ and so on) relative to the first position's height, plus a comma for positions
 * of opposite hand. `plot_equiv` projects the listed positions and marks exact height matches.
 * `orbit_glyphs` handles a full orbit for the complete diagram: it drops repeats modulo whole
 * cells, marks heights cyclically, and repeats each point at every copy within the band kept near
 * the cell.
 */
#include "render/positions.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace tessarin {

namespace {

// The tests of the labels, in their order: the first that holds wins.
template <typename Near>
HeightMark mark_of(double h, double b, Near near) {
  // Order decides ties. With b = 0.25, a height of 0.75 matches both 1 − b and 0.5 + b, and Minus
  // wins.
  if (near(h - b)) return HeightMark::Plus;
  if (near(h - (1 - b))) return HeightMark::Minus;
  if (near(h - (0.5 + b))) return HeightMark::HalfPlus;
  if (near(h - (0.5 - b))) return HeightMark::HalfMinus;
  return HeightMark::None;
}

// Whole-cell differences count as none.
bool near_cyclic(double d) {
  // The difference is reduced to [0, 1) first. A d of −1.00003 becomes 0.99997 and counts as near.
  const double f = d - std::floor(d);
  return f < 0.0001 || f > 1 - 0.0001;
}

// The orbit's marks: those of the positions list modulo whole cells, then
// the quarter heights only diamond glides reach.
HeightMark cyclic_mark(double h, double b) {
  const HeightMark mark = mark_of(h, b, near_cyclic);
  if (mark != HeightMark::None) return mark;
  // These are tried only after the four basic marks fail. With b = 0.1, a height of 0.35 matches
  // none of 0.1, 0.9, 0.6 or 0.4, then matches 0.25 + b and gives QuarterPlus.
  if (near_cyclic(h - (0.25 + b))) return HeightMark::QuarterPlus;
  if (near_cyclic(h - (0.25 - b))) return HeightMark::QuarterMinus;
  if (near_cyclic(h - (0.75 + b))) return HeightMark::ThreeQuartersPlus;
  if (near_cyclic(h - (0.75 - b))) return HeightMark::ThreeQuartersMinus;
  return HeightMark::None;
}

// The band of positions kept near the cell (see make_equiv): every copy of a
// fraction in [0, 1) that lies strictly between -0.09 and 1.09.
std::vector<double> copies(double f) {
  // Examples: f = 0.05 yields 0.05 and 1.05. f = 0.5 yields only 0.5. f = 1.02 is reduced to 0.02
  // and yields 0.02 and 1.02.
  f -= std::floor(f);
  std::vector<double> out;
  for (int k = -1; k <= 1; ++k)
    if (f + k > -0.09 && f + k < 1.09) out.push_back(f + k);
  return out;
}

// The point's coordinate along crystal axis 1 (a), 2 (b) or 3 (c).
double coordinate(const OrbitPoint& o, int axis) { return axis == 1 ? o.x : axis == 2 ? o.y : o.z; }

}  // namespace

double position_radius(const ViewGeometry& g) {
  // The radius is two fifths of the smaller of the two borders.
  return static_cast<float>(0.4 * static_cast<double>(std::min(g.xbord, g.ybord)));
}

// + and − go left of the circle, 1.75r from its centre. The half and quarter marks go right of it.
// Plus marks sit r/2 above the centre's baseline, minus marks r below.
PlacedText mark_label(HeightMark mark, double x, double y, double r) {
  switch (mark) {
    case HeightMark::Plus: return {"+", x - 1.75 * r, y - r / 2};
    case HeightMark::Minus: return {kEnDash, x - 1.75 * r, y + r};
    case HeightMark::HalfPlus: return {".5+", x + r, y - r / 2};
    case HeightMark::HalfMinus: return {std::string(".5") + kEnDash, x + r, y + r};
    case HeightMark::QuarterPlus: return {".25+", x + r, y - r / 2};
    case HeightMark::QuarterMinus: return {std::string(".25") + kEnDash, x + r, y + r};
    case HeightMark::ThreeQuartersPlus: return {".75+", x + r, y - r / 2};
    case HeightMark::ThreeQuartersMinus: return {std::string(".75") + kEnDash, x + r, y + r};
    case HeightMark::None: break;
  }
  return {"", x, y};
}

PlacedText mark_comma(HeightMark mark, double x, double y, double r) {
  switch (mark) {
    // The comma sits just beside the label's side of the circle, shifted a third of r towards the
    // label's row.
    case HeightMark::Plus: return {",", x - 0.6 * r, y - r / 3};
    case HeightMark::Minus: return {",", x - 0.6 * r, y + r / 3};
    case HeightMark::HalfPlus:
    case HeightMark::QuarterPlus:
    case HeightMark::ThreeQuartersPlus: return {",", x, y - r / 3};
    case HeightMark::HalfMinus:
    case HeightMark::QuarterMinus:
    case HeightMark::ThreeQuartersMinus: return {",", x, y + r / 3};
    case HeightMark::None: break;
  }
  return {"", x, y};
}

// Builds the mark as in the printed tables, combining a fraction sign with a plus or the minus
// piece. None gives an empty string.
std::string tables_height(HeightMark mark) {
  const std::string minus = "\xE2\x88\x92", half = "\xC2\xBD", quarter = "\xC2\xBC",
                    threeQuarters = "\xC2\xBE";
  switch (mark) {
    case HeightMark::Plus: return "+";
    case HeightMark::Minus: return minus;
    case HeightMark::HalfPlus: return half + "+";
    case HeightMark::HalfMinus: return half + minus;
    case HeightMark::QuarterPlus: return quarter + "+";
    case HeightMark::QuarterMinus: return quarter + minus;
    case HeightMark::ThreeQuartersPlus: return threeQuarters + "+";
    case HeightMark::ThreeQuartersMinus: return threeQuarters + minus;
    case HeightMark::None: break;
  }
  return {};
}

// Drawn at twice the label size, which is restored afterwards.
void draw_comma(DrawingSurface& s, double x, double y) {
  const float size = s.fontSize();
  s.setFontSize(2 * size);
  s.drawText(",", x, y);
  s.setFontSize((2 * size) / 2);
}

double reference_height(const Module1& m, int view) {
  const View* v = view_of(view);
  // This is the first position's coordinate along the viewing axis. An unknown view gives 0.
  return v ? m.pos[v->axes.along][1] : 0;
}

void plot_equiv(DrawingSurface& s, const Module1& m, const ViewGeometry& g, int view) {
  s.setFontName("Times New Roman");
  const double r = position_radius(g);

  // Projection: rows 1 and 2 are the screen fractions u and v, row 3 the
  // height along the viewing direction, row 4 the handedness.
  const View* v = view_of(view);
  // Indices start at 1 to match m.pos. proj[4][4] copies row 4 of each position through unchanged,
  // so projected[4] keeps its sign of handedness.
  float proj[5][5] = {};
  proj[4][4] = 1;
  if (v) proj[1][v->axes.across] = proj[2][v->axes.down] = proj[3][v->axes.along] = 1;
  const bool leans = v && v->leans;
  // The position count is clamped to 0..kPositionSlots, so a negative or oversized m.np cannot
  // read beyond the table.
  const Integer count = std::clamp<Integer>(m.np, 0, kPositionSlots);

  const double p = symbol_pen(m, g);
  // The general position's height, which "+" marks.
  const double base = static_cast<float>(reference_height(m, view));
  for (Integer j = 1; j <= count; ++j) {
    float projected[5] = {};
    for (int k = 1; k <= 4; ++k) {
      float sum = 0;
      for (int l = 1; l <= 4; ++l) sum += proj[k][l] * m.pos[l][j];
      projected[k] = sum;
    }
    // In a leaning view, each circle moves left by its v fraction times aa before conversion to
    // pixels.
    const float d = leans ? projected[2] * m.aa : 0.0f;
    s.setPenSize(p / 2);
    const double x = xw(g, projected[1] - d), y = yh(g, projected[2]);
    s.drawOval(x - r, y - r, 2 * r, 2 * r);
    s.setPenSize(p);

    // The match here is exact, not cyclic. With b = 0.25, a height of 1.25 matches none of the
    // four tests, so that circle gets no label and no comma.
    const HeightMark mark =
        mark_of(projected[3], base, [](double diff) { return std::abs(diff) < 0.0001; });
    if (mark == HeightMark::None) continue;
    const PlacedText label = mark_label(mark, x, y, r);
    s.drawLabel(label.text, {label.x, label.y, LabelRole::Position, {}});
    if (projected[4] < 0) {
      const PlacedText comma = mark_comma(mark, x, y, r);
      draw_comma(s, comma.x, comma.y);
    }
  }
  s.setFontName("Helvetica");
}

std::vector<PositionGlyph> orbit_glyphs(const Module1& m, int view,
                                        const std::vector<OrbitPoint>& orbit) {
  const View* v = view_of(view);
  if (!v) return {};
  const double b = reference_height(m, view);
  std::vector<PositionGlyph> out;
  std::vector<const OrbitPoint*> seen;
  for (const OrbitPoint& o : orbit) {
    // Points are repeats when their hands agree and every coordinate differs by whole cells. The
    // first occurrence is kept, and `seen` points into `orbit`.
    const bool repeated = std::any_of(seen.begin(), seen.end(), [&](const OrbitPoint* q) {
      return q->hand == o.hand && near_cyclic(q->x - o.x) && near_cyclic(q->y - o.y) &&
             near_cyclic(q->z - o.z);
    });
    if (repeated) continue;
    seen.push_back(&o);
    const double u = coordinate(o, v->axes.across), w = coordinate(o, v->axes.down);
    const HeightMark mark = cyclic_mark(coordinate(o, v->axes.along), b);
    // Each kept point gives one glyph per pair of copies. A point at u = 0, w = 0 appears at all
    // four corners; one at u = 0, w = 0.5 appears twice.
    for (double cu : copies(u))
      for (double cw : copies(w)) out.push_back({cu, cw, mark, o.hand < 0});
  }
  return out;
}

}  // namespace tessarin
