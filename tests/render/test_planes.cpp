// Plane traces, their line patterns, and the corner symbol.
#include <gtest/gtest.h>

#include <vector>

#include "render/frame.hpp"
#include "render/placement.hpp"
#include "render/planes.hpp"
#include "support.hpp"

namespace tessarin {
namespace {

using test::Op;
using test::RecordingSurface;
using test::Seg;

Module1 record_with_pen(double pf, Integer linethickness) {
  Module1 m = test::screen_record();
  m.pf = pf;
  m.linethickness = linethickness;
  return m;
}

// A horizontal line from x = 15 on the 400-pixel canvas: the pattern runs
// while a period starts left of 380 and finishes the last one in full.
TEST(GraphLine, PatternPeriods) {
  struct Case {
    const char* name;
    Integer linethickness;  // p with pf 1
    int code;
    double drawPen;
    std::vector<double> starts;   // the first pieces
    std::vector<double> lengths;  // their lengths
    std::size_t pieces;
  };
  const Case cases[] = {
      {"solid p2", 2, kSolid, 2, {15}, {365}, 1},
      {"dotted p1", 1, kDotted, 1.5, {15, 19, 23}, {1, 1, 1}, 92},
      {"dotted p2", 2, kDotted, 3, {15, 24, 33}, {3, 3, 3}, 41},
      {"dashed p1", 1, kDashed, 1, {15, 25, 35}, {6, 6, 6}, 37},
      {"dashed p2", 2, kDashed, 2, {15, 35, 55}, {12, 12, 12}, 19},
      {"dash-dot p1", 1, kDashDot, 1, {15, 23.4, 27.6, 36}, {6, 1.5, 6, 1.5}, 58},
      {"dash-dot p2", 2, kDashDot, 2, {15, 33, 42, 60}, {12, 3, 12, 3}, 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Module1 m = record_with_pen(1, c.linethickness);
    RecordingSurface s;
    s.pen = static_cast<double>(c.linethickness);
    graphLine(s, m, screen_geometry(m), 15, 100, 380, 100, c.code);
    ASSERT_EQ(s.log.size(), c.pieces);
    for (std::size_t i = 0; i < c.starts.size(); ++i)
      EXPECT_TRUE(
          test::same_line(s.log[i], Seg{c.starts[i], 100, c.starts[i] + c.lengths[i], 100}));
    for (const auto& piece : s.log) EXPECT_DOUBLE_EQ(piece.pen, c.drawPen);
    // The last period starts left of the stop (a dash-dot period ends with its short dash).
    EXPECT_LT(s.log[s.log.size() - (c.code == kDashDot ? 2 : 1)].a, 380.0);
    EXPECT_DOUBLE_EQ(s.pen, static_cast<double>(c.linethickness)) << "pen left at p";
  }
}

TEST(GraphLine, LastDashRunsPastTheStopAndVerticalLinesStopAtTheBottom) {
  const Module1 m = test::screen_record();  // p = 2
  RecordingSurface s;
  graphLine(s, m, screen_geometry(m), 15, 100, 380, 100, kDashed);
  EXPECT_TRUE(test::same_line(s.log.back(), Seg{375, 100, 387, 100}));

  RecordingSurface v;
  graphLine(v, m, screen_geometry(m), 100, 15, 100, 285, kDashed);  // stops at 285 = 300 - 300/20
  ASSERT_EQ(v.log.size(), 14u);
  EXPECT_TRUE(test::same_line(v.log[1], Seg{100, 35, 100, 47}));
  EXPECT_TRUE(test::same_line(v.log.back(), Seg{100, 275, 100, 287}));
}

// What no caller passes still ends: the plain line, the pen back at p.
TEST(GraphLine, UnknownCodesAndBackwardLinesDrawThePlainLine) {
  struct Case {
    const char* name;
    float x1, y1, x2, y2;
    int code;
  };
  const Case cases[] = {
      {"code 7", 20, 50, 300, 50, 7},
      {"code -1", 20, 50, 300, 50, -1},
      {"leftwards", 300, 50, 20, 50, kDashed},
      {"upwards", 50, 280, 50, 20, kDotted},
      {"up and right", 20, 280, 300, 20, kDashDot},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Module1 m = test::screen_record();
    RecordingSurface s;
    s.pen = 9;
    graphLine(s, m, screen_geometry(m), c.x1, c.y1, c.x2, c.y2, c.code);
    ASSERT_EQ(s.log.size(), 1u);
    EXPECT_TRUE(test::same_line(s.log[0], Seg{c.x1, c.y1, c.x2, c.y2}));
    EXPECT_DOUBLE_EQ(s.pen, 2);
  }
}

TEST(GraphLine, PatternStartingPastTheStopDrawsNothing) {
  const Module1 m = test::screen_record();
  RecordingSurface s;
  graphLine(s, m, screen_geometry(m), 380, 100, 395, 100, kDotted);
  EXPECT_TRUE(s.log.empty());
  EXPECT_DOUBLE_EQ(s.pen, 2);
}

// Every trace is first erased in white along its whole length, then drawn;
// traces run from a twentieth of the canvas to nineteen twentieths.
TEST(Traces, EraseThenDrawAtTheRepeatsOfThePlane) {
  struct Case {
    bool horizontal;
    float intersect;
    std::vector<double> at;  // pixel y (horizontal) or x (vertical) of each trace
  };
  const Case cases[] = {
      {true, 0, {30, 150, 270}},  {true, 1, {90, 210}},   {true, 2, {30, 150, 270}},
      {false, 0, {40, 200, 360}}, {false, 1, {120, 280}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.horizontal ? "horiz " : "vert ") << c.intersect);
    const Module1 m = test::screen_record();
    RecordingSurface s;
    if (c.horizontal)
      horiz(s, m, screen_geometry(m), c.intersect, kSolid);
    else
      vert(s, m, screen_geometry(m), c.intersect, kSolid);
    const std::size_t n = c.at.size();
    ASSERT_EQ(s.log.size(), 2 * n);
    for (std::size_t i = 0; i < n; ++i) {
      const Seg seg =
          c.horizontal ? Seg{20, c.at[i], 380, c.at[i]} : Seg{c.at[i], 15, c.at[i], 285};
      EXPECT_TRUE(test::same_line(s.log[i], seg));
      EXPECT_EQ(s.log[i].colour, kWhite);
      EXPECT_TRUE(test::same_line(s.log[n + i], seg));
      EXPECT_EQ(s.log[n + i].colour, kNearBlack);
    }
  }
}

// The corner symbol just outside the bottom-right corner (360, 270): the
// mirror's arms run from x 364.8 to 384 at y 279.6 and up to y 259.2. Labels
// are two points smaller (12: "1/4" is 18 wide and 12 high here).
TEST(CornerSymbol, ArmsArrowsAndLabels) {
  struct Case {
    const char* name;
    int code;
    float intersect;
    float aa;
    std::vector<Seg> lines;
    const char* label;
    double lx, ly;
  };
  const Case cases[] = {
      {"mirror", 0, 0, 0, {{364.8, 279.6, 384, 279.6}, {384, 279.6, 384, 259.2}}, nullptr, 0, 0},
      {"mirror 1/2 monoclinic",
       0,
       2,
       kMonoclinicOffset,
       {{364.8, 279.6, 384, 279.6}, {384, 279.6, 385.6, 259.2}},
       "1/2",
       382.4 - 9,
       256.8},
      {"arrow up",
       1,
       1,
       0,
       {{374.4, 288, 393.6, 288},
        {393.6, 288, 393.6, 267.6},
        {393.6, 267.6, 390.4, 272.4},
        {393.6, 267.6, 396.8, 272.4}},
       "1/4",
       392 - 9,
       265.2},
      {"arrow left",
       2,
       2,
       0,
       {{374.4, 288, 393.6, 288},
        {393.6, 288, 393.6, 267.6},
        {374.4, 288, 380.8, 285.6},
        {374.4, 288, 380.8, 290.4}},
       "1/2",
       372.8 - 18,
       288 + 2.4},
      {"diagonal",
       3,
       1,
       0,
       {{374.4, 288, 393.6, 288},
        {393.6, 288, 393.6, 267.6},
        {393.6, 288, 384, 277.2},
        {384, 277.2, 384, 282},
        {384, 277.2, 388.8, 277.2}},
       "1/4",
       382.4 - 18,
       277.2 + 2.4},
      {"unknown code", 4, 1, 0, {}, nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Module1 m = test::screen_record();
    m.aa = c.aa;
    RecordingSurface s;
    s.size = 14;
    s.pen = 2;
    par(s, m, screen_geometry(m), c.intersect, c.code);
    const auto lines = s.of(Op::Line);
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_TRUE(test::same_line(lines[i], c.lines[i]));
    const auto texts = s.texts();
    if (c.label) {
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_TRUE(test::same_text(texts[0], c.label, c.lx, c.ly));
      EXPECT_FLOAT_EQ(texts[0].size, 12);
    } else {
      EXPECT_TRUE(texts.empty());
    }
    EXPECT_FLOAT_EQ(s.size, 14) << "size restored";
  }
}

TEST(PlaneSymbols, HiddenSymbolsDrawNothingAndKeepTheFont) {
  Module1 m = test::screen_record();
  m.sym = 0;
  RecordingSurface s;
  s.size = 14;
  horiz(s, m, screen_geometry(m), 0, kDashed);
  vert(s, m, screen_geometry(m), 1, kDotted);
  par(s, m, screen_geometry(m), 1, 3);
  EXPECT_TRUE(s.log.empty());
  EXPECT_FLOAT_EQ(s.size, 14);
}

}  // namespace
}  // namespace tessarin

namespace tessarin {
namespace {

// A d-glide entry in each view: across the drawing its traces at the eighth
// and the eighth half a cell on, with the pattern's arrows; in the drawing the
// diagonal corner labelled with its height.
TEST(DiamondGlideEntry, EachView) {
  const Module1 m = test::screen_record();  // cell from 40 to 360 across, 30 to 270 down
  struct Case {
    const char* entry;
    int view;
    bool corner;        // drawn as the corner symbol
    bool horizontal;    // else vertical traces
    double at1, at2;    // the traces' screen coordinates
    const char* label;  // the corner's height label
  };
  const Case cases[] = {
      {"g134", 1, false, true, 30 + 240 / 8.0, 30 + 240 * 5 / 8.0, ""},  // x = 1/8 down the ab view
      {"g134", 3, false, false, 40 + 320 / 8.0, 40 + 320 * 5 / 8.0, ""},  // across the ca view
      {"g134", 2, true, false, 0, 0, "1/8"},
      {"g244", 2, false, true, 30 + 240 * 3 / 8.0, 30 + 240 * 7 / 8.0, ""},
      {"g364", 1, true, false, 0, 0, "7/8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.entry << " view " << c.view);
    RecordingSurface s;
    draw_entry(s, m, screen_geometry(m), c.view, parse_entry(c.entry));
    ASSERT_FALSE(s.log.empty());
    if (c.corner) {
      const auto texts = s.texts();
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts.front().text, c.label);
      continue;
    }
    // Every drawn piece lies on one of the two traces, and both are there.
    int on1 = 0, on2 = 0;
    for (const auto& p : s.log) {
      if (p.op != test::Op::Line || p.colour != kNearBlack) continue;
      const double a = c.horizontal ? p.b : p.a;
      const double b = c.horizontal ? p.d : p.c;
      if (std::abs(a - c.at1) < 1e-3 && std::abs(b - c.at1) < 1e-3) ++on1;
      if (std::abs(a - c.at2) < 1e-3 && std::abs(b - c.at2) < 1e-3) ++on2;
    }
    EXPECT_GT(on1, 10);
    EXPECT_GT(on2, 10);
    // The arrowheads: short strokes that leave the trace's line.
    int off = 0;
    for (const auto& p : s.log)
      if (p.op == test::Op::Line && p.colour == kNearBlack &&
          (c.horizontal ? std::abs(p.b - p.d) > 1e-3 : std::abs(p.a - p.c) > 1e-3))
        ++off;
    EXPECT_GT(off, 4);
  }
}

}  // namespace
}  // namespace tessarin
