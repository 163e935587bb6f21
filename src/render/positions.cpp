#include "render/positions.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "render/frame.hpp"

namespace tessarin {

namespace {

// Drawn at twice the label size, which is restored afterwards.
void draw_comma(DrawingSurface& s, double x, double y) {
  const float size = s.fontSize();
  s.setFontSize(2 * size);
  s.drawText(",", x, y);
  s.setFontSize((2 * size) / 2);
}

}  // namespace

void plot_equiv(DrawingSurface& s, const Module1& m, int view) {
  s.setFontName("Times New Roman");
  const double r = static_cast<float>(0.4 * static_cast<double>(std::min(m.xbord, m.ybord)));

  // Projection: rows 1 and 2 are the screen fractions u and v, row 3 the
  // height along the viewing direction, row 4 the handedness.
  float proj[5][5] = {};
  proj[4][4] = 1;
  float b = 0;  // the general position's height, which "+" marks
  switch (view) {
    case 1:
      proj[1][2] = proj[2][1] = proj[3][3] = 1;
      b = m.pos[3][1];
      break;
    case 2:
      proj[1][3] = proj[2][2] = proj[3][1] = 1;
      b = m.pos[1][1];
      break;
    case 3:
      proj[1][1] = proj[2][3] = proj[3][2] = 1;
      b = m.pos[2][1];
      break;
    default: break;
  }
  const Integer count = std::clamp<Integer>(m.np, 0, kPositionSlots);

  const double p = symbol_pen(m);
  const double base = b;
  for (Integer j = 1; j <= count; ++j) {
    float projected[5] = {};
    for (int k = 1; k <= 4; ++k) {
      float sum = 0;
      for (int l = 1; l <= 4; ++l) sum += proj[k][l] * m.pos[l][j];
      projected[k] = sum;
    }
    const float d = view == 3 ? projected[2] * m.aa : 0.0f;
    s.setPenSize(p / 2);
    const double x = xw(m, projected[1] - d), y = yh(m, projected[2]);
    s.drawOval(x - r, y - r, 2 * r, 2 * r);
    s.setPenSize(p);

    const double h = projected[3];
    const bool improper = projected[4] < 0;
    if (std::abs(h - base) < 0.0001) {
      s.drawText("+", x - 1.75 * r, y - r / 2);
      if (improper) draw_comma(s, x - 0.6 * r, y - r / 3);
    } else if (std::abs(h - (1 - base)) < 0.0001) {
      s.drawText(kEnDash, x - 1.75 * r, y + r);
      if (improper) draw_comma(s, x - 0.6 * r, y + r / 3);
    } else if (std::abs(h - (0.5 + base)) < 0.0001) {
      s.drawText(std::string(".5+"), x + r, y - r / 2);
      if (improper) draw_comma(s, x, y - r / 3);
    } else if (std::abs(h - (0.5 - base)) < 0.0001) {
      s.drawText(std::string(".5") + kEnDash, x + r, y + r);
      if (improper) draw_comma(s, x, y + r / 3);
    }
  }
  s.setFontName("Helvetica");
}

}  // namespace tessarin
