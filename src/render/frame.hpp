// What every view shares: the cell-fraction to pixel mapping, the colours and
// pens, the corner box with the step index, and the cell frame.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/module1.hpp"
#include "render/drawing_surface.hpp"
#include "render/view_geometry.hpp"
#include "render/views.hpp"

namespace tessarin {

inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kNearBlack = 0x010101;
inline constexpr std::uint32_t kBlue = 0x0000FF;

// Pixel x of the horizontal cell fraction f, and pixel y of the vertical one.
// Fractions outside 0..1 address the margins and beyond; nothing is clipped.
float xw(const ViewGeometry& g, float f);
float yh(const ViewGeometry& g, float f);

// The symbol pen p; the other pens are derived from it.
inline double symbol_pen(const Module1& m, const ViewGeometry& g) {
  return g.pf * static_cast<double>(m.linethickness);
}

// A text and where it goes: left edge x, baseline y.
struct PlacedText {
  std::string text;
  double x, y;
};

// Clears the corner box above and left of the frame and draws the step index.
void page(DrawingSurface& s, const Module1& m, const ViewGeometry& g);

// The two halves of `page`: the corner box cleared white (leaving the colour
// near-black), and the step index ("3  P") with where it goes.
void clear_corner_box(DrawingSurface& s, const ViewGeometry& g);
PlacedText step_index(DrawingSurface& s, const Module1& m);

// The blue cell frame of view 1, 2 or 3 alone, in the frame pen set by the
// caller; leaves the colour blue.
void frame_edges(DrawingSurface& s, const Module1& m, const ViewGeometry& g, const View& view);

// Where `axes` puts the origin mark "o", the across letter (above the top
// edge, at its right end) and the down letter (left of the bottom-left
// corner), measured in the surface's current font.
std::array<PlacedText, 3> frame_letters(DrawingSurface& s, const Module1& m, const ViewGeometry& g,
                                        const View& view);

// The blue cell frame of the view with the origin mark and axis letters.
void axes(DrawingSurface& s, const Module1& m, const ViewGeometry& g, const View& view);

}  // namespace tessarin
