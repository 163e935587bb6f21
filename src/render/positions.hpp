// The equivalent positions as drawn in the space-group tables: an open
// circle each, a height label relative to the general position, and a comma
// for positions reached by an improper operation.
#pragma once

#include <string>
#include <vector>

#include "group/elements.hpp"
#include "model/module1.hpp"
#include "render/drawing_surface.hpp"
#include "render/frame.hpp"
#include "render/view_geometry.hpp"

namespace tessarin {

// En dash, the minus of the height labels.
inline constexpr const char* kEnDash = "\xE2\x80\x93";

// Draws positions 1..np in view 1, 2 or 3. Switches to "Times New Roman" for
// the labels and leaves "Helvetica" set; restores the pen to the symbol pen
// and the font size and colour to what they were.
void plot_equiv(DrawingSurface& s, const Module1& m, const ViewGeometry& g, int view);

// The pieces of a position's glyph, for the complete diagram.

// The circle's radius: 0.4 of the smaller margin.
double position_radius(const ViewGeometry& g);

// A position's height relative to the general position's: "+" at its
// height b, "–" at 1 - b, ".5+" at 1/2 + b, ".5–" at 1/2 - b (the first that
// fits wins), or no label. The orbit of a group with diamond glides also
// reaches 1/4 ± b and 3/4 ± b, which the complete diagram labels ".25+",
// ".25–", ".75+" and ".75–" (right of the circle, as ".5+" and ".5–").
enum class HeightMark {
  None,
  Plus,
  Minus,
  HalfPlus,
  HalfMinus,
  QuarterPlus,
  QuarterMinus,
  ThreeQuartersPlus,
  ThreeQuartersMinus,
};

// The label of mark `mark` beside a circle centred on (x, y) of radius r, and
// the comma of an improper position after it; empty text for None.
PlacedText mark_label(HeightMark mark, double x, double y, double r);
PlacedText mark_comma(HeightMark mark, double x, double y, double r);

// The height as the Tables write it, for the complete diagram: "+", "−"
// (the minus sign), "½+", "½−", "¼+", "¼−", "¾+", "¾−"; empty for None.
std::string tables_height(HeightMark mark);

// The comma, at twice the current text size, which is restored afterwards.
void draw_comma(DrawingSurface& s, double x, double y);

// The general position's height in view 1, 2 or 3 (0 for others).
double reference_height(const Module1& m, int view);

// One position of the orbit as a view shows it: screen fractions u, v (not
// yet slanted), its label and its handedness.
struct PositionGlyph {
  double u, v;
  HeightMark mark;
  bool improper;
};

// The orbit in view 1, 2 or 3: each point once modulo the lattice, and every
// copy of it whose screen fractions lie in (-0.09, 1.09), the band the
// position list keeps its values in; the heights compared with the general
// position's modulo whole cells. In the order of `orbit`, copies together.
std::vector<PositionGlyph> orbit_glyphs(const Module1& m, int view,
                                        const std::vector<OrbitPoint>& orbit);

}  // namespace tessarin
