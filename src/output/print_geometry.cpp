/*
 * Derives the geometry for a printed page from its size and the window's: a portrait page uses
 * only half its height, the scale pf is the larger page-to-window ratio cut down to a whole
 * number, and each border is a tenth of its canvas side.
 */
#include "output/print_geometry.hpp"

#include <algorithm>
#include <cmath>

#include "render/saved_picture.hpp"

namespace tessarin {

ViewGeometry print_geometry(double pageWidth, double pageHeight, Integer windowWidth,
                            Integer windowHeight, Integer ifont) {
  ViewGeometry g;
  g.canvaswidth = static_cast<Integer>(pageWidth);
  g.canvasheight = static_cast<Integer>(pageHeight);
  if (g.canvaswidth < g.canvasheight) g.canvasheight /= 2;
  const double across = static_cast<double>(g.canvaswidth) / static_cast<double>(windowWidth);
  const double down = static_cast<double>(g.canvasheight) / static_cast<double>(windowHeight);
  // E.g. a 600 by 400 canvas and a 250 by 150 window give ratios 2.4 and 2.67, so pf is 2.
  g.pf = std::trunc(std::max(across, down));
  g.fontSize = base_font_size(g.canvaswidth, g.canvasheight, g.pf, ifont);
  g.xbord = static_cast<Integer>(0.1 * static_cast<double>(g.canvaswidth));
  g.ybord = static_cast<Integer>(0.1 * static_cast<double>(g.canvasheight));
  return g;
}

}  // namespace tessarin
