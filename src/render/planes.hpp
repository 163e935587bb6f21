// Mirror and glide planes: traces across the cell in the two views that cut
// the plane, and the corner symbol in the view along its normal.
#pragma once

#include "model/module1.hpp"
#include "render/drawing_surface.hpp"

namespace tessarin {

// Line patterns of the traces (and, for `par`, the arrow of the corner).
enum LinePattern : int { kSolid = 0, kDotted = 1, kDashed = 2, kDashDot = 3 };

// One straight line from (x1, y1) towards (x2, y2) in pattern `code`. A
// patterned line ignores the end point except for its direction and runs
// until it leaves the area left of and above 19/20 of the canvas. An unknown
// code, or a line running leftwards or upwards (which the pattern would never
// leave), is drawn plain. Leaves the pen at the symbol pen.
void graphLine(DrawingSurface& s, const Module1& m, float x1, float y1, float x2, float y2,
               int code);

// Traces of a plane at `intersect` quarters whose normal is the screen's
// vertical axis (`horiz`) or horizontal axis (`vert`).
void horiz(DrawingSurface& s, const Module1& m, float intersect, int code);
void vert(DrawingSurface& s, const Module1& m, float intersect, int code);

// The corner symbol of a plane parallel to the projection: code 0 mirror,
// 1 glide along the screen's vertical, 2 along its horizontal, 3 diagonal.
void par(DrawingSurface& s, const Module1& m, float intersect, int code);

}  // namespace tessarin
