// The drawing geometry of a printed page, from the page's printable size and
// the main window's size.
#pragma once

#include "model/module1.hpp"
#include "render/view_geometry.hpp"

namespace tessarin {

// `pageWidth` x `pageHeight` is the printable area in device units. A page
// taller than wide gives each view its upper half. A page is drawn like a
// saved picture; its `pf` is a whole number, 0 on a page smaller than the
// window, and its text size is the one the first page starts with.
ViewGeometry print_geometry(double pageWidth, double pageHeight, Integer windowWidth,
                            Integer windowHeight, Integer ifont);

}  // namespace tessarin
