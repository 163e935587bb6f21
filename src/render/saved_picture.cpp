/*
 * Sizes and draws the saved picture of one view. saved_picture_geometry scales the main window's
 * size by the saving factor and derives the margins and the starting text size from the scaled
 * size. draw_saved_view sets that text size, then hands the view to draw_view, passing the stamp
 * only when istamp is set. draw_stamp halves the current text size for the stamp and doubles it
 * back afterwards.
 */
#include "render/saved_picture.hpp"

#include <algorithm>
#include <cmath>

#include "render/display.hpp"
#include "render/frame.hpp"

namespace tessarin {

double saving_factor(Integer ipf) {
  // "1/2" is a true half: picture size, pens and font offset all halve.
  const Integer choice = std::clamp<Integer>(ipf, 0, 5);
  return choice == 0 ? 0.5 : static_cast<double>(choice);
}

ViewGeometry saved_picture_geometry(Integer windowWidth, Integer windowHeight, Integer ipf,
                                    Integer ifont) {
  ViewGeometry g;
  g.pf = saving_factor(ipf);
  g.canvaswidth = static_cast<Integer>(static_cast<double>(windowWidth) * g.pf);
  g.canvasheight = static_cast<Integer>(static_cast<double>(windowHeight) * g.pf);
  // Example: a 600 x 800 window at factor 1 gives 600 x 400, so the margins are 60 and 40.
  if (g.canvaswidth < g.canvasheight) g.canvasheight /= 2;
  g.xbord = static_cast<Integer>(0.1 * static_cast<double>(g.canvaswidth));
  g.ybord = static_cast<Integer>(0.1 * static_cast<double>(g.canvasheight));
  // The size comes from the scaled canvas, so a factor of 2 doubles it: 600 x 400 with ifont 2
  // gives round(400 / 20) + 1 x 2 = 22 at factor 1.
  g.fontSize = base_font_size(g.canvaswidth, g.canvasheight, g.pf, ifont);
  return g;
}

float base_font_size(Integer canvaswidth, Integer canvasheight, double pf, Integer ifont) {
  const double shorter = static_cast<double>(std::min(canvaswidth, canvasheight));
  return static_cast<float>(std::round(shorter / 20) + pf * static_cast<double>(ifont));
}

void draw_saved_view(DrawingSurface& s, const Module1& m, const ViewGeometry& g, int view,
                     const std::string& stamp, const CompleteDiagram* complete) {
  s.setFontSize(g.fontSize);
  // The stamp pointer stays null unless istamp is set, so draw_view draws no stamp.
  draw_view(s, m, g, view, complete, nullptr, m.istamp ? &stamp : nullptr);
}

void draw_stamp(DrawingSurface& s, const ViewGeometry& g, const std::string& stamp) {
  const float half = s.fontSize() / 2;
  s.setFontSize(half);
  const double w = s.textWidth(stamp), h = s.textHeight(stamp);
  // yh(1) + ybord is the picture's bottom edge; the descent stays above it.
  s.drawLabel(stamp, {static_cast<double>(g.canvaswidth) / 2 - w / 2,
                      static_cast<double>(yh(g, 1)) + static_cast<double>(g.ybord) - 0.2 * h,
                      LabelRole::Stamp, std::nullopt});
  s.setFontSize(half * 2);
}

}  // namespace tessarin
