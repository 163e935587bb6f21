// Mirror and glide planes: traces across the cell in the two views that cut
// the plane, and the corner symbol in the view along its normal.
#pragma once

#include <vector>

#include "model/module1.hpp"
#include "render/drawing_surface.hpp"
#include "render/frame.hpp"
#include "render/view_geometry.hpp"

namespace tessarin {

// Line patterns of the traces (and, for `par`, the arrow of the corner). The
// command entries use the first four; the complete diagram also draws the
// double glide plane (e) and the diamond glide plane (d), whose arrows show
// the glide's component in the drawing where its component towards the
// viewer is positive: along the line as drawn (rightwards or downwards), or
// against it.
enum LinePattern : int {
  kSolid = 0,
  kDotted = 1,
  kDashed = 2,
  kDashDot = 3,
  kDashDotDot = 4,
  kDiamondAhead = 5,
  kDiamondBack = 6,
};

// Corner symbols of planes parallel to the drawing: `par` knows the first
// four; the complete diagram adds the double glide plane (arrows on both
// arms) and a diamond glide along the other diagonal.
enum CornerSymbol : int {
  kCornerMirror = 0,
  kCornerVertical = 1,    // glide along the screen's vertical
  kCornerHorizontal = 2,  // along its horizontal
  kCornerDiagonal = 3,    // diagonal, up and to the left
  kCornerDouble = 4,      // both arms
  kCornerOtherDiagonal = 5,
};

// One straight line from (x1, y1) towards (x2, y2) in pattern `code`. A
// patterned line ignores the end point except for its direction and runs
// until it leaves the area left of and above 19/20 of the canvas. An unknown
// code, or a line running leftwards or upwards (which the pattern would never
// leave), is drawn plain. Leaves the pen at the symbol pen.
void graphLine(DrawingSurface& s, const Module1& m, const ViewGeometry& g, float x1, float y1,
               float x2, float y2, int code);

// Traces of a plane at `intersect` quarters whose normal is the screen's
// vertical axis (`horiz`) or horizontal axis (`vert`).
void horiz(DrawingSurface& s, const Module1& m, const ViewGeometry& g, float intersect, int code);
void vert(DrawingSurface& s, const Module1& m, const ViewGeometry& g, float intersect, int code);

// The corner symbol of a plane parallel to the projection: code 0 mirror,
// 1 glide along the screen's vertical, 2 along its horizontal, 3 diagonal.
void par(DrawingSurface& s, const Module1& m, const ViewGeometry& g, float intersect, int code);

// The pieces the routines above are made of, for the complete diagram.

// One trace at cell fraction f, horizontal or vertical, from a twentieth of
// the canvas to the last twentieth, as `horiz` and `vert` draw each of theirs.
struct TraceSpan {
  double x1, y1, x2, y2;
};
TraceSpan trace_span(const ViewGeometry& g, bool horizontal, float f);
// Draws it in the current colour and pattern `code`.
void draw_trace(DrawingSurface& s, const Module1& m, const ViewGeometry& g, const TraceSpan& t,
                int code);

// The lines of corner symbol `code` (CornerSymbol), raised by `lift` of the
// cell height above where `par` draws it: the horizontal arm first, then
// the side arm (leaning with the monoclinic cell), then the arrows.
std::vector<TraceSpan> corner_segments(const Module1& m, const ViewGeometry& g, int code,
                                       double lift);
// Draws them in the current colour and pen.
void corner_lines(DrawingSurface& s, const Module1& m, const ViewGeometry& g, int code,
                  double lift);
// The box the lines take, in pixels.
PixelBox corner_box(const Module1& m, const ViewGeometry& g, int code, double lift);
// Where `par` puts a height label `w` x `h` beside corner symbol `code`
// (left edge and baseline), raised likewise.
PlacedText corner_label(const ViewGeometry& g, int code, double lift, double w, double h);

}  // namespace tessarin
