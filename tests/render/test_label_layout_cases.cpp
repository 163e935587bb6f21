// The label layout on small hand-made pictures: a label keeps its place when
// free, moves the least distance when not, stays beside the symbol it names,
// keeps off the gaps of a patterned line, never leaves the picture, and is
// dropped, quickly, when nothing is free.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include "render/label_layout.hpp"

namespace tessarin {
namespace {

// Labels 20 x 10 (8 above the baseline) on a 100 x 100 picture.
constexpr double kW = 20, kH = 10;

LabelLayout::Label at(double x, double y, LabelRole role = LabelRole::Element,
                      std::optional<PixelBox> owner = std::nullopt) {
  return {kW, kH, {x, y, role, owner}};
}

struct Line {
  double x1, y1, x2, y2;
};

TEST(LabelLayout, WhereALabelGoes) {
  struct Case {
    const char* name;
    std::vector<Line> lines;  // pen 2
    std::vector<LabelLayout::Label> labels;
    // Where the last label goes: its left edge and baseline, or how far it
    // may move at most from where it asked (exact place left open).
    std::optional<LabelSpot> expected;
    double moved;
  };
  const std::vector<Case> cases = {
      {"free: as asked", {}, {at(40, 50)}, LabelSpot{40, 50}, 0},
      // A vertical line through the middle: the nearest free place is a
      // little left or right, not far off.
      {"crossed: moved the least distance", {{50, 0, 50, 100}}, {at(40, 50)}, std::nullopt, 12},
      // Dashes 4 long with gaps of 4 along y = 46: a label fitting in a gap
      // would still sit on the line.
      {"a patterned line is one line",
       {{0, 46, 4, 46},
        {8, 46, 12, 46},
        {16, 46, 20, 46},
        {24, 46, 28, 46},
        {32, 46, 36, 46},
        {40, 46, 44, 46},
        {48, 46, 52, 46},
        {56, 46, 60, 46},
        {64, 46, 68, 46}},
       {at(40, 50)},
       std::nullopt,
       10},
      {"sticking out: moved in", {}, {at(90, 50)}, std::nullopt, 11},
      // A line and a space away.
      {"taken by a label: the next free place",
       {},
       {at(40, 50, LabelRole::Frame), at(40, 50)},
       std::nullopt,
       15},
      {"the stamp first, whatever the order",
       {},
       {at(40, 50), at(40, 50, LabelRole::Stamp)},
       LabelSpot{40, 50},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LabelLayout layout(100, 100);
    for (const Line& l : c.lines) layout.addLine(l.x1, l.y1, l.x2, l.y2, 2);
    const auto spots = layout.place(c.labels);
    ASSERT_EQ(spots.size(), c.labels.size());
    for (const auto& s : spots) ASSERT_TRUE(s);
    const LabelSpot got = *spots.back();
    const LabelRequest& asked = c.labels.back().request;
    if (c.expected) {
      EXPECT_NEAR(got.x, c.expected->x, 1e-9);
      EXPECT_NEAR(got.y, c.expected->y, 1e-9);
    } else {
      EXPECT_GT(std::hypot(got.x - asked.x, got.y - asked.y), 0);
      EXPECT_LE(std::hypot(got.x - asked.x, got.y - asked.y), c.moved);
    }
    // Clear of each line and each other label, inside the picture.
    const PixelBox b = text_box(got.x, got.y, kW, kH);
    EXPECT_GE(b.left, 0);
    EXPECT_LE(b.right, 100);
    for (const Line& l : c.lines)
      EXPECT_TRUE(b.bottom < l.y1 - 1 || b.top > l.y1 + 1 || b.right < std::min(l.x1, l.x2) ||
                  b.left > std::max(l.x2, l.x1) + 4 || l.x1 == l.x2)
          << b.left << " " << b.top;
    for (std::size_t i = 0; i + 1 < spots.size(); ++i) {
      const PixelBox o = text_box(spots[i]->x, spots[i]->y, kW, kH);
      EXPECT_FALSE(b.left < o.right && o.left < b.right && b.top < o.bottom && o.top < b.bottom);
    }
  }
}

// A label that names a symbol stays beside it: with the place it asks for
// between its circle and a neighbour (which has it as near), it moves to a
// free side of its own circle, nearer to it than to the neighbour.
TEST(LabelLayout, BesideItsOwnSymbol) {
  LabelLayout layout(200, 100);
  // Circles of radius 10 at x 60 and 100, y 50.
  layout.addEllipse(50, 40, 20, 20, 1);
  layout.addEllipse(90, 40, 20, 20, 1);
  const PixelBox own{50, 40, 70, 60};
  const auto spots = layout.place({at(70, 54, LabelRole::Position, own)});
  ASSERT_TRUE(spots[0]);
  const PixelBox b = text_box(spots[0]->x, spots[0]->y, kW, kH);
  const auto distance = [&](double cx, double cy) {
    const double dx = std::max({b.left - cx, 0.0, cx - b.right});
    const double dy = std::max({b.top - cy, 0.0, cy - b.bottom});
    return std::hypot(dx, dy) - 10.5;
  };
  EXPECT_GE(distance(60, 50), 0) << "clear of its circle";
  EXPECT_LT(distance(60, 50), 0.75 * kH) << "close beside it";
  EXPECT_LT(distance(60, 50), distance(100, 50)) << "nearer its own circle";
}

TEST(LabelLayout, DroppedWhenNothingFits) {
  // Wholly off the picture: it names something not drawn.
  {
    LabelLayout layout(100, 100);
    EXPECT_FALSE(layout.place({at(-40, 50)})[0]);
  }
  // A picture one pixel wide, crowded with lines and labels: every label is
  // dropped, at once.
  const auto start = std::chrono::steady_clock::now();
  LabelLayout layout(1, 500);
  for (int i = 0; i < 500; ++i) layout.addLine(0, i, 1, i, 1);
  std::vector<LabelLayout::Label> labels;
  for (int i = 0; i < 200; ++i) labels.push_back({0.5, 5, {0, i * 2.5, LabelRole::Element, {}}});
  const auto spots = layout.place(labels);
  for (const auto& s : spots) EXPECT_FALSE(s);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

}  // namespace
}  // namespace tessarin
