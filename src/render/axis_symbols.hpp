// Two-fold rotation and 2₁ screw axes: arrow stubs in the margins where the
// axis lies in the drawing plane, a filled lens where it runs along the view.
// `screw` is 1 for a screw axis, anything else draws a rotation axis.
// Positions and heights count quarters of the cell edge.
#pragma once

#include "model/module1.hpp"
#include "render/drawing_surface.hpp"

namespace tessarin {

// Axis along the screen's vertical at horizontal fraction q/4; height code
// h 1 or 2 labels the stubs "1/4" or "1/2".
void vertaxis(DrawingSurface& s, const Module1& m, Integer screw, float q, float h);

// Axis along the screen's horizontal at vertical fraction q/4.
void horizaxis(DrawingSurface& s, const Module1& m, Integer screw, float q, float h);

// Axis normal to the drawing plane through screen fractions (qu/4, qv/4).
void paraxis(DrawingSurface& s, const Module1& m, Integer screw, float qu, float qv);

}  // namespace tessarin
