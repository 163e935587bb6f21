#include "output/print_geometry.hpp"

#include <algorithm>
#include <cmath>

namespace tessarin {

PrintGeometry print_geometry(double pageWidth, double pageHeight, Integer windowWidth,
                             Integer windowHeight, Integer ifont) {
  PrintGeometry g;
  g.canvaswidth = static_cast<Integer>(pageWidth);
  g.canvasheight = static_cast<Integer>(pageHeight);
  if (g.canvaswidth < g.canvasheight) g.canvasheight /= 2;
  const double across = static_cast<double>(g.canvaswidth) / static_cast<double>(windowWidth);
  const double down = static_cast<double>(g.canvasheight) / static_cast<double>(windowHeight);
  g.pf = std::trunc(std::max(across, down));
  const double shorter = static_cast<double>(std::min(g.canvaswidth, g.canvasheight));
  g.fontSize = static_cast<float>(std::round(shorter / 20) + g.pf * static_cast<double>(ifont));
  g.xbord = static_cast<Integer>(0.1 * static_cast<double>(g.canvaswidth));
  g.ybord = static_cast<Integer>(0.1 * static_cast<double>(g.canvasheight));
  return g;
}

void use_print_geometry(Module1& m, const PrintGeometry& g) {
  m.canvaswidth = g.canvaswidth;
  m.canvasheight = g.canvasheight;
  m.xbord = g.xbord;
  m.ybord = g.ybord;
  m.pf = g.pf;
}

}  // namespace tessarin
