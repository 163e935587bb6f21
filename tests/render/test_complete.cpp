// The complete diagram: every element of the group by the Tables'
// conventions, one symbol per place, labels that never collide, positions
// from the orbit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "render/axis_symbols.hpp"
#include "render/complete.hpp"
#include "render/display.hpp"
#include "render/frame.hpp"
#include "render/key.hpp"
#include "render/label_layout.hpp"
#include "render/planes.hpp"
#include "render/positions.hpp"
#include "render/view_picture.hpp"
#include "support.hpp"

namespace tessarin {
namespace {

using test::Op;
using test::Primitive;
using test::RecordingSurface;

// Builders for hand-made element lists (24ths of the edges).
PlaneGlide glide(char letter, GroupVector v = {}, bool typed = false) { return {v, letter, typed}; }
PlaneElement plane(int normal, int location, std::vector<PlaneGlide> glides) {
  return {normal, location, std::move(glides)};
}
AxisElement axis(int direction, GroupVector point, bool screw, bool typed = false) {
  return {direction, point, screw, typed};
}

RecordingSurface paint(const Module1& m, int view, const GroupElements& e,
                       const std::vector<OrbitPoint>& orbit = {}, bool colourDerived = true) {
  const ViewGeometry g = screen_geometry(m);
  RecordingSurface s;
  clearwin(s, m, g);
  s.log.clear();
  // Laid out as draw_view lays out a view.
  PictureRecorder r(s, static_cast<double>(g.canvaswidth), static_cast<double>(g.canvasheight));
  display_complete(r, m, g, view, e, orbit, colourDerived);
  r.finish().paint(s);
  return s;
}

bool ink(const Primitive& p) {
  return p.colour != kWhite && p.colour != kBlue && p.op != Op::FillRect;
}

// The pieces drawn along one horizontal line (y) or vertical line (x) of the
// screen canvas, in the order drawn, white and blue left out.
std::vector<Primitive> along(const RecordingSurface& s, bool horizontal, double at) {
  std::vector<Primitive> out;
  for (const Primitive& p : s.of(Op::Line)) {
    if (!ink(p)) continue;
    const bool on = horizontal ? std::abs(p.b - at) < 1e-3 && std::abs(p.d - at) < 1e-3
                               : std::abs(p.a - at) < 1e-3 && std::abs(p.c - at) < 1e-3;
    if (on) out.push_back(p);
  }
  return out;
}

double length(const Primitive& p) { return std::hypot(p.c - p.a, p.d - p.b); }

// The lengths of the first pieces of a trace: {360} solid, {12, 12, 12}
// dashed, {3, 3, 3} dotted, {12, 3, 12} dash-dot, {12, 3, 3} dash-dot-dot.
std::vector<double> pattern(const std::vector<Primitive>& pieces) {
  std::vector<double> out;
  for (std::size_t i = 0; i < pieces.size() && i < 3; ++i)
    out.push_back(std::round(length(pieces[i])));
  return out;
}

// Text boxes as the placer and the recording surface's metrics see them.
PixelBox box_of(const Primitive& t) {
  return text_box(t.a, t.b, test::characters(t.text) * t.size / 2, t.size);
}

bool overlaps(const PixelBox& a, const PixelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool drawn_in_ink(const RecordingSurface& s, const TraceSpan& t, double shift) {
  const auto lines = s.of(Op::Line);
  return std::any_of(lines.begin(), lines.end(), [&](const Primitive& p) {
    return ink(p) && test::same_line(p, {t.x1, t.y1 + shift, t.x2, t.y2 + shift});
  });
}

// A corner symbol as drawn: its code, and how far (in pixels, up is
// negative) the diagram stacked it from where `par` draws it.
struct DrawnCorner {
  int code;
  double shift;
};

// The corner symbols in `s`, lowest first. A symbol is there when every line
// of it is, shifted alike; of those sharing an arm, the one with most lines
// (a double glide's arrows include those of the single glides).
std::vector<DrawnCorner> corners_drawn(const RecordingSurface& s, const Module1& m) {
  const ViewGeometry g = screen_geometry(m);
  std::map<double, std::pair<std::size_t, int>> byShift;  // shift -> (lines, code)
  for (int code = kCornerMirror; code <= kCornerOtherDiagonal; ++code) {
    const std::vector<TraceSpan> lines = corner_segments(m, g, code, 0);
    const TraceSpan& arm = lines.front();
    for (const Primitive& p : s.of(Op::Line)) {
      if (!ink(p) || !test::same_line(p, {arm.x1, p.b, arm.x2, p.b})) continue;
      const double shift = p.b - arm.y1;
      const bool whole = std::all_of(lines.begin(), lines.end(),
                                     [&](const TraceSpan& t) { return drawn_in_ink(s, t, shift); });
      auto& best = byShift[std::round(shift * 1000) / 1000];
      if (whole && lines.size() > best.first) best = {lines.size(), code};
    }
  }
  std::vector<DrawnCorner> out;
  for (auto it = byShift.rbegin(); it != byShift.rend(); ++it)
    if (it->second.first > 0) out.push_back({it->second.second, it->first});
  return out;
}

// The box of a drawn corner symbol, in pixels.
PixelBox corner_box_of(const Module1& m, const DrawnCorner& c) {
  PixelBox b = corner_box(m, screen_geometry(m), c.code, 0);
  b.top += c.shift;
  b.bottom += c.shift;
  return b;
}

// Labels: every text but the commas, which sit inside their circles.
std::vector<Primitive> labels(const RecordingSurface& s) {
  std::vector<Primitive> out;
  for (const Primitive& t : s.texts())
    if (t.text != ",") out.push_back(t);
  return out;
}

// On one place of a plane the first glide in the Tables' order is drawn,
// whatever order the list holds them in. A plane normal to a at 0 cuts the
// ab view in horizontal traces at 0, 1/2 and 1.
TEST(CompleteDiagram, OnePlaneOneSymbolByPriority) {
  struct Case {
    const char* name;
    std::vector<PlaneGlide> glides;
    std::vector<double> pattern;
  };
  const Case cases[] = {
      {"m before c", {glide('c', {0, 0, 12}), glide('m')}, {360}},
      {"e before n",
       {glide('n', {0, 12, 12}), glide('e', {0, 12, 0}), glide('e', {0, 0, 12})},
       {12, 3, 3}},
      {"b before n", {glide('n', {0, 12, 12}), glide('b', {0, 12, 0})}, {12, 12, 12}},
      {"c alone: along the view", {glide('c', {0, 0, 12})}, {3, 3, 3}},
      {"n before d", {glide('d', {0, 6, 6}), glide('n', {0, 12, 12})}, {12, 3, 12}},
  };
  const Module1 m = test::screen_record();
  const ViewGeometry g = screen_geometry(m);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GroupElements e;
    e.planes = {plane(1, 0, c.glides)};
    const RecordingSurface s = paint(m, 1, e);
    for (double v : {0.0, 0.5, 1.0}) {
      const auto pieces = along(s, true, yh(g, static_cast<float>(v)));
      EXPECT_EQ(pattern(pieces), c.pattern) << "trace at " << v;
    }
    // Nothing else is drawn across the cell: one trace per place.
    EXPECT_TRUE(along(s, true, yh(g, 0.25f)).empty());
  }
}

// The patterns the entries never draw: the double glide plane's dash, dot,
// dot, and the diamond glide's dash-dot with an arrowhead on each dash.
TEST(CompleteDiagram, DoubleAndDiamondGlidePatterns) {
  const Module1 m = test::screen_record();  // p = 2
  const ViewGeometry g = screen_geometry(m);
  {
    RecordingSurface s;
    graphLine(s, m, g, 15, 100, 380, 100, kDashDotDot);
    ASSERT_GE(s.log.size(), 6u);
    const double starts[] = {15, 33, 42, 51, 69, 78}, lengths[] = {12, 3, 3, 12, 3, 3};
    for (int i = 0; i < 6; ++i)
      EXPECT_TRUE(test::same_line(s.log[i], {starts[i], 100, starts[i] + lengths[i], 100}));
  }
  for (const int code : {kDiamondAhead, kDiamondBack}) {
    RecordingSurface s;
    graphLine(s, m, g, 15, 100, 380, 100, code);
    ASSERT_GE(s.log.size(), 4u);
    // The dash, its two barbs meeting at the end the glide points to, the dot.
    const double tip = code == kDiamondAhead ? 27 : 15, back = code == kDiamondAhead ? -4 : 4;
    EXPECT_TRUE(test::same_line(s.log[0], {15, 100, 27, 100}));
    EXPECT_TRUE(test::same_line(s.log[1], {tip, 100, tip + back, 103}));
    EXPECT_TRUE(test::same_line(s.log[2], {tip, 100, tip + back, 97}));
    EXPECT_TRUE(test::same_line(s.log[3], {33, 100, 36, 100}));
  }
}

// A double glide plane: dash-dot-dot where it cuts the drawing, the corner
// with an arrow on each arm where it lies in it.
TEST(CompleteDiagram, DoubleGlidePlaneSymbols) {
  const Module1 m = test::screen_record();
  const ViewGeometry g = screen_geometry(m);
  GroupElements e;
  e.planes = {plane(3, 6, {glide('e', {0, 12, 0}), glide('e', {12, 0, 0})})};

  // The bc view: c across, so vertical traces at 1/4 and 3/4 only.
  const RecordingSurface bc = paint(m, 2, e);
  for (double u : {0.25, 0.75})
    EXPECT_EQ(pattern(along(bc, false, xw(g, static_cast<float>(u)))),
              (std::vector<double>{12, 3, 3}));
  EXPECT_TRUE(along(bc, false, xw(g, 0)).empty());

  // The ab view: along c, the corner symbol with an arrow on each arm, and
  // "1/4", wherever it was stacked.
  const RecordingSurface ab = paint(m, 1, e);
  const std::vector<DrawnCorner> corners = corners_drawn(ab, m);
  ASSERT_EQ(corners.size(), 1u);
  EXPECT_EQ(corners[0].code, kCornerDouble);
  const auto texts = ab.texts();
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](auto& t) { return t.text == "1/4"; }), 1);
}

