// The geometry and drawing of one saved picture.
#include <gtest/gtest.h>

#include "model/construction.hpp"
#include "render/display.hpp"
#include "render/frame.hpp"
#include "render/saved_picture.hpp"
#include "support.hpp"

namespace tessarin {
namespace {

using test::Op;
using test::RecordingSurface;

// The pictures' size, margins and factor; the text size follows them (and
// is checked on its own below).
TEST(SavedPicture, Geometry) {
  struct Case {
    Integer w, h, ipf;
    ViewGeometry g;
  };
  const Case cases[] = {
      {800, 600, 4, {3200, 2400, 320, 240, 4}},
      {800, 600, 1, {800, 600, 80, 60, 1}},
      {800, 600, 0, {400, 300, 40, 30, 0.5}},  // "1/2" is a true half
      {801, 601, 0, {400, 300, 40, 30, 0.5}},  // truncated
      {1920, 1080, 5, {9600, 5400, 960, 540, 5}},
      {600, 800, 2, {1200, 800, 120, 80, 2}},    // taller than wide: half the height
      {601, 801, 1, {601, 400, 60, 40, 1}},      // the halving drops the fraction
      {700, 700, 3, {2100, 2100, 210, 210, 3}},  // equal sides are not halved
      {800, 600, 9, {4000, 3000, 400, 300, 5}},  // out-of-range choices are clamped
  };
  const auto shape = [](ViewGeometry g) {
    g.fontSize = 0;
    return g;
  };
  for (const Case& c : cases)
    EXPECT_EQ(shape(saved_picture_geometry(c.w, c.h, c.ipf, 2)), shape(c.g))
        << c.w << "x" << c.h << " choice " << c.ipf;
}

TEST(SavedPicture, StartingTextSize) {
  struct Case {
    Integer w, h, ipf, ifont;
    float size;
  };
  const Case cases[] = {
      {800, 600, 4, 2, 128},  // 120 + 4 x 2
      {800, 600, 0, 2, 16},   // round(15) + 0.5 x 2
      {800, 600, 1, -2, 28},  // 30 - 2
      {640, 480, 1, 6, 30},   // 24 + 6
      {650, 490, 1, 2, 27},   // round(24.5) rounds up, + 2
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(saved_picture_geometry(c.w, c.h, c.ipf, c.ifont).fontSize, c.size)
        << c.w << "x" << c.h;
}

// The view is drawn on the fresh picture without clearing it first; the
// stamp is centred on the bottom edge at half the size the view left, its
// descent (a fifth of its line) above the edge, and the size is put back.
TEST(SavedPicture, ViewAndStamp) {
  Module1 m = test::screen_record();
  ASSERT_TRUE(apply_entry(m, "m10"));
  m.eqpos = 1;
  const ViewGeometry g = saved_picture_geometry(800, 600, 4, m.ifont);
  for (bool stamp : {true, false}) {
    m.istamp = stamp;
    RecordingSurface s;
    draw_saved_view(s, m, g, 2, "12/05/2024 14:30");
    ASSERT_FALSE(s.log.empty());
    EXPECT_NE(s.log.front().op, Op::FillRect) << "no clearing: the picture starts white";
    EXPECT_FLOAT_EQ(s.size, 128);
    const auto& last = s.log.back();
    if (stamp) {
      // 16 characters at size 64 are 512 wide in the recording metrics.
      EXPECT_TRUE(test::same_text(last, "12/05/2024 14:30", 1600 - 256, 2400 - 64 / 5.0));
      EXPECT_FLOAT_EQ(last.size, 64);
      EXPECT_EQ(last.font, "Helvetica");  // left by the positions
    } else {
      EXPECT_NE(last.text, "12/05/2024 14:30");
    }
    // The pens of a picture at factor 4.
    for (const auto& p : s.lines(kBlue)) EXPECT_DOUBLE_EQ(p.pen, 4);
  }
}

}  // namespace
}  // namespace tessarin
