#include "render/planes.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "render/frame.hpp"

namespace tessarin {

namespace {

// A plane recurs every half cell: at 1/4 and 3/4, or at 0, 1/2 and 1.
std::vector<float> trace_fractions(float intersect) {
  if (intersect == 1.0f) return {0.25f, 0.75f};
  return {0.0f, 0.5f, 1.0f};
}

const char* height_label(float intersect) {
  if (intersect == 1.0f) return "1/4";
  if (intersect == 2.0f) return "1/2";
  return nullptr;
}

}  // namespace

void graphLine(DrawingSurface& s, const Module1& m, float x1, float y1, float x2, float y2,
               int code) {
  const double p = symbol_pen(m);
  const bool patterned = code >= kDotted && code <= kDashDot;
  // A pattern only ends by moving right or down from a finite start with a
  // pen of some width (else it would never advance); anything else is drawn
  // as the plain line.
  if (!patterned || x2 < x1 || y2 < y1 || !std::isfinite(x1) || !std::isfinite(y1) || !(p > 0) ||
      !std::isfinite(p)) {
    s.drawLine(x1, y1, x2, y2);
    s.setPenSize(p);
    return;
  }

  double piece = 0, period = 0;
  if (code == kDotted) {
    s.setPenSize(1.5 * p);
    piece = std::trunc(1.5 * p);
    period = std::trunc(1.5 * p) + 3 * p;
  } else if (code == kDashed) {
    piece = 6 * p;
    period = 6 * p + 4 * p;
  }
  const double dash = 6 * p;
  const double dashDotPeriod = 2 * (6 * p + std::trunc(1.5 * p));

  const double theta = std::atan2(static_cast<double>(y2) - y1, static_cast<double>(x2) - x1);
  const double cosT = std::cos(theta), sinT = std::sin(theta);
  const double xEnd = static_cast<double>(m.canvaswidth) - static_cast<double>(m.canvaswidth) / 20;
  const double yEnd =
      static_cast<double>(m.canvasheight) - static_cast<double>(m.canvasheight) / 20;
  double x = x1, y = y1;
  // Tested once per period, so the last period is drawn in full.
  while (x < xEnd && y < yEnd) {
    if (code == kDashDot) {
      s.drawLine(x, y, x + dash * cosT, y + dash * sinT);
      x += 0.6 * dashDotPeriod * cosT;
      y += 0.6 * dashDotPeriod * sinT;
      s.drawLine(x, y, x + (dash / 4) * cosT, y + (dash / 4) * sinT);
      x += 0.3 * dashDotPeriod * cosT;
      y += 0.3 * dashDotPeriod * sinT;
    } else {
      s.drawLine(x, y, x + piece * cosT, y + piece * sinT);
      x += period * cosT;
      y += period * sinT;
    }
  }
  s.setPenSize(p);
}

void horiz(DrawingSurface& s, const Module1& m, float intersect, int code) {
  if (m.sym == 0) return;
  const double width = static_cast<double>(m.canvaswidth);
  const double c = width / 20;
  const std::vector<float> fractions = trace_fractions(intersect);
  // Erase along the traces first, the blue cell edges included.
  s.setColour(kWhite);
  for (float f : fractions) s.drawLine(c, yh(m, f), width - c, yh(m, f));
  s.setColour(kNearBlack);
  for (float f : fractions)
    graphLine(s, m, static_cast<float>(c), yh(m, f), static_cast<float>(width - c), yh(m, f), code);
}

void vert(DrawingSurface& s, const Module1& m, float intersect, int code) {
  if (m.sym == 0) return;
  const double height = static_cast<double>(m.canvasheight);
  const double c = height / 20;
  const std::vector<float> fractions = trace_fractions(intersect);
  s.setColour(kWhite);
  for (float f : fractions) s.drawLine(xw(m, f), c, xw(m, f), height - c);
  s.setColour(kNearBlack);
  for (float f : fractions)
    graphLine(s, m, xw(m, f), static_cast<float>(c), xw(m, f), static_cast<float>(height - c),
              code);
}

void par(DrawingSurface& s, const Module1& m, float intersect, int code) {
  if (m.sym == 0) return;
  // The vertical arm leans with the monoclinic cell.
  const double a = static_cast<double>(m.aa) / 10;
  const auto line = [&](double u1, double v1, double u2, double v2) {
    s.drawLine(xw(m, static_cast<float>(u1)), yh(m, static_cast<float>(v1)),
               xw(m, static_cast<float>(u2)), yh(m, static_cast<float>(v2)));
  };
  const auto x = [&](double u) -> double { return xw(m, static_cast<float>(u)); };
  const auto y = [&](double v) -> double { return yh(m, static_cast<float>(v)); };

  s.setFontSize(s.fontSize() - 2);
  if (code >= 0 && code <= 3) {
    if (code == 0) {
      line(1.015, 1.04, 1.075, 1.04);
      line(1.075, 1.04, 1.075 + a, 0.955);
    } else {
      line(1.045, 1.075, 1.105, 1.075);
      line(1.105, 1.075, 1.105 + a, 0.99);
    }
    if (code == 1) {
      line(1.105 + a, 0.99, 1.095 + a, 1.01);
      line(1.105 + a, 0.99, 1.115 + a, 1.01);
    } else if (code == 2) {
      line(1.045, 1.075, 1.065, 1.065);
      line(1.045, 1.075, 1.065, 1.085);
    } else if (code == 3) {
      line(1.105, 1.075, 1.075, 1.03);
      line(1.075, 1.03, 1.075, 1.05);
      line(1.075, 1.03, 1.09, 1.03);
    }

    if (const char* label = height_label(intersect)) {
      const std::string text = label;
      const double w = s.textWidth(text), h = s.textHeight(text);
      switch (code) {
        case 0: s.drawText(text, x(1.07) - w / 2, y(0.945)); break;
        case 1: s.drawText(text, x(1.1) - w / 2, y(0.98)); break;
        case 2: s.drawText(text, x(1.04) - w, y(1.075) + h / 5); break;
        default: s.drawText(text, x(1.07) - w, y(1.03) + h / 5); break;
      }
    }
  }
  s.setFontSize(s.fontSize() + 2);
}

}  // namespace tessarin