// A 2 and a 2₁ on one line of the drawing stand side by side, each with its
// own arrowheads; only the one above the drawing carries a height.
TEST(CompleteDiagram, RotationAndScrewOnOneLineBothShow) {
  const Module1 m = test::screen_record();
  const ViewGeometry g = screen_geometry(m);
  const double unit = stub_unit(g), top = yh(g, 0);
  GroupElements e;
  e.axes = {axis(1, {0, 0, 0}, false, true), axis(1, {0, 0, 6}, true, true)};
  const RecordingSurface s = paint(m, 1, e);  // axes along a run down the ab view

  for (double u : {0.0, 0.5, 1.0}) {
    SCOPED_TRACE(u);
    const double c = xw(g, static_cast<float>(u));
    // Stubs above the cell, from 4 units to 1 over its top edge.
    std::vector<double> stubs;
    for (const Primitive& p : s.of(Op::Line))
      if (ink(p) && p.a == p.c && std::abs(p.b - (top - 4 * unit)) < 1e-3 &&
          std::abs(p.d - (top - unit)) < 1e-3 && std::abs(p.a - c) < axis_spacing(g))
        stubs.push_back(p.a);
    ASSERT_EQ(stubs.size(), 2u);
    std::sort(stubs.begin(), stubs.end());
    EXPECT_NEAR(stubs[1] - stubs[0], axis_spacing(g), 1e-3);
    EXPECT_GT(stubs[1] - stubs[0], 2 * unit) << "barbs apart";
    const auto barbs = [&](double x) {
      return std::count_if(s.log.begin(), s.log.end(), [&](const Primitive& p) {
        return p.op == Op::Line && ink(p) && std::abs(p.a - x) < 1e-3 &&
               std::abs(p.b - (top - 4 * unit)) < 1e-3 && p.c != p.a;
      });
    };
    EXPECT_EQ(barbs(stubs[0]), 2) << "the rotation, first";
    EXPECT_EQ(barbs(stubs[1]), 1) << "the screw's half arrow";
  }
  // "1/4" above and below each screw stub: 3 lines x 2 ends, beside the screw.
  const auto texts = s.texts();
  std::vector<Primitive> quarters;
  std::copy_if(texts.begin(), texts.end(), std::back_inserter(quarters),
               [](auto& t) { return t.text == "1/4"; });
  EXPECT_EQ(quarters.size(), 6u);
}

