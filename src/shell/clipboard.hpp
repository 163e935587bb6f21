// Edit > Copy: the views as the window shows them, as a picture and as SVG,
// so that they paste into office programs and vector editors alike.
#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

#include "model/module1.hpp"

class QMimeData;

namespace tessarin {

// The views `views` of `m` side by side, each at `m`'s canvas size, as the
// canvases draw them.
QImage views_picture(const Module1& m, const std::vector<int>& views);
QByteArray views_svg(const Module1& m, const std::vector<int>& views);

// Both, ready for the clipboard.
QMimeData* views_mime_data(const Module1& m, const std::vector<int>& views);

}  // namespace tessarin
