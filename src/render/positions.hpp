// The equivalent positions as drawn in the space-group tables: an open
// circle each, a height label relative to the general position, and a comma
// for positions reached by an improper operation.
#pragma once

#include "model/module1.hpp"
#include "render/drawing_surface.hpp"

namespace tessarin {

// En dash, the minus of the height labels.
inline constexpr const char* kEnDash = "\xE2\x80\x93";

// Draws positions 1..np in view 1, 2 or 3. Switches to "Times New Roman" for
// the labels and leaves "Helvetica" set; restores the pen to the symbol pen
// and the font size and colour to what they were.
void plot_equiv(DrawingSurface& s, const Module1& m, int view);

}  // namespace tessarin