// Normal to the drawing a 2 and a 2₁ never share a point in a conventional
// cell; should they (a cell with half an edge's translation along them), the
// lens shows both: the screw's tails, the rotation's lens.
TEST(CompleteDiagram, RotationAndScrewThroughOnePoint) {
  const Module1 m = test::screen_record();
  GroupElements e;
  e.axes = {axis(3, {6, 6, 0}, true, true), axis(3, {6, 6, 0}, false, false)};
  const RecordingSurface s = paint(m, 1, e);
  const auto lenses = s.of(Op::FillOval);
  ASSERT_EQ(lenses.size(), 8u);  // 2 symbols at (1/4, 1/4), (3/4, 1/4), (1/4, 3/4), (3/4, 3/4)
  std::map<std::pair<double, double>, std::set<std::uint32_t>> inks;
  for (const auto& p : lenses) inks[{p.a, p.b}].insert(p.colour);
  EXPECT_EQ(inks.size(), 4u);
  for (const auto& [at, colours] : inks)
    EXPECT_EQ(colours, (std::set<std::uint32_t>{kNearBlack, kDerivedColour}));
  // The tails, in the screw's ink.
  const auto tails = std::count_if(s.log.begin(), s.log.end(), [](const Primitive& p) {
    return p.op == Op::Line && p.colour == kNearBlack;
  });
  EXPECT_EQ(tails, 8);
}

