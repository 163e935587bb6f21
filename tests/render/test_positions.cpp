// The equivalent positions: circles, height labels, commas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/frame.hpp"
#include "render/positions.hpp"
#include "support.hpp"

namespace tessarin {
namespace {

using test::Op;
using test::RecordingSurface;

const std::string kMinus = kEnDash;

struct P {
  float x, y, z, h;
};

Module1 with_positions(const std::vector<P>& list) {
  Module1 m = test::screen_record();
  m.np = static_cast<Integer>(list.size());
  for (std::size_t j = 0; j < list.size(); ++j) {
    const auto k = static_cast<Integer>(j + 1);
    m.pos[1][k] = list[j].x;
    m.pos[2][k] = list[j].y;
    m.pos[3][k] = list[j].z;
    m.pos[4][k] = list[j].h;
  }
  return m;
}

struct Label {
  std::string text;
  double x, y;
  float size;
};

// View 1 (height z, general position at z = 0.1); r = 12 on the screen
// canvas. Centres are (xw(y), yh(x)). Labels and commas sit at fixed offsets
// from the centre; commas are twice the label size.
TEST(Positions, HeightLabelsAndCommas) {
  const Module1 m = with_positions({
      {0.1f, 0.1f, 0.1f, 1},   // "+"                      centre (72, 54)
      {0.2f, 0.3f, 0.9f, -1},  // "-" and comma: 1 - b      centre (136, 78)
      {0.4f, 0.5f, 0.6f, -1},  // ".5+" and comma           centre (200, 126)
      {0.6f, 0.7f, 0.4f, 1},   // ".5-"                     centre (264, 174)
      {0.8f, 0.2f, 0.3f, -1},  // no height matches: bare circle
      {0.3f, 0.6f, 0.4f, -1},  // ".5-" and comma           centre (232, 102)
  });
  RecordingSurface s;
  s.size = 14;
  s.pen = 2;
  plot_equiv(s, m, screen_geometry(m), 1);

  const std::vector<Label> expected = {
      {"+", 72 - 21, 54 - 6, 14},
      {kMinus, 136 - 21, 78 + 12, 14},
      {",", 136 - 7.2, 78 + 4, 28},
      {".5+", 200 + 12, 126 - 6, 14},
      {",", 200, 126 - 4, 28},
      {".5" + kMinus, 264 + 12, 174 + 12, 14},
      {".5" + kMinus, 232 + 12, 102 + 12, 14},
      {",", 232, 102 + 4, 28},
  };
  const auto texts = s.texts();
  ASSERT_EQ(texts.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(test::same_text(texts[i], expected[i].text, expected[i].x, expected[i].y));
    EXPECT_FLOAT_EQ(texts[i].size, expected[i].size);
    EXPECT_EQ(texts[i].font, "Times New Roman");
  }

  const auto circles = s.of(Op::Oval);
  ASSERT_EQ(circles.size(), 6u);
  EXPECT_TRUE(test::same_shape(circles[0], Op::Oval, 60, 42, 24, 24));
  EXPECT_TRUE(test::same_shape(circles[4], Op::Oval, 104 - 12, 222 - 12, 24, 24));
  for (const auto& c : circles) EXPECT_DOUBLE_EQ(c.pen, 1);

  EXPECT_EQ(s.font, "Helvetica");
  EXPECT_FLOAT_EQ(s.size, 14);
  EXPECT_DOUBLE_EQ(s.pen, 2);
}

// Each view projects its own pair of coordinates and measures heights from
// its own coordinate of the general position.
TEST(Positions, ProjectionOfEachView) {
  struct Case {
    int view;
    double x1, y1, x2, y2;  // the two centres
  };
  const Case cases[] = {
      {1, 104, 54, 296, 246},  // (xw(y), yh(x))
      {2, 136, 78, 264, 222},  // (xw(z), yh(y))
      {3, 72, 102, 328, 198},  // (xw(x), yh(z))
  };
  // The second position's height is 1 - b in every view.
  const Module1 m = with_positions({{0.1f, 0.2f, 0.3f, 1}, {0.9f, 0.8f, 0.7f, -1}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    RecordingSurface s;
    s.size = 14;
    plot_equiv(s, m, screen_geometry(m), c.view);
    const auto circles = s.of(Op::Oval);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_TRUE(test::same_shape(circles[0], Op::Oval, c.x1 - 12, c.y1 - 12, 24, 24));
    EXPECT_TRUE(test::same_shape(circles[1], Op::Oval, c.x2 - 12, c.y2 - 12, 24, 24));
    const auto texts = s.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "+");
    EXPECT_EQ(texts[1].text, kMinus);
    EXPECT_EQ(texts[2].text, ",");
  }
}

// A general position at height 1/4 makes 1 - b = 1/2 + b: the earlier test
// wins, so ".5+" and ".5-" never appear.
TEST(Positions, EarlierHeightTestWins) {
  const Module1 m = with_positions({{0.1f, 0.1f, 0.25f, 1}, {0.5f, 0.1f, 0.75f, 1}});
  RecordingSurface s;
  plot_equiv(s, m, screen_geometry(m), 1);
  const auto texts = s.texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "+");
  EXPECT_EQ(texts[1].text, kMinus);
}

TEST(Positions, MonoclinicSlantOnlyInTheCaView) {
  Module1 m = with_positions({{0.3f, 0.1f, 0.5f, 1}});
  m.aa = kMonoclinicOffset;
  RecordingSurface ca, ab;
  plot_equiv(ca, m, screen_geometry(m), 3);
  plot_equiv(ab, m, screen_geometry(m), 1);
  // v = 0.5 moves the circle 0.025 of the cell width (8 pixels) left.
  EXPECT_TRUE(test::same_shape(ca.of(Op::Oval)[0], Op::Oval, 136 - 8 - 12, 150 - 12, 24, 24));
  EXPECT_TRUE(test::same_shape(ab.of(Op::Oval)[0], Op::Oval, 72 - 12, 102 - 12, 24, 24));
}

}  // namespace
}  // namespace tessarin
