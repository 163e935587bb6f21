// What every view shares: the cell-fraction to pixel mapping, the colours and
// pens, the corner box with the step index, and the cell frame.
#pragma once

#include <cstdint>
#include <string>

#include "model/module1.hpp"
#include "render/drawing_surface.hpp"

namespace tessarin {

inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kNearBlack = 0x010101;
inline constexpr std::uint32_t kBlue = 0x0000FF;

// Pixel x of the horizontal cell fraction f, and pixel y of the vertical one.
// Fractions outside 0..1 address the margins and beyond; nothing is clipped.
float xw(const Module1& m, float f);
float yh(const Module1& m, float f);

// The symbol pen p; the other pens are derived from it.
inline double symbol_pen(const Module1& m) { return m.pf * static_cast<double>(m.linethickness); }

// The label size a canvas starts with.
float label_font_size(const Module1& m);

// Clears the corner box above and left of the frame and draws the step index.
void page(DrawingSurface& s, const Module1& m);

// The blue cell frame of view 1, 2 or 3 with the origin mark and axis letters.
void axes(DrawingSurface& s, const Module1& m, int view, const std::string& hlabel,
          const std::string& vlabel);

}  // namespace tessarin
