// One saved (or exported) picture of a view: its size, margins and scale
// derived from the main window and the saving-size choice, and its drawing.
#pragma once

#include <string>

#include "model/module1.hpp"
#include "render/display.hpp"
#include "render/drawing_surface.hpp"

namespace tessarin {

// The factor of a saving-size choice 0..5 ("1/2", "1", ... "5"); choices out
// of range are clamped.
double saving_factor(Integer ipf);

struct SavedPictureGeometry {
  Integer canvaswidth = 0;
  Integer canvasheight = 0;
  Integer xbord = 0;
  Integer ybord = 0;
  double pf = 1;
  bool operator==(const SavedPictureGeometry&) const = default;
};

// Picture geometry for a main window of `windowWidth` x `windowHeight` and
// the saving-size choice `ipf`. A window taller than wide gives pictures of
// half the scaled height.
SavedPictureGeometry saved_picture_geometry(Integer windowWidth, Integer windowHeight, Integer ipf);

// Puts the picture geometry into `m` (which the caller restores afterwards,
// or works on a copy).
void use_saved_picture_geometry(Module1& m, const SavedPictureGeometry& g);

// The text size a saved picture or printed page starts with:
// round(min(width, height) / 20) + pf x ifont.
float base_font_size(Integer canvaswidth, Integer canvasheight, double pf, Integer ifont);

// The text size a saved picture starts with, for the geometry in `m`.
float saved_picture_font_size(const Module1& m);

// Draws `stamp` centred on the bottom edge of the drawing area, at half the
// text size the view left; the size is doubled back afterwards.
void draw_stamp(DrawingSurface& s, const Module1& m, const std::string& stamp);

// Draws view 1, 2 or 3 onto a fresh white picture whose geometry is already
// in `m`: sets the starting text size, draws the view, and, when `m.istamp`
// is set, centres `stamp` on the bottom edge at half the text size the view
// left.
// With `complete`, the complete diagram.
void draw_saved_view(DrawingSurface& s, const Module1& m, int view, const std::string& stamp,
                     const CompleteDiagram* complete = nullptr);

}  // namespace tessarin
