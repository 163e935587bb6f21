// The complete diagram of a view: every symmetry element of the group the
// entries generate, drawn by the conventions of the International Tables,
// rather than the entries one by one.
#pragma once

#include <cstdint>
#include <vector>

#include "group/elements.hpp"
#include "model/module1.hpp"
#include "render/drawing_surface.hpp"
#include "render/view_geometry.hpp"

namespace tessarin {

// The second ink, for elements that follow from the typed ones: a dark teal
// that stays distinct from the near-black in print and in grey.
inline constexpr std::uint32_t kDerivedColour = 0x007A7A;

// Draws view 1 (ab), 2 (bc) or 3 (ca) of the complete diagram at geometry
// `g`: the frame,
// then every element of `e` with its translates in and on the cell, then the
// corner box and all labels, then (when `m.eqpos` = 1) the positions of
// `orbit` with their copies at the edges. One symbol per place: on a plane
// the first glide in the Tables' order (m, e, a, b, c, n, d); axes that share
// a line in the drawing side by side; planes parallel to the drawing as one
// corner symbol per height, stacked up the right margin. Heights count
// modulo 1/2, as the Tables give them: an element at h always has its twin at
// h + 1/2. Labels are measured and placed so that none covers another or
// leaves the canvas. With `colourDerived` the elements not typed are drawn in
// kDerivedColour; otherwise everything is near-black. The caller prepares the
// surface as for `display` (clearwin); `m.sym` = 0 hides the elements.
void display_complete(DrawingSurface& s, const Module1& m, const ViewGeometry& g, int view,
                      const GroupElements& e, const std::vector<OrbitPoint>& orbit,
                      bool colourDerived);

// How far apart axes that share a line of the drawing stand: two and a half
// stub units, clear of each other's arrowheads.
double axis_spacing(const ViewGeometry& g);

}  // namespace tessarin
