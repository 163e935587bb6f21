// Inversion centres: small open circles with a white interior, repeated every
// half cell in both directions.
#pragma once

#include "model/module1.hpp"
#include "render/drawing_surface.hpp"

namespace tessarin {

// A centre at screen fractions (qu/4, qv/4) and height h/4, slanted by
// `skew` per unit of the vertical fraction (the monoclinic cell in the ca
// view). Only h = 1 is labelled ("1/4"): a centre at 1/2 looks like one at 0.
void inversion(DrawingSurface& s, const Module1& m, float skew, float qu, float qv, float h);

}  // namespace tessarin
