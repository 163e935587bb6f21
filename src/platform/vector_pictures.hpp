// Saved pictures as vector files: the same drawing as the PNG, through
// QSvgGenerator or QPdfWriter, with the text kept as text.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "model/module1.hpp"
#include "platform/picture_format.hpp"
#include "render/display.hpp"
#include "render/view_geometry.hpp"

namespace tessarin {

// The resolution at which a PDF page holds the picture: each of its pixels
// is 1/300 inch, so that the 3200 x 2400 picture of the default window and
// saving size is a page of about A4.
inline constexpr int kPdfResolution = 300;

// The SVG or PDF file of view 1, 2 or 3 of `m` at geometry `g`, on a white
// ground, in the PNG's coordinates. The SVG is the
// picture's size in pixels (96 to the inch, as on the web); the PDF is one
// page of the picture's size at kPdfResolution, rounded up to whole points.
// Nothing when it cannot be drawn (`why` then says why).
std::optional<QByteArray> draw_saved_vector(const Module1& m, const ViewGeometry& g, int view,
                                            const QString& stamp, PictureFormat format,
                                            QString* why = nullptr,
                                            const CompleteDiagram* complete = nullptr);

}  // namespace tessarin
