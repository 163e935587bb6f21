/*
 * Checks the record's start-up and clear routines: what startup resets on a used record, how it
 * derives canvas size and borders from the window size, and which fields clear resets and which it
 * keeps.
 */
#include <gtest/gtest.h>

#include "model/module1.hpp"
#include "support.hpp"

namespace tessarin {
namespace {

// Start-up makes a used record a fresh one: an orthorhombic diagram with the
// identity alone and the general position back at its default.
TEST(Module1, StartupStartsAUsedRecordAfresh) {
  Module1 m;
  m.nc = 3;
  m.nsym = 4;
  m.np = 7;
  // Set to the monoclinic offset so that startup's reset of aa to zero is visible.
  m.aa = kMonoclinicOffset;
  m.pos[1][1] = 0.7f;
  m.eqpos = 1;
  startup(m, 800, 600);
  EXPECT_EQ(m.nc, 0);
  EXPECT_EQ(m.prev, "P");
  EXPECT_EQ(m.aa, 0.0f);
  EXPECT_EQ(m.eqpos, 0);
  EXPECT_EQ(test::positions(m), (std::vector<test::Pos>{{0.1f, 0.1f, 0.1f, 1.0f}}));
  EXPECT_EQ(m.nsym, 1);
  EXPECT_EQ(test::operation(m, 1), (test::Op{{1, 1, 1}, {0, 0, 0}, 1}));
}

// Canvas size is half the window size and each border a tenth of the canvas, both truncated: 819
// gives 409 and then 40, 599 gives 299 and then 29, 64 gives 32 and then 3.
TEST(Module1, GeometryTruncates) {
  struct Case {
    Integer w, h, cw, ch, xb, yb;
  };
  const Case cases[] = {{800, 600, 400, 300, 40, 30},
                        {801, 601, 400, 300, 40, 30},
                        {1920, 1080, 960, 540, 96, 54},
                        {64, 64, 32, 32, 3, 3},
                        {819, 599, 409, 299, 40, 29}};
  for (const Case& c : cases) {
    Module1 m;
    startup(m, c.w, c.h);
    EXPECT_EQ(m.canvaswidth, c.cw) << c.w;
    EXPECT_EQ(m.canvasheight, c.ch) << c.h;
    EXPECT_EQ(m.xbord, c.xb) << c.w;
    EXPECT_EQ(m.ybord, c.yb) << c.h;
  }
}

// clear resets the counts, the centring letter, cent and the ts and fs tables, but leaves the
// general position, aa, req, intersect, the entry strings and eqpos.
TEST(Module1, ClearKeepsPositionSystemAndChoices) {
  Module1 m;
  m.pos[1][1] = 0.3f;
  m.aa = kMonoclinicOffset;
  m.np = 7;
  m.nsym = 4;
  m.nc = 3;
  m.comm[1] = "m10";
  m.req = "Glide";
  m.intersect = 2.0f;
  m.prev = "F";
  m.cent = 5;
  m.ts[1][3] = 0.5f;
  m.fs[1][1][3] = -1.0f;
  m.eqpos = 1;
  clear(m);
  EXPECT_EQ(m.np, 1);
  EXPECT_EQ(m.nsym, 1);
  EXPECT_EQ(m.nc, 0);
  EXPECT_EQ(m.prev, "P");
  EXPECT_EQ(m.cent, 0);
  EXPECT_EQ(m.ts[1][3], 0.0f);
  EXPECT_EQ(m.fs[1][1][3], 0.0f);
  EXPECT_EQ(m.pos[1][1], 0.3f);
  EXPECT_EQ(m.aa, kMonoclinicOffset);
  EXPECT_EQ(m.req, "Glide");
  EXPECT_EQ(m.intersect, 2.0f);
  EXPECT_EQ(m.comm[1], "m10");  // stale strings stay, unread
  EXPECT_EQ(m.eqpos, 1);
}

}  // namespace
}  // namespace tessarin
