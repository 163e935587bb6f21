// The canvas preparation, the corner box with the step index, and the cell
// frame of each view.
#include <gtest/gtest.h>

#include "render/display.hpp"
#include "render/frame.hpp"
#include "support.hpp"

namespace tessarin {
namespace {

using test::Op;
using test::RecordingSurface;
using test::Seg;

TEST(Frame, MappingOfCellFractions) {
  const ViewGeometry g = screen_geometry(test::screen_record());
  EXPECT_FLOAT_EQ(xw(g, 0), 40);
  EXPECT_FLOAT_EQ(xw(g, 1), 360);
  EXPECT_FLOAT_EQ(xw(g, -0.5f), -120);  // off the canvas, not clamped
  EXPECT_FLOAT_EQ(yh(g, 0), 30);
  EXPECT_FLOAT_EQ(yh(g, 1), 270);
  EXPECT_FLOAT_EQ(yh(g, 1.04f), 279.6f);
}

// clearwin on the screen canvas: white canvas, label size 14, corner box
// 20 x 15; the step index is the view's to draw, where its layout puts it.
TEST(Frame, ClearwinPreparesTheScreenCanvas) {
  const Module1 m = test::screen_record();
  RecordingSurface s;
  clearwin(s, m, screen_geometry(m));
  ASSERT_EQ(s.log.size(), 2u);
  EXPECT_TRUE(test::same_shape(s.log[0], Op::FillRect, 0, 0, 400, 300));
  EXPECT_EQ(s.log[0].colour, kWhite);
  EXPECT_TRUE(test::same_shape(s.log[1], Op::FillRect, 0, 0, 20, 15));
  EXPECT_EQ(s.log[1].colour, kWhite);
  EXPECT_FLOAT_EQ(s.size, 14);
  EXPECT_EQ(s.colour, kNearBlack);
}

TEST(Frame, StepIndex) {
  struct Case {
    Integer nsym;
    std::string prev;
    bool istep;
    const char* expected;  // nullptr: the box stays empty
  };
  const Case cases[] = {
      {1, "P", true, "1  P"},
      {10, "C", true, "10  C"},
      {3, "P", false, nullptr},
  };
  for (const Case& c : cases) {
    Module1 m = test::screen_record();
    m.nsym = c.nsym;
    m.prev = c.prev;
    m.istep = c.istep;
    RecordingSurface s;
    s.size = 14;
    page(s, m, screen_geometry(m));
    SCOPED_TRACE(c.nsym);
    ASSERT_FALSE(s.log.empty());
    EXPECT_TRUE(test::same_shape(s.log[0], Op::FillRect, 0, 0, 20, 15));
    if (c.expected) {
      ASSERT_EQ(s.texts().size(), 1u);
      EXPECT_TRUE(test::same_text(s.texts()[0], c.expected, 1, 14));
    } else {
      EXPECT_TRUE(s.texts().empty());
    }
  }
}

// The screen's geometry as the record keeps it, with the label size its
// margins and the font offset give.
TEST(Frame, LabelSizeFollowsTheMarginsAndTheScaledOffset) {
  struct Case {
    Integer width, height;
    double pf;
    Integer ifont;
    float size;
  };
  const Case cases[] = {
      {400, 300, 1, 2, 14},     // round(12) + 2
      {400, 300, 1, -2, 10},    //
      {960, 540, 1, 2, 24},     // round(21.6) + 2
      {3200, 2400, 4, 2, 104},  // round(96) + 8
      {400, 300, 0.5, 6, 15},   // round(12) + 3
  };
  for (const Case& c : cases) {
    Module1 m = test::screen_record();
    set_canvas_geometry(m, c.width, c.height);
    m.pf = c.pf;
    m.ifont = c.ifont;
    const ViewGeometry g = screen_geometry(m);
    EXPECT_EQ(g, (ViewGeometry{c.width, c.height, m.xbord, m.ybord, c.pf, c.size}))
        << c.width << "x" << c.height;
  }
}

// The frame of each view: left, bottom and right edges, then the top edge,
// blue; the origin mark and the two axis letters just outside the corners.
TEST(Frame, AxesOfEachView) {
  struct Case {
    int view;
    float aa;
    const char* h;
    const char* v;
    double left;  // x of the bottom-left corner
    double bottomRight;
  };
  const Case cases[] = {
      {1, 0, "b", "a", 40, 360},
      {2, 0, "c", "b", 40, 360},
      {3, 0, "a", "c", 40, 360},
      {1, kMonoclinicOffset, "b", "a", 40, 360},  // only the ca view leans
      {3, kMonoclinicOffset, "a", "c", 24, 344},  // 0.05 of 320 pixels
  };
  for (const Case& c : cases) {
    Module1 m = test::screen_record();
    m.aa = c.aa;
    RecordingSurface s;
    s.size = 14;
    s.pen = 1;
    axes(s, m, screen_geometry(m), kViews[static_cast<std::size_t>(c.view - 1)]);
    SCOPED_TRACE(testing::Message() << "view " << c.view << " aa " << c.aa);
    const auto blue = s.lines(kBlue);
    ASSERT_EQ(blue.size(), 4u);
    EXPECT_TRUE(test::same_line(blue[0], Seg{40, 30, c.left, 270}));
    EXPECT_TRUE(test::same_line(blue[1], Seg{c.left, 270, c.bottomRight, 270}));
    EXPECT_TRUE(test::same_line(blue[2], Seg{c.bottomRight, 270, 360, 30}));
    EXPECT_TRUE(test::same_line(blue[3], Seg{360, 30, 40, 30}));
    const auto texts = s.texts();
    ASSERT_EQ(texts.size(), 3u);
    // Letters are 7 wide and 14 high in the recording metrics.
    EXPECT_TRUE(test::same_text(texts[0], "o", 40 - 10.5, 30 - 3.5));
    EXPECT_TRUE(test::same_text(texts[1], c.h, 360 - 10.5, 30 - 3.5));
    EXPECT_TRUE(test::same_text(texts[2], c.v, c.left - 10.5, 270 - 3.5));
    for (const auto& t : texts) EXPECT_EQ(t.colour, kNearBlack);
  }
}

}  // namespace
}  // namespace tessarin
