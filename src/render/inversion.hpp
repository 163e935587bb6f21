// Inversion centres: small open circles with a white interior, repeated every
// half cell in both directions.
#pragma once

#include <cstdint>

#include "model/module1.hpp"
#include "render/drawing_surface.hpp"
#include "render/view_geometry.hpp"

namespace tessarin {

// A centre at screen fractions (qu/4, qv/4) and height h/4, slanted by
// `skew` per unit of the vertical fraction (the monoclinic cell in the ca
// view). Only h = 1 is labelled ("1/4"): a centre at 1/2 looks like one at 0.
void inversion(DrawingSurface& s, const Module1& m, const ViewGeometry& g, float skew, float qu,
               float qv, float h);

// The circle's radius: 0.09 of the smaller margin times the square root of
// the line thickness.
double centre_radius(const Module1& m, const ViewGeometry& g);

// One circle centred on pixel (cx, cy): its inside cleared white, its outline
// in `ink` with half the symbol pen, which it leaves set.
void centre_circle(DrawingSurface& s, const Module1& m, const ViewGeometry& g, double cx, double cy,
                   std::uint32_t ink);

}  // namespace tessarin