// Planes parallel to the drawing: one corner per height modulo 1/2 (the
// plane at h + 1/2 is the same symbol), none over another, each label
// nearest its own symbol.
TEST(CompleteDiagram, CornerSymbolsOnePerHeight) {
  const Module1 m = test::screen_record();
  GroupElements e;
  // In the ab view: a mirror at 0 (and its twin at 1/2), an a-glide at 1/4
  // (arrow up the side arm), a b-glide at 1/8 (arrow along the bottom arm).
  e.planes = {plane(3, 0, {glide('m')}), plane(3, 12, {glide('m')}),
              plane(3, 6, {glide('a', {12, 0, 0})}), plane(3, 18, {glide('a', {12, 0, 0})}),
              plane(3, 3, {glide('b', {0, 12, 0})})};
  // Axes along b at 0, 1/2 and 1 of a: stubs in the right margin where the
  // entries put the corner, and at the middle; the corners keep off them.
  e.axes = {axis(2, {0, 0, 0}, false)};
  const RecordingSurface s = paint(m, 1, e);
  const ViewGeometry g = screen_geometry(m);

  const std::vector<DrawnCorner> corners = corners_drawn(s, m);
  ASSERT_EQ(corners.size(), 3u);
  const std::map<int, std::string> kinds = {
      {kCornerMirror, "m"}, {kCornerVertical, "a"}, {kCornerHorizontal, "b"}};
  EXPECT_EQ(kinds.at(corners[0].code), "m") << "the lowest height lowest";
  std::set<int> codes;
  for (const DrawnCorner& c : corners) codes.insert(c.code);
  EXPECT_EQ(codes, (std::set<int>{kCornerMirror, kCornerVertical, kCornerHorizontal}));
  for (std::size_t i = 1; i < corners.size(); ++i)
    EXPECT_LT(corner_box_of(m, corners[i]).bottom, corner_box_of(m, corners[i - 1]).top)
        << "stacked clear of the one below";
  // Clear of the stubs in the right margin, whose barbs reach a stub unit
  // either side of their line.
  for (const DrawnCorner& c : corners) {
    const PixelBox box = corner_box_of(m, c);
    for (float v : {0.5f, 1.0f}) {
      const double stub = yh(g, v);
      EXPECT_TRUE(box.bottom < stub - stub_unit(g) || box.top > stub + stub_unit(g))
          << kinds.at(c.code) << " at " << c.shift;
    }
  }

  // "1/4" labels the a-glide, "1/8" the b-glide, nothing the mirror.
  const std::map<std::string, int> owner = {{"1/4", kCornerVertical}, {"1/8", kCornerHorizontal}};
  int count = 0;
  for (const Primitive& t : s.texts()) {
    if (!owner.count(t.text)) {
      EXPECT_NE(t.text, "1/2");
      continue;
    }
    ++count;
    const PixelBox b = box_of(t);
    const double middle = (b.top + b.bottom) / 2;
    // The nearest symbol: the stretch of height its lines take.
    const auto distance = [&](const DrawnCorner& c) {
      const PixelBox box = corner_box_of(m, c);
      return middle < box.top ? box.top - middle : middle > box.bottom ? middle - box.bottom : 0.0;
    };
    const DrawnCorner& nearest =
        *std::min_element(corners.begin(), corners.end(),
                          [&](auto& p, auto& q) { return distance(p) < distance(q); });
    EXPECT_EQ(nearest.code, owner.at(t.text)) << t;
  }
  EXPECT_EQ(count, 2);
}

