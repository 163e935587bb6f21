// Two-fold axes (stubs and lenses) and inversion centres.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render/axis_symbols.hpp"
#include "render/frame.hpp"
#include "render/inversion.hpp"
#include "support.hpp"

namespace tessarin {
namespace {

using test::Op;
using test::RecordingSurface;
using test::Seg;

struct Coloured {
  Seg seg;
  std::uint32_t colour;
};

// One end of a stub pair, relative to the axis line at c with g = 6 on the
// screen canvas: a white clearing stroke, the stub, one barb, and for a
// rotation axis the second barb.
std::vector<Coloured> vertical_stubs(double c, bool rotation) {
  std::vector<Coloured> out = {{{c, 300, c, 273}, kWhite},
                               {{c, 294, c, 276}, kNearBlack},
                               {{c, 294, c + 6, 288}, kNearBlack}};
  if (rotation) out.push_back({{c, 294, c - 6, 288}, kNearBlack});
  out.push_back({{c, 0, c, 27}, kWhite});
  out.push_back({{c, 6, c, 24}, kNearBlack});
  out.push_back({{c, 6, c + 6, 12}, kNearBlack});
  if (rotation) out.push_back({{c, 6, c - 6, 12}, kNearBlack});
  return out;
}

std::vector<Coloured> horizontal_stubs(double d, bool rotation) {
  std::vector<Coloured> out = {{{390, d, 363, d}, kWhite},
                               {{384, d, 366, d}, kNearBlack},
                               {{384, d, 378, d - 6}, kNearBlack}};
  if (rotation) out.push_back({{384, d, 378, d + 6}, kNearBlack});
  out.push_back({{10, d, 37, d}, kWhite});
  out.push_back({{16, d, 34, d}, kNearBlack});
  out.push_back({{16, d, 22, d + 6}, kNearBlack});
  if (rotation) out.push_back({{16, d, 22, d - 6}, kNearBlack});
  return out;
}

// Axes lying in the drawing plane repeat every half cell; stubs that would
// fall below the canvas are skipped, those left of it are clipped by the
// surface. Labels (14-point text: "1/4" is 21 wide) sit beside every stub.
TEST(AxisStubs, RepeatsBarbsAndLabels) {
  struct Case {
    const char* name;
    bool vertical;
    Integer screw;
    float q, h;
    std::vector<double> at;  // pixel x (vertical) or y (horizontal) of each repeat
  };
  const Case cases[] = {
      {"rotation along the vertical at 0", true, 0, 0, 0, {-120, 40, 200, 360}},
      {"screw along the vertical at 1/4, height 1/4", true, 1, 1, 1, {-40, 120, 280, 440}},
      {"rotation along the horizontal at 1/2, height 1/2", false, 0, 2, 2, {30, 150, 270}},
      {"screw along the horizontal at 1/4", false, 1, 1, 0, {-30, 90, 210}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Module1 m = test::screen_record();
    RecordingSurface s;
    s.size = 14;
    if (c.vertical)
      vertaxis(s, m, screen_geometry(m), c.screw, c.q, c.h);
    else
      horizaxis(s, m, screen_geometry(m), c.screw, c.q, c.h);
    const bool rotation = c.screw == 0;
    const auto lines = s.of(Op::Line);
    const std::size_t perRepeat = rotation ? 8 : 6;
    ASSERT_EQ(lines.size(), perRepeat * c.at.size());
    for (std::size_t i = 0; i < c.at.size(); ++i) {
      const auto expected =
          c.vertical ? vertical_stubs(c.at[i], rotation) : horizontal_stubs(c.at[i], rotation);
      for (std::size_t k = 0; k < perRepeat; ++k) {
        EXPECT_TRUE(test::same_line(lines[i * perRepeat + k], expected[k].seg));
        EXPECT_EQ(lines[i * perRepeat + k].colour, expected[k].colour);
      }
    }
    const auto texts = s.texts();
    if (c.h == 0) {
      EXPECT_TRUE(texts.empty());
      continue;
    }
    ASSERT_EQ(texts.size(), 2 * c.at.size());
    const std::string label = c.h == 1 ? "1/4" : "1/2";
    for (std::size_t i = 0; i < c.at.size(); ++i) {
      if (c.vertical) {
        EXPECT_TRUE(test::same_text(texts[2 * i], label, c.at[i] + 6, 276 + 14.0 / 3));
        EXPECT_TRUE(test::same_text(texts[2 * i + 1], label, c.at[i] + 6, 24));
      } else {
        EXPECT_TRUE(test::same_text(texts[2 * i], label, 384 - 10.5, c.at[i] - 3.5));
        EXPECT_TRUE(test::same_text(texts[2 * i + 1], label, 16 - 10.5, c.at[i] - 3.5));
      }
    }
  }
}

// The lens is 2g wide and 4g high with g = 0.1 x min(margins) x sqrt(line
// thickness), whatever the pen scale; a screw's tails use a pen of g/2.
TEST(AxisLens, SizeFollowsMarginsAndLineThicknessOnly) {
  struct Case {
    double pf;
    Integer linethickness;
    double g;
  };
  const Case cases[] = {
      {1, 2, 3 * std::sqrt(2.0)},  // 4.24 pixels
      {1, 5, 3 * std::sqrt(5.0)},  // 6.7
      {4, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.linethickness);
    Module1 m = test::screen_record();
    m.pf = c.pf;
    m.linethickness = c.linethickness;
    RecordingSurface s;
    paraxis(s, m, screen_geometry(m), 1, 2, 2);  // through the cell centre (200, 150)
    const auto lenses = s.of(Op::FillOval);
    ASSERT_EQ(lenses.size(), 12u);  // the row at v = 3/2 is skipped
    const double g = static_cast<float>(c.g);
    EXPECT_TRUE(test::same_shape(lenses[4], Op::FillOval, 200 - g, 150 - 2 * g, 2 * g, 4 * g));
    const auto tails = s.of(Op::Line);
    ASSERT_EQ(tails.size(), 24u);
    EXPECT_TRUE(test::same_line(tails[8], Seg{200, 150 + 1.5 * g, 200 - g, 150 + 2.5 * g}));
    EXPECT_TRUE(test::same_line(tails[9], Seg{200 - g / 2, 150 - 2 * g, 200 + g / 2, 150 - 3 * g}));
    EXPECT_NEAR(tails[8].pen, g / 2, 1e-9);
    EXPECT_DOUBLE_EQ(s.pen, c.pf * static_cast<double>(c.linethickness));
  }
}

// A screw axis through (1/4, 1/4): lenses with tails at 1/4 and 3/4 in both
// directions inside the cell; the repeats at -1/4 and 5/4 lie off the canvas
// or are skipped. In a monoclinic cell a lens one cell lower sits 16 pixels
// further left.
TEST(AxisLens, RepeatsAndMonoclinicSlant) {
  for (float aa : {0.0f, kMonoclinicOffset}) {
    Module1 m = test::screen_record();
    m.aa = aa;
    RecordingSurface s;
    paraxis(s, m, screen_geometry(m), 0, 1, 1);
    EXPECT_TRUE(s.of(Op::Line).empty()) << "a rotation axis has no tails";
    std::vector<std::pair<double, double>> inside;
    for (const auto& lens : s.of(Op::FillOval)) {
      const double x = lens.a + lens.c / 2, y = lens.b + lens.d / 2;
      if (x > 0 && x < 400 && y > 0 && y < 300) inside.push_back({x, y});
    }
    ASSERT_EQ(inside.size(), 4u) << aa;
    const double shift = aa == 0 ? 0 : 16;
    // Order: i (horizontal repeat) outer, j (vertical) inner.
    EXPECT_NEAR(inside[0].first, 120 - shift / 4, 1e-3);
    EXPECT_NEAR(inside[0].second, 90, 1e-3);
    EXPECT_NEAR(inside[1].first, 120 - 3 * shift / 4, 1e-3);
    EXPECT_NEAR(inside[1].second, 210, 1e-3);
    EXPECT_NEAR(inside[2].first, 280 - shift / 4, 1e-3);
    EXPECT_NEAR(inside[3].first, 280 - 3 * shift / 4, 1e-3);
  }
}

// Inversion centres: radius 0.09 x 30 x sqrt 2 = 3.82 on the screen canvas,
// white interior first, then the outline at half the pen, the pen restored.
TEST(InversionCentre, RepeatsLabelsAndSlant) {
  struct Case {
    const char* name;
    float skew, qu, qv, h;
    std::vector<std::pair<double, double>> centres;
    bool labelled;
  };
  const Case cases[] = {
      {"origin",
       0,
       0,
       0,
       0,
       {{40, 30},
        {40, 150},
        {40, 270},
        {200, 30},
        {200, 150},
        {200, 270},
        {360, 30},
        {360, 150},
        {360, 270}},
       false},
      {"quarter, height 1/4",
       0,
       1,
       1,
       1,
       {{120, 90}, {120, 210}, {280, 90}, {280, 210}, {680, 90}, {680, 210}},
       true},
      {"height 1/2 is not labelled",
       0,
       2,
       0,
       2,
       {{40, 30},
        {40, 150},
        {40, 270},
        {200, 30},
        {200, 150},
        {200, 270},
        {360, 30},
        {360, 150},
        {360, 270}},
       false},
      {"monoclinic slant",
       kMonoclinicOffset,
       1,
       1,
       1,
       {{116, 90}, {108, 210}, {276, 90}, {268, 210}, {676, 90}, {668, 210}},
       true},
  };
  const double r = static_cast<float>(0.09 * 30 * std::sqrt(2.0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Module1 m = test::screen_record();
    RecordingSurface s;
    s.pen = 2;
    inversion(s, m, screen_geometry(m), c.skew, c.qu, c.qv, c.h);
    const std::size_t per = c.labelled ? 3 : 2;
    ASSERT_EQ(s.log.size(), per * c.centres.size());
    for (std::size_t i = 0; i < c.centres.size(); ++i) {
      const auto [x, y] = c.centres[i];
      const auto& fill = s.log[per * i];
      const auto& outline = s.log[per * i + 1];
      EXPECT_TRUE(test::same_shape(fill, Op::FillOval, x - r, y - r, 2 * r, 2 * r));
      EXPECT_EQ(fill.colour, kWhite);
      EXPECT_TRUE(test::same_shape(outline, Op::Oval, x - r, y - r, 2 * r, 2 * r));
      EXPECT_EQ(outline.colour, kNearBlack);
      EXPECT_DOUBLE_EQ(outline.pen, 1);
      if (c.labelled) {
        EXPECT_TRUE(test::same_text(s.log[per * i + 2], "1/4", x + 5 + r / 2, y + 5));
      }
    }
    EXPECT_DOUBLE_EQ(s.pen, 2);
  }
}

TEST(PointSymbols, HiddenSymbolsDrawNothing) {
  Module1 m = test::screen_record();
  m.sym = 0;
  RecordingSurface s;
  vertaxis(s, m, screen_geometry(m), 0, 0, 1);
  horizaxis(s, m, screen_geometry(m), 1, 1, 2);
  paraxis(s, m, screen_geometry(m), 1, 1, 1);
  inversion(s, m, screen_geometry(m), 0, 1, 1, 1);
  EXPECT_TRUE(s.log.empty());
}

}  // namespace
}  // namespace tessarin
