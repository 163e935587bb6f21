// The key to the symbols: every symbol the views draw, with its name, drawn
// by the same routines as the views so that it shows exactly what they show.
#pragma once

#include <cstddef>
#include <vector>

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

// The rows a key can have: one symbol (or a pair of like symbols) and its
// name, in the order a key lists them.
enum class KeySymbol {
  MirrorTrace,
  GlideNormalTrace,  // glide normal to the drawing: dotted
  GlideInTrace,      // glide in the drawing: dashed
  DiagonalTrace,     // n: dash-dot
  DoubleGlideTrace,  // e: dash-dot-dot
  DiamondTrace,      // d: dash-dot with arrows
  MirrorCorner,
  GlideCorner,
  DiagonalCorner,
  DoubleGlideCorner,
  DiamondCorner,
  Centre,
  InPlaneRotation,
  InPlaneScrew,
  AxisAtHeight,
  NormalRotation,
  NormalScrew,
  PositionsPlusMinus,
  PositionsHalf,
  PositionsQuarter,  // the quarter heights only diamond glides reach
  PositionsComma,
  PositionsPair,  // the complete diagram's divided circle
  Derived,        // the complete diagram's second ink
};

// The row's name as the key writes it.
const char* key_name(KeySymbol symbol);

// A key of chosen rows, laid out in `columns` columns filled top to bottom,
// in its own units like the key above: each column as wide as one of its
// two, each row as tall.
struct KeySize {
  double width, height;
};
KeySize symbol_key_size(std::size_t rows, int columns);

// Draws the title and `rows`, in that order, with the top-left corner at
// (x, y), `scale` times symbol_key_size, on white; the positions as the
// entries draw them, or with `complete` as the complete diagram does. Like
// the key above, its samples show pieces of larger drawings: the surface
// must clip to its views.
void draw_symbol_key(DrawingSurface& s, const std::vector<KeySymbol>& rows, int columns, double x,
                     double y, double scale, bool complete = false);

}  // namespace tessarin
