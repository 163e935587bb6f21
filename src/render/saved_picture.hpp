// One saved (or exported) picture of a view: its size, margins and scale
// derived from the main window and the saving-size choice, and its drawing.
#pragma once

#include <string>

#include "model/module1.hpp"
#include "render/display.hpp"
#include "render/drawing_surface.hpp"
#include "render/view_geometry.hpp"

namespace tessarin {

// The factor of a saving-size choice 0..5 ("1/2", "1", ... "5"); choices out
// of range are clamped.
double saving_factor(Integer ipf);

// The text size a saved picture or printed page starts with:
// round(min(width, height) / 20) + pf x ifont.
float base_font_size(Integer canvaswidth, Integer canvasheight, double pf, Integer ifont);

// Picture geometry for a main window of `windowWidth` x `windowHeight`, the
// saving-size choice `ipf` and the font offset `ifont`. A window taller than
// wide gives pictures of half the scaled height.
ViewGeometry saved_picture_geometry(Integer windowWidth, Integer windowHeight, Integer ipf,
                                    Integer ifont);

// Draws `stamp` centred on the bottom edge of the drawing area, its descent
// inside it, at half the text size the view left, as the label the view's
// layout places first; the size is doubled back afterwards.
void draw_stamp(DrawingSurface& s, const ViewGeometry& g, const std::string& stamp);

// Draws view 1, 2 or 3 onto a fresh white picture of geometry `g`: sets the
// text size `g` starts with, draws the view, and, when `m.istamp` is set,
// centres `stamp` on the bottom edge at half the text size the view left.
// With `complete`, the complete diagram.
void draw_saved_view(DrawingSurface& s, const Module1& m, const ViewGeometry& g, int view,
                     const std::string& stamp, const CompleteDiagram* complete = nullptr);

}  // namespace tessarin
