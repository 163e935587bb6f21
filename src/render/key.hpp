// The key to the symbols: every symbol the views draw, with its name, drawn
// by the same routines as the views so that it shows exactly what they show.
#pragma once

#include "render/drawing_surface.hpp"

namespace tessarin {

// The key's own size, in which it is laid out; drawn at any scale.
inline constexpr double kKeyWidth = 1490;
inline constexpr double kKeyHeight = 1070;

// With the line about the complete diagram's second ink, one row taller.
inline constexpr double kKeyDerivedHeight = kKeyHeight + 120;

// Draws the key with its top-left corner at (x, y), `scale` times its own
// size (kKeyWidth x kKeyHeight, or kKeyDerivedHeight with `derivedLine`), on
// white. `derivedLine` adds a row saying what the second ink of the complete
// diagram means.
void draw_key(DrawingSurface& s, double x, double y, double scale, bool derivedLine = false);

}  // namespace tessarin