// Typed elements in near-black, derived ones in the second ink, their
// labels with them; without the second ink all is near-black.
TEST(CompleteDiagram, DerivedElementsInTheSecondInk) {
  const Module1 m = test::screen_record();
  const ViewGeometry g = screen_geometry(m);
  GroupElements e;
  e.planes = {plane(1, 0, {glide('m', {}, true)}), plane(2, 0, {glide('m', {}, false)})};
  e.centres = {{{18, 18, 18}, false}};  // at 3/4, so also at 1/4; height 3/4, labelled 1/4
  for (const bool colourDerived : {true, false}) {
    SCOPED_TRACE(colourDerived);
    const RecordingSurface s = paint(m, 1, e, {}, colourDerived);
    const std::uint32_t derived = colourDerived ? kDerivedColour : kNearBlack;
    // Normal to a: the typed horizontal traces; normal to b: derived vertical ones.
    for (const auto& p : along(s, true, yh(g, 0.5f))) EXPECT_EQ(p.colour, kNearBlack);
    for (const auto& p : along(s, false, xw(g, 0.5f))) EXPECT_EQ(p.colour, derived);
    const auto circles = s.of(Op::Oval);
    ASSERT_EQ(circles.size(), 4u);
    std::set<std::pair<double, double>> at;
    for (const auto& c : circles) {
      EXPECT_EQ(c.colour, derived);
      at.insert({c.a + c.c / 2, c.b + c.d / 2});
    }
    const double near = xw(g, 0.25f), far = xw(g, 0.75f), high = yh(g, 0.25f), low = yh(g, 0.75f);
    EXPECT_EQ(at, (std::set<std::pair<double, double>>{
                      {near, high}, {near, low}, {far, high}, {far, low}}));
    for (const auto& t : s.texts())
      EXPECT_EQ(t.colour, t.text == "1/4" ? derived : kNearBlack) << t;
    if (!colourDerived) {
      for (const auto& p : s.log) EXPECT_NE(p.colour, kDerivedColour) << p;
    }
  }
}

// With nothing to draw the complete diagram is the frame, the letters and
// the step index where the entry-by-entry views put them.
TEST(CompleteDiagram, FrameAsTheEntriesDrawIt) {
  for (int view = 1; view <= 3; ++view) {
    Module1 m = test::screen_record();
    m.aa = kMonoclinicOffset;
    RecordingSurface entries;
    clearwin(entries, m, screen_geometry(m));
    entries.log.clear();
    draw_view(entries, m, screen_geometry(m), view, nullptr);
    const RecordingSurface complete = paint(m, view, {});
    const auto expected = entries.lines(kBlue), got = complete.lines(kBlue);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const Primitive& a = expected[i];
      EXPECT_TRUE(test::same_line(got[i], {a.a, a.b, a.c, a.d}));
      EXPECT_EQ(got[i].pen, a.pen);
    }
    auto texts = [](const RecordingSurface& s) {
      std::set<std::tuple<std::string, double, double>> out;
      for (const auto& t : s.texts()) out.insert({t.text, t.a, t.b});
      return out;
    };
    EXPECT_EQ(texts(complete), texts(entries)) << "view " << view;
  }
}

