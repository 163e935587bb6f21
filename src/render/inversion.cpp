#include "render/inversion.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "render/frame.hpp"

namespace tessarin {

namespace {

// The third repeat of a centre at 1/4 lies outside the cell on purpose: it is
// clipped horizontally and skipped vertically.
std::array<float, 3> repeats(float q) {
  if (q == 1.0f) return {0.25f, 0.75f, 2.0f};
  return {0.0f, 0.5f, 1.0f};
}

}  // namespace

double centre_radius(const Module1& m, const ViewGeometry& g) {
  return static_cast<float>(0.09 * static_cast<double>(std::min(g.xbord, g.ybord)) *
                            std::sqrt(static_cast<double>(m.linethickness)));
}

void centre_circle(DrawingSurface& s, const Module1& m, const ViewGeometry& g, double cx, double cy,
                   std::uint32_t ink) {
  const double r = centre_radius(m, g);
  s.setPenSize(symbol_pen(m, g) / 2);
  s.setColour(kWhite);
  s.fillOval(cx - r, cy - r, 2 * r, 2 * r);
  s.setColour(ink);
  s.drawOval(cx - r, cy - r, 2 * r, 2 * r);
}

void inversion(DrawingSurface& s, const Module1& m, const ViewGeometry& g, float skew, float qu,
               float qv, float h) {
  const std::array<float, 3> xs = repeats(qu), ys = repeats(qv);
  if (m.sym == 0) return;
  const double r = centre_radius(m, g);
  for (float x : xs) {
    for (float y : ys) {
      if (!(static_cast<double>(y) < 1.1)) continue;
      const double cx = xw(g, static_cast<float>(x - static_cast<double>(y) * skew));
      const double cy = yh(g, y);
      centre_circle(s, m, g, cx, cy, kNearBlack);
      // The 5-pixel offsets are fixed, not scaled with the picture.
      if (h == 1.0f) s.drawLabel("1/4", {cx + 5 + g.pf * r / 2, cy + 5, LabelRole::Element, {}});
      s.setPenSize(symbol_pen(m, g));
    }
  }
}

}  // namespace tessarin
