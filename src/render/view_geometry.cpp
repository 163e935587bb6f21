/*
 * Builds the screen's view geometry by copying the record's canvas size, margins and factor, and
 * derives its label size from the smaller margin.
 */
#include "render/view_geometry.hpp"

#include <algorithm>
#include <cmath>

namespace tessarin {

float label_font_size(Integer xbord, Integer ybord, double pf, Integer ifont) {
  const double margin = static_cast<double>(std::min(xbord, ybord));
  // Example: margins 40 x 30, pf 1 and ifont 2 give round(0.4 x 30) + 2 = 14.
  return static_cast<float>(std::round(0.4 * margin) + pf * static_cast<double>(ifont));
}

ViewGeometry screen_geometry(const Module1& m) {
  ViewGeometry g;
  g.canvaswidth = m.canvaswidth;
  g.canvasheight = m.canvasheight;
  g.xbord = m.xbord;
  g.ybord = m.ybord;
  g.pf = m.pf;
  g.fontSize = label_font_size(m.xbord, m.ybord, m.pf, m.ifont);
  return g;
}

}  // namespace tessarin
