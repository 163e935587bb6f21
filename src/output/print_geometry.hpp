// The drawing geometry of a printed page, from the page's printable size and
// the main window's size.
#pragma once

#include "model/module1.hpp"
#include "render/saved_picture.hpp"

namespace tessarin {

// A page is drawn like a saved picture; its `pf` is a whole number, 0 on a
// page smaller than the window.
struct PrintGeometry : SavedPictureGeometry {
  float fontSize = 0;  // the text size the first page starts with
  bool operator==(const PrintGeometry&) const = default;
};

// `pageWidth` x `pageHeight` is the printable area in device units. A page
// taller than wide gives each view its upper half.
PrintGeometry print_geometry(double pageWidth, double pageHeight, Integer windowWidth,
                             Integer windowHeight, Integer ifont);

// Puts the page geometry into `m`; the caller restores the screen's.
void use_print_geometry(Module1& m, const PrintGeometry& g);

}  // namespace tessarin