// A crowded diagram: axes of both kinds on every quarter line at two
// heights, centres and corners at several heights, the orbit of a general
// position. No label covers another or leaves the canvas, on the screen and
// on a small saved picture.
TEST(CompleteDiagram, LabelsNeverCollideNorLeaveTheCanvas) {
  GroupElements e;
  for (int dir = 1; dir <= 3; ++dir)
    for (int p = 0; p < 12; p += 6)
      for (int h : {0, 6, 3}) {
        GroupVector point{};
        point[static_cast<std::size_t>(dir % 3)] = p;
        point[static_cast<std::size_t>((dir + 1) % 3)] = h;
        e.axes.push_back(axis(dir, point, h == 3, h != 6));
      }
  for (int normal = 1; normal <= 3; ++normal) {
    e.planes.push_back(plane(normal, 0, {glide('m', {}, true)}));
    e.planes.push_back(plane(normal, 6, {glide('n', {12, 12, 12})}));
    e.planes.push_back(plane(normal, 3, {glide('d', {6, 6, 6})}));
  }
  for (int x : {0, 3, 6})
    for (int y : {0, 6}) e.centres.push_back({{x, y, (x + y) % 12}, x == 0});
  std::vector<OrbitPoint> orbit;
  for (double x : {0.1, 0.4, 0.6, 0.9})
    for (double y : {0.1, 0.6})
      for (double z : {0.1, 0.9, 0.35}) orbit.push_back({x, y, z, x < 0.5 ? 1 : -1});

  struct Geometry {
    Integer window;
    double pf;
  };
  for (const Geometry g : {Geometry{800, 1}, Geometry{600, 2}}) {
    for (int view = 1; view <= 3; ++view) {
      Module1 m;
      startup(m, g.window, g.window * 3 / 4);
      m.pf = g.pf;
      m.eqpos = 1;
      m.nsym = 16;  // a two-digit step index
      m.pos[1][1] = m.pos[2][1] = m.pos[3][1] = 0.1f;
      const RecordingSurface s = paint(m, view, e, orbit);
      const auto all = labels(s);
      SCOPED_TRACE(testing::Message() << "window " << g.window << " view " << view);
      ASSERT_GT(all.size(), 20u);
      for (std::size_t i = 0; i < all.size(); ++i) {
        const PixelBox a = box_of(all[i]);
        EXPECT_GE(a.left, 0) << all[i];
        EXPECT_GE(a.top, 0) << all[i];
        EXPECT_LE(a.right, static_cast<double>(m.canvaswidth)) << all[i];
        EXPECT_LE(a.bottom, static_cast<double>(m.canvasheight)) << all[i];
        for (std::size_t j = i + 1; j < all.size(); ++j)
          EXPECT_FALSE(overlaps(a, box_of(all[j]))) << all[i] << " and " << all[j];
      }
    }
  }
}

// The positions come from the orbit: each once, with every copy whose
// fractions lie within 0.09 outside the cell, whatever the orbit's order;
// the heights compared with the general position's modulo whole cells.
TEST(CompleteDiagram, PositionsFromTheOrbitWithEdgeCopies) {
  Module1 m = test::screen_record();
  const ViewGeometry g = screen_geometry(m);
  m.eqpos = 1;
  m.pos[1][1] = m.pos[2][1] = m.pos[3][1] = 0.1f;
  const std::vector<OrbitPoint> orbit = {
      {0.05, 0.5, 0.1, 1},   // near the top edge of the ab view: a copy below the cell
      {0.95, 0.5, 0.9, -1},  // near the bottom edge: a copy above
      {0.5, 0.02, 0.6, 1},   // on the left edge: a copy on the right
      {0.5, 0.5, 0.35, 1},   // a quarter above the general position
      {0.05, 0.5, 0.1, 1},   // listed twice, drawn once
  };
  const auto circles = [&](const std::vector<OrbitPoint>& o) {
    std::multiset<std::pair<double, double>> out;
    const double r = position_radius(g);
    for (const auto& p : paint(m, 1, {}, o).of(Op::Oval)) out.insert({p.a + r, p.b + r});
    return out;
  };
  // (u, v) = (y, x) in the ab view.
  const auto at = [&](float u, float v) { return std::pair<double, double>{xw(g, u), yh(g, v)}; };
  const std::multiset<std::pair<double, double>> expected = {
      at(0.5f, 0.05f), at(0.5f, 1.05f), at(0.5f, 0.95f), at(0.5f, -0.05f),
      at(0.02f, 0.5f), at(1.02f, 0.5f), at(0.5f, 0.5f)};
  const auto got = circles(orbit);
  ASSERT_EQ(got.size(), expected.size());
  auto e = expected.begin();
  for (const auto& [x, y] : got) {
    EXPECT_NEAR(x, e->first, 1e-3);
    EXPECT_NEAR(y, e->second, 1e-3);
    ++e;
  }
  EXPECT_EQ(circles({orbit.rbegin(), orbit.rend()}), got) << "order of the orbit";

  std::multiset<std::string> texts;
  for (const auto& t : paint(m, 1, {}, orbit).texts())
    if (t.font == "Times New Roman") texts.insert(t.text);
  // As the Tables write them: the minus sign, halves and quarters.
  const std::string minus = "\u2212";
  EXPECT_EQ(texts, (std::multiset<std::string>{"+", "+", minus, minus, ",", ",", "\u00BD+",
                                               "\u00BD+", "\u00BC+"}));
}

