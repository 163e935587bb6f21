// Two-fold rotation and 2₁ screw axes: arrow stubs in the margins where the
// axis lies in the drawing plane, a filled lens where it runs along the view.
// `screw` is 1 for a screw axis, anything else draws a rotation axis.
// Positions and heights count quarters of the cell edge.
#pragma once

#include <cstdint>

#include "model/module1.hpp"
#include "render/drawing_surface.hpp"
#include "render/view_geometry.hpp"

namespace tessarin {

// Axis along the screen's vertical at horizontal fraction q/4; height code
// h 1 or 2 labels the stubs "1/4" or "1/2".
void vertaxis(DrawingSurface& s, const Module1& m, const ViewGeometry& g, Integer screw, float q,
              float h);

// Axis along the screen's horizontal at vertical fraction q/4.
void horizaxis(DrawingSurface& s, const Module1& m, const ViewGeometry& g, Integer screw, float q,
               float h);

// Axis normal to the drawing plane through screen fractions (qu/4, qv/4).
void paraxis(DrawingSurface& s, const Module1& m, const ViewGeometry& g, Integer screw, float qu,
             float qv);

// The pieces, for the complete diagram.

// The unit of the in-plane stubs (0.2 of the smaller margin) and the lens
// half-width (0.1 of it times the square root of the line thickness).
float stub_unit(const ViewGeometry& g);
float lens_unit(const Module1& m, const ViewGeometry& g);

// The two stubs of one axis in the drawing, without labels: along the
// screen's vertical at pixel x `c` (above and below the cell), or along its
// horizontal at pixel y `d` (left and right of it). Each clears its stretch
// of margin in white first; the arrows are drawn in `ink`.
void vertical_stubs(DrawingSurface& s, const ViewGeometry& g, bool screw, double c,
                    std::uint32_t ink);
void horizontal_stubs(DrawingSurface& s, const ViewGeometry& g, bool screw, double d,
                      std::uint32_t ink);

// One lens centred on pixel (x, y) in `ink`, with the two tails of a screw.
void lens(DrawingSurface& s, const Module1& m, const ViewGeometry& g, bool screw, double x,
          double y, std::uint32_t ink);

}  // namespace tessarin
