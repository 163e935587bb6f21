/*
 * Draws mirror and glide planes in two forms: patterned traces across the cell when the plane is
 * cut by the view, and a small corner symbol with an optional height label when the plane lies
 * parallel to the drawing. `horiz` and `vert` turn a height into one or more trace fractions, wipe
 * each trace in white and redraw it through `graphLine`, which lays dots, dashes or arrowed dashes
 * along the line. `par` draws `corner_segments` and places a label with `corner_label`.
 * `corner_box` gives the complete diagram the same geometry for avoiding overlaps.
 */
#include "render/planes.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "render/frame.hpp"

namespace tessarin {

namespace {

// A plane recurs every half cell: at 1/4 and 3/4, or at 0, 1/2 and 1.
std::vector<float> trace_fractions(float intersect) {
  // `intersect` is in quarters of the cell. 1.0 gives the traces at 1/4 and 3/4, and the
  // half-quarter heights give eighths. Any other value, 0 and 2 included, gives both cell edges
  // and the middle.
  if (intersect == 1.0f) return {0.25f, 0.75f};
  // A d-glide plane at an eighth and its twin half a cell on.
  if (intersect == 0.5f || intersect == 2.5f) return {0.125f, 0.625f};
  if (intersect == 1.5f || intersect == 3.5f) return {0.375f, 0.875f};
  return {0.0f, 0.5f, 1.0f};
}

// Height text for `par`. A plane at 0 or at any value not listed returns nullptr, so its corner
// symbol goes unlabelled.
const char* height_label(float intersect) {
  if (intersect == 1.0f) return "1/4";
  if (intersect == 2.0f) return "1/2";
  if (intersect == 0.5f) return "1/8";
  if (intersect == 1.5f) return "3/8";
  if (intersect == 2.5f) return "5/8";
  if (intersect == 3.5f) return "7/8";
  return nullptr;
}

}  // namespace

void graphLine(DrawingSurface& s, const Module1& m, const ViewGeometry& g, float x1, float y1,
               float x2, float y2, int code) {
  const double p = symbol_pen(m, g);
  // kSolid and any code outside kDotted..kDiamondBack fall into the plain-line branch below.
  const bool patterned = code >= kDotted && code <= kDiamondBack;
  // A pattern only ends by moving right or down from a finite start with a
  // pen of some width (else it would never advance); anything else is drawn
  // as the plain line.
  if (!patterned || x2 < x1 || y2 < y1 || !std::isfinite(x1) || !std::isfinite(y1) || !(p > 0) ||
      !std::isfinite(p)) {
    s.drawLine(x1, y1, x2, y2);
    s.setPenSize(p);
    return;
  }

  // With pen p = 2, dotted gives pieces of 3 every 9 pixels, drawn with a 3-pixel pen, and dashed
  // gives pieces of 12 every 20.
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
  // With p = 2 this is 2 × (12 + 3) = 30. Each dash-dot step advances 0.6 of it to the dot and 0.3
  // more after it, so 27 pixels per loop.
  const double dashDotPeriod = 2 * (6 * p + std::trunc(1.5 * p));

  const double theta = std::atan2(static_cast<double>(y2) - y1, static_cast<double>(x2) - x1);
  const double cosT = std::cos(theta), sinT = std::sin(theta);
  // The pattern stops at the last twentieth of the canvas, where `trace_span` also ends its
  // traces.
  const double xEnd = static_cast<double>(g.canvaswidth) - static_cast<double>(g.canvaswidth) / 20;
  const double yEnd =
      static_cast<double>(g.canvasheight) - static_cast<double>(g.canvasheight) / 20;
  double x = x1, y = y1;
  // Tested once per period, so the last period is drawn in full.
  while (x < xEnd && y < yEnd) {
    if (code == kDashDot || code == kDiamondAhead || code == kDiamondBack) {
      s.drawLine(x, y, x + dash * cosT, y + dash * sinT);
      if (code != kDashDot) {
        // The arrowhead at the end of the dash the glide points to.
        const bool ahead = code == kDiamondAhead;
        // For kDiamondAhead the barbs sit at the dash's far end and point back along the line. For
        // kDiamondBack they sit at its start and point forward, each barb 2p along the line and
        // 1.5p to either side.
        const double tipX = ahead ? x + dash * cosT : x, tipY = ahead ? y + dash * sinT : y;
        const double back = ahead ? -2 * p : 2 * p;
        s.drawLine(tipX, tipY, tipX + back * cosT - 1.5 * p * sinT,
                   tipY + back * sinT + 1.5 * p * cosT);
        s.drawLine(tipX, tipY, tipX + back * cosT + 1.5 * p * sinT,
                   tipY + back * sinT - 1.5 * p * cosT);
      }
      x += 0.6 * dashDotPeriod * cosT;
      y += 0.6 * dashDotPeriod * sinT;
      s.drawLine(x, y, x + (dash / 4) * cosT, y + (dash / 4) * sinT);
      x += 0.3 * dashDotPeriod * cosT;
      y += 0.3 * dashDotPeriod * sinT;
    } else if (code == kDashDotDot) {
      // Dash, dot, dot, with the gaps of the dash-dot line.
      const double dot = dash / 4, gap = 3 * p;
      // With p = 2 this gives a dash of 12, two dots of 3 and three gaps of 6, so each loop
      // advances 36 pixels.
      s.drawLine(x, y, x + dash * cosT, y + dash * sinT);
      for (int k = 0; k < 2; ++k) {
        const double at = dash + gap + k * (dot + gap);
        s.drawLine(x + at * cosT, y + at * sinT, x + (at + dot) * cosT, y + (at + dot) * sinT);
      }
      x += (dash + 2 * dot + 3 * gap) * cosT;
      y += (dash + 2 * dot + 3 * gap) * sinT;
    } else {
      s.drawLine(x, y, x + piece * cosT, y + piece * sinT);
      x += period * cosT;
      y += period * sinT;
    }
  }
  s.setPenSize(p);
}

// The span runs from 1/20 to 19/20 of the canvas across, at the fixed cell fraction f along the
// other screen axis.
TraceSpan trace_span(const ViewGeometry& g, bool horizontal, float f) {
  if (horizontal) {
    const double width = static_cast<double>(g.canvaswidth);
    const double c = width / 20;
    return {c, yh(g, f), width - c, yh(g, f)};
  }
  const double height = static_cast<double>(g.canvasheight);
  const double c = height / 20;
  return {xw(g, f), c, xw(g, f), height - c};
}

void draw_trace(DrawingSurface& s, const Module1& m, const ViewGeometry& g, const TraceSpan& t,
                int code) {
  graphLine(s, m, g, static_cast<float>(t.x1), static_cast<float>(t.y1), static_cast<float>(t.x2),
            static_cast<float>(t.y2), code);
}

// Nothing is drawn while m.sym is 0. The white pass comes first so that the gaps of a dotted or
// dashed trace show white rather than the cell edge beneath.
void horiz(DrawingSurface& s, const Module1& m, const ViewGeometry& g, float intersect, int code) {
  if (m.sym == 0) return;
  const std::vector<float> fractions = trace_fractions(intersect);
  // Erase along the traces first, the blue cell edges included.
  s.setColour(kWhite);
  for (float f : fractions) {
    const TraceSpan t = trace_span(g, true, f);
    s.drawLine(t.x1, t.y1, t.x2, t.y2);
  }
  s.setColour(kNearBlack);
  for (float f : fractions) draw_trace(s, m, g, trace_span(g, true, f), code);
}

void vert(DrawingSurface& s, const Module1& m, const ViewGeometry& g, float intersect, int code) {
  if (m.sym == 0) return;
  const std::vector<float> fractions = trace_fractions(intersect);
  s.setColour(kWhite);
  for (float f : fractions) {
    const TraceSpan t = trace_span(g, false, f);
    s.drawLine(t.x1, t.y1, t.x2, t.y2);
  }
  s.setColour(kNearBlack);
  for (float f : fractions) draw_trace(s, m, g, trace_span(g, false, f), code);
}

namespace {

// The symbol's points are cell fractions: (u, v) with u beyond the right edge
// and v around the bottom edge; `lift` raises the whole symbol.
struct CornerFrame {
  const ViewGeometry& g;
  double lift;
  double x(double u) const { return xw(g, static_cast<float>(u)); }
  // Subtracting lift from v shifts the whole symbol by that fraction of the cell height. With lift
  // 0.5, a point at v = 1.04 is drawn where v = 0.54 would be.
  double y(double v) const { return yh(g, static_cast<float>(v - lift)); }
};

}  // namespace

std::vector<TraceSpan> corner_segments(const Module1& m, const ViewGeometry& g, int code,
                                       double lift) {
  // The vertical arm leans with the monoclinic cell.
  const double a = static_cast<double>(m.aa) / 10;
  // The side arm's top is moved sideways by aa/10 of the cell. With aa = 0.3 it ends 0.03 of the
  // cell further along u than its foot.
  const CornerFrame f{g, lift};
  std::vector<TraceSpan> out;
  const auto line = [&](double u1, double v1, double u2, double v2) {
    out.push_back({f.x(u1), f.y(v1), f.x(u2), f.y(v2)});
  };
  // The mirror symbol is a smaller, bare angle that sits nearer the cell corner than the glide
  // symbols and has no arrowheads.
  if (code == kCornerMirror) {
    line(1.015, 1.04, 1.075, 1.04);
    line(1.075, 1.04, 1.075 + a, 0.955);
    return out;
  }
  line(1.045, 1.075, 1.105, 1.075);
  line(1.105, 1.075, 1.105 + a, 0.99);
  // The arrowhead sits at the side arm's top end, which is (1.105 + a, 0.99), and its barbs go
  // back 0.02 in v.
  if (code == kCornerVertical || code == kCornerDouble) {
    line(1.105 + a, 0.99, 1.095 + a, 1.01);
    line(1.105 + a, 0.99, 1.115 + a, 1.01);
  }
  if (code == kCornerHorizontal || code == kCornerDouble) {
    line(1.045, 1.075, 1.065, 1.065);
    line(1.045, 1.075, 1.065, 1.085);
  }
  // The diagonal arrow starts at the arms' corner. Its two barbs end on a vertical and on a
  // horizontal stroke at its tip.
  if (code == kCornerDiagonal) {
    line(1.105, 1.075, 1.075, 1.03);
    line(1.075, 1.03, 1.075, 1.05);
    line(1.075, 1.03, 1.09, 1.03);
  } else if (code == kCornerOtherDiagonal) {
    // From the far end of the horizontal arm, up and to the right.
    line(1.045, 1.075, 1.075, 1.03);
    line(1.075, 1.03, 1.075, 1.05);
    line(1.075, 1.03, 1.06, 1.03);
  }
  return out;
}

void corner_lines(DrawingSurface& s, const Module1& m, const ViewGeometry& g, int code,
                  double lift) {
  for (const TraceSpan& t : corner_segments(m, g, code, lift)) s.drawLine(t.x1, t.y1, t.x2, t.y2);
}

// This mirrors `corner_segments`: only the vertical and horizontal arrowheads widen the box past
// the two arms. The diagonal strokes are left out of it.
PixelBox corner_box(const Module1& m, const ViewGeometry& g, int code, double lift) {
  const double a = static_cast<double>(m.aa) / 10;
  const CornerFrame f{g, lift};
  if (code == kCornerMirror) return {f.x(1.015), f.y(0.955), f.x(1.075 + a), f.y(1.04)};
  const double right = code == kCornerVertical || code == kCornerDouble ? 1.115 + a : 1.105 + a;
  const double bottom = code == kCornerHorizontal || code == kCornerDouble ? 1.085 : 1.075;
  return {f.x(1.045), f.y(0.99), f.x(right), f.y(bottom)};
}

// Returns a left edge and baseline for the label. Codes 3 and any unlisted value take the default
// place, left of the diagonal's tip.
PlacedText corner_label(const ViewGeometry& g, int code, double lift, double w, double h) {
  const CornerFrame f{g, lift};
  switch (code) {
    case kCornerMirror: return {"", f.x(1.07) - w / 2, f.y(0.945)};
    case kCornerVertical:
    case kCornerDouble:
    case kCornerOtherDiagonal: return {"", f.x(1.1) - w / 2, f.y(0.98)};
    case kCornerHorizontal: return {"", f.x(1.04) - w, f.y(1.075) + h / 5};
    default: return {"", f.x(1.07) - w, f.y(1.03) + h / 5};
  }
}

void par(DrawingSurface& s, const Module1& m, const ViewGeometry& g, float intersect, int code) {
  if (m.sym == 0) return;
  // The label is set two points smaller. Only codes 0 to 3 are drawn here, so a double or
  // other-diagonal code leaves the view untouched, and the size is restored afterwards either way.
  s.setFontSize(s.fontSize() - 2);
  if (code >= kCornerMirror && code <= kCornerDiagonal) {
    corner_lines(s, m, g, code, 0);
    if (const char* label = height_label(intersect)) {
      const std::string text = label;
      const PlacedText at = corner_label(g, code, 0, s.textWidth(text), s.textHeight(text));
      s.drawLabel(text, {at.x, at.y, LabelRole::Element, {}});
    }
  }
  s.setFontSize(s.fontSize() + 2);
}

}  // namespace tessarin
