// The pure rules behind the main window's layout: where the key goes, which
// window-size row describes a window, and where the preferences palette opens.
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QSize>

#include "shell/key_fit.hpp"
#include "shell/window_preferences.hpp"

namespace tessarin {
namespace {

TEST(LayoutRules, KeyFitsTheBottomLeftQuadrant) {
  struct Case {
    int W, H;
    KeyRect key;
  };
  const Case cases[] = {
      {800, 600, {0, 6.5, 400, 287}},   {1920, 1080, {104.5, 0, 751, 540}},
      {1200, 800, {21.5, 0, 557, 400}}, {801, 601, {0.25, 6.75, 400, 287}},
      {64, 64, {0, 5, 32, 22}},
  };
  for (const Case& c : cases) {
    const KeyRect r = fit_key(c.W, c.H);
    EXPECT_EQ(r.x, c.key.x) << c.W << "x" << c.H;
    EXPECT_EQ(r.y, c.key.y) << c.W << "x" << c.H;
    EXPECT_EQ(r.width, c.key.width) << c.W << "x" << c.H;
    EXPECT_EQ(r.height, c.key.height) << c.W << "x" << c.H;
  }
}

TEST(LayoutRules, WindowSizeRow) {
  struct Case {
    int width, height, row;
  };
  const Case cases[] = {
      {640, 480, 0},  {640, 1000, 0},  {800, 600, 1},  {1024, 768, 2},
      {1200, 800, 3}, {1200, 750, 3},  {1200, 600, 7}, {1440, 900, 4},
      {1280, 720, 5}, {1920, 1080, 6}, {1000, 700, 2}, {1000, 600, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(window_size_row(c.width, c.height), c.row) << c.width << "x" << c.height;
}

TEST(LayoutRules, PreferencesPlacement) {
  struct Case {
    QRect main;
    int screenRight;
    QPoint at;
  };
  const Case cases[] = {
      {QRect(100, 80, 800, 600), 1920, QPoint(915, 390)},    // beside
      {QRect(1500, 50, 800, 600), 1920, QPoint(1645, 360)},  // near the right edge
      {QRect(0, 0, 1630, 290), 1920, QPoint(1645, 0)},       // just fits
  };
  for (const Case& c : cases)
    EXPECT_EQ(preferences_position(c.main, c.screenRight, QSize(275, 290)), c.at);
}

}  // namespace
}  // namespace tessarin
