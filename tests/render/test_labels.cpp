// The label placer: a label goes where it wants unless something is there,
// then to the nearest free place, and never off the canvas.
#include <gtest/gtest.h>

#include <vector>

#include "render/labels.hpp"

namespace tessarin {
namespace {

TEST(LabelPlacer, WhereALabelGoes) {
  // A 100 x 100 canvas; labels 20 wide and 10 high (8 above the baseline).
  struct Case {
    const char* name;
    std::vector<LabelBox> labels, glyphs;
    std::vector<LabelSpot> wanted;
    int own;
    LabelPlacer::Freedom freedom;
    LabelSpot expected;
  };
  using F = LabelPlacer::Freedom;
  const Case cases[] = {
      {"free: as wanted", {}, {}, {{40, 50}}, -1, F::Near, {40, 50}},
      {"sticking out: moved in", {}, {}, {{90, 5}}, -1, F::Near, {80, 8}},
      {"taken: the second wish",
       {{40, 40, 60, 52}},
       {},
       {{40, 50}, {10, 50}},
       -1,
       F::Near,
       {10, 50}},
      // Taken, no other wish: the nearest free place, in steps of a third of
      // a line: three steps down clear the label, up would take five.
      {"taken: nearest free", {{30, 36, 70, 51}}, {}, {{40, 50}}, -1, F::Near, {40, 60}},
      {"its own symbol may be touched", {}, {{45, 45, 55, 55}}, {{40, 50}}, 0, F::Near, {40, 50}},
      // Two steps up leave the symbol a pixel's touch; down would take three.
      {"another symbol moves it",
       {},
       {{45, 45, 55, 55}},
       {{40, 50}},
       -1,
       F::Near,
       {40, 50 - 20.0 / 3}},
      {"named places only: stays over a symbol",
       {},
       {{45, 45, 55, 55}},
       {{40, 50}},
       -1,
       F::Named,
       {40, 50}},
      {"named places only: still never over a label",
       {{30, 36, 70, 51}},
       {},
       {{40, 50}},
       -1,
       F::Named,
       {40, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LabelPlacer placer(100, 100);
    for (const LabelBox& b : c.labels) placer.block(b);
    for (const LabelBox& b : c.glyphs) placer.avoid(b);
    const LabelSpot at = placer.place(20, 10, c.wanted, c.own, c.freedom);
    EXPECT_NEAR(at.x, c.expected.x, 1e-9);
    EXPECT_NEAR(at.y, c.expected.y, 1e-9);
    // And the place is now taken.
    const LabelSpot next = placer.place(20, 10, {at}, -1, F::Named);
    EXPECT_FALSE(text_box(next.x, next.y, 20, 10).overlaps(text_box(at.x, at.y, 20, 10)));
  }
}

}  // namespace
}  // namespace tessarin
