// Edit > Copy: the views as the window shows them, as a picture and as SVG,
// so that they paste into office programs and vector editors alike.
#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

#include "model/module1.hpp"
#include "render/display.hpp"
#include "render/view_geometry.hpp"

class QMimeData;

namespace tessarin {

// The views `views` of `m` side by side, each at geometry `g`, as the
// canvases draw them (with `complete`, the complete diagram), at `scale`
// pixels to the canvas's one: the same drawing, finer.
QImage views_picture(const Module1& m, const ViewGeometry& g, const std::vector<int>& views,
                     const CompleteDiagram* complete = nullptr, int scale = 1);
QByteArray views_svg(const Module1& m, const ViewGeometry& g, const std::vector<int>& views,
                     const CompleteDiagram* complete = nullptr);

// Both, ready for the clipboard: the drawing of the canvases' own geometry,
// the picture at twice their size (marked at twice the screen's resolution,
// so that programs that read it paste it at the size it has on screen).
QMimeData* views_mime_data(const Module1& m, const std::vector<int>& views,
                           const CompleteDiagram* complete = nullptr);

}  // namespace tessarin
