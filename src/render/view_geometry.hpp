// The geometry a view is drawn at: what differs between the screen, a saved
// picture, a printed page and the clipboard. It travels beside the
// construction, so that drawing at another size never touches the record.
#pragma once

#include "model/module1.hpp"

namespace tessarin {

struct ViewGeometry {
  // The drawing area and its margins, in pixels (device units on a page).
  Integer canvaswidth = 400;
  Integer canvasheight = 300;
  Integer xbord = 40;
  Integer ybord = 30;
  // Scale factor of pens and the font offset: 1 on screen, a whole number
  // when saving or printing, 0.5 for the half-size saving choice.
  double pf = 1.0;
  // The text size a view starts with.
  float fontSize = 14;
  bool operator==(const ViewGeometry&) const = default;
};

// The label size of a screen canvas with margins `xbord` x `ybord`:
// round(0.4 min(xbord, ybord)) + pf x ifont.
float label_font_size(Integer xbord, Integer ybord, double pf, Integer ifont);

// The geometry of the window's canvases, as the record keeps it.
ViewGeometry screen_geometry(const Module1& m);

}  // namespace tessarin