// The monoclinic cell leans in the ca view alone: there every centre, lens
// and position moves left by the offset times its fraction down the cell, as
// the frame's bottom edge does; the ab and bc views draw as for an upright
// cell.
TEST(CompleteDiagram, MonoclinicLeanMovesSymbolsAndPositionsInTheCaView) {
  GroupElements e;
  e.centres = {{{6, 0, 6}, true}};             // at (1/4, 0, 1/4)
  e.axes = {axis(2, {0, 0, 6}, false, true),   // 2 along b: a lens in the ca view
            axis(2, {6, 0, 0}, true, false)};  // and a 2₁
  const std::vector<OrbitPoint> orbit = {{0.1, 0.2, 0.3, 1}, {0.6, 0.2, 0.8, -1}};
  Module1 upright = test::screen_record();
  upright.eqpos = 1;
  upright.pos[1][1] = 0.1f;
  upright.pos[2][1] = 0.2f;
  upright.pos[3][1] = 0.3f;
  Module1 leaning = upright;
  leaning.aa = kMonoclinicOffset;
  const ViewGeometry g = screen_geometry(upright);
  const double width = xw(g, 1) - xw(g, 0), height = yh(g, 1) - yh(g, 0);

  // Centres of the circles and lenses, in drawing order.
  const auto shapes = [](const RecordingSurface& s) {
    std::vector<std::pair<double, double>> out;
    for (const Primitive& p : s.log)
      if (p.op == Op::Oval || p.op == Op::FillOval) out.push_back({p.a + p.c / 2, p.b + p.d / 2});
    return out;
  };
  for (const View& view : kViews) {
    SCOPED_TRACE(view.name);
    const auto before = shapes(paint(upright, view.number, e, orbit));
    const auto after = shapes(paint(leaning, view.number, e, orbit));
    ASSERT_EQ(after.size(), before.size());
    ASSERT_GT(before.size(), 10u);
    double moved = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
      const auto [x, y] = before[i];
      const double down = (y - yh(g, 0)) / height;
      const double lean = view.leans ? static_cast<double>(kMonoclinicOffset) : 0.0;
      EXPECT_NEAR(after[i].first, x - lean * down * width, 1e-3) << i;
      EXPECT_NEAR(after[i].second, y, 1e-3) << i;
      moved = std::max(moved, x - after[i].first);
    }
    EXPECT_EQ(moved > 1, view.leans);
  }
}

// The key says what the second ink means only when asked.
TEST(CompleteDiagram, KeyLineForTheSecondInk) {
  for (const bool asked : {false, true}) {
    RecordingSurface s;
    draw_key(s, 0, 0, 1, asked);
    EXPECT_DOUBLE_EQ(s.clips.front().h, asked ? kKeyDerivedHeight : kKeyHeight);
    const auto texts = s.texts();
    const bool said = std::any_of(texts.begin(), texts.end(), [](const Primitive& t) {
      return t.text.find("derived") != std::string::npos;
    });
    const bool teal = std::any_of(s.log.begin(), s.log.end(),
                                  [](const Primitive& p) { return p.colour == kDerivedColour; });
    EXPECT_EQ(said, asked);
    EXPECT_EQ(teal, asked);
  }
}

}  // namespace
}  // namespace tessarin
