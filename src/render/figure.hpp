// One figure of the diagram for a slide or a page: a title line with the
// group, the three views (or the one enlarged) and a key to the symbols they
// use, composed on one surface.
#pragma once

#include <string>
#include <vector>

#include "group/identify.hpp"
#include "model/module1.hpp"
#include "render/display.hpp"
#include "render/drawing_surface.hpp"
#include "render/key.hpp"
#include "render/view_geometry.hpp"

namespace tessarin {

// A 16:9 slide as presentation programs make it (13.33 x 7.5 inches), or an
// A4 page upright.
enum class FigureLayout { Slide, Page };

// The figure's size on paper or screen, in millimetres, and in pixels as a
// picture: the slide at 288 dpi (3840 x 2160, a 4K screen), the page at
// 300 dpi.
struct FigureSize {
  double widthMm, heightMm;
  int widthPx, heightPx;
};
FigureSize figure_size(FigureLayout layout);

// What the figure shows besides the record.
struct FigureContent {
  std::string title;       // the title line; empty leaves it out
  std::vector<int> views;  // 1 ab, 2 bc, 3 ca, in the order drawn
};

// The title line: the group's symbol as the Tables write it today and its
// number; empty while the name is hidden or when the group has none.
std::string figure_title(const GroupReport& report, bool nameShown);

// The views of a window showing view `enlarged` (1..3) alone, else all three.
std::vector<int> figure_views(int enlarged);

// The rows of a key to what views `views` of `m` draw: the symbols of the
// elements shown (none with the symbols switched off), of the positions when
// they are shown, and the second ink when the complete diagram uses it. With
// `complete`, as the complete diagram draws them.
std::vector<KeySymbol> symbols_in_use(const Module1& m, const std::vector<int>& views,
                                      const CompleteDiagram* complete);

struct FigureBox {
  double x, y, w, h;
};

// Where everything of a figure `width` x `height` goes: the title line (its
// baseline box, `titleSize` high text), the views in the order given, and
// the key at `keyScale` times its own size in `keyColumns` columns. On a
// slide the views stand in a row with the key below them (the enlarged view
// at the left, the key beside it); on a page they stand in a column with the
// key beside them (the enlarged view at the top, the key below it). Views
// keep the 4:3 of the default window's canvases.
struct FigurePlan {
  double width = 0, height = 0;
  FigureBox title{};  // height 0 without a title
  float titleSize = 0;
  std::vector<FigureBox> views;
  FigureBox key{};  // the key as drawn; height 0 without rows
  double keyScale = 0;
  int keyColumns = 1;
};
FigurePlan plan_figure(FigureLayout layout, double width, double height, std::size_t views,
                       std::size_t keyRows, bool titled);

// The geometry a view is drawn at in a box `width` x `height`: margins of a
// tenth and the pens and text of a saved picture of the default 800-wide
// window at that size.
ViewGeometry figure_view_geometry(double width, double height, Integer ifont);

// Draws the figure of `m` `width` x `height` on white: the title, each view
// of `content` (with `complete`, the complete diagram) and the key to the
// symbols they use.
void draw_figure(DrawingSurface& s, const Module1& m, const FigureContent& content,
                 FigureLayout layout, double width, double height,
                 const CompleteDiagram* complete = nullptr);

}  // namespace tessarin
