// Saved pictures as vector files: the same drawing as the PNG, through
// QSvgGenerator or QPdfWriter, with the text kept as text; and the figure of
// a diagram in any of the three file types.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>

#include "model/module1.hpp"
#include "platform/picture_format.hpp"
#include "render/display.hpp"
#include "render/figure.hpp"
#include "render/view_geometry.hpp"

class QPainter;

namespace tessarin {

// The resolution at which a PDF page holds the picture: each of its pixels
// is 1/300 inch, so that the 3200 x 2400 picture of the default window and
// saving size is a page of about A4.
inline constexpr int kPdfResolution = 300;

// The text block of an A4 page with margins of 25 mm, in millimetres: an
// SVG picture claims the largest size of its proportions that fits it, so
// that it goes into a document or onto a slide at a size that makes sense.
inline constexpr double kTextBlockWidthMm = 160;
inline constexpr double kTextBlockHeightMm = 247;

// The size in millimetres of a picture `pixels` in size fitted to the text
// block.
QSizeF text_block_mm(QSize pixels);

// An SVG document of `pixels`, in those coordinates, `millimetres` in size on
// paper, on a white ground, drawn by `paint`. Its text
// names the font each family resolves to here, then the family asked for,
// then the generic family, so that a browser or a vector editor sets the
// labels in the face (and the widths) they were measured in. Nothing when
// it cannot be drawn.
std::optional<QByteArray> svg_document(QSize pixels, QSizeF millimetres, const QString& title,
                                       const std::function<void(QPainter&)>& paint);

// `svg` (as QSvgGenerator writes it) with each font-family="F" naming the
// face F resolves to on the painter surface, F, and the generic family:
// font-family="'Liberation Serif', 'Times New Roman', serif".
QByteArray svg_with_resolved_fonts(const QByteArray& svg);

// The SVG or PDF file of view 1, 2 or 3 of `m` at geometry `g`, on a white
// ground, in the PNG's coordinates. The SVG is fitted to the text block;
// the PDF is one page of the picture's size at kPdfResolution, rounded up to
// whole points. Nothing when it cannot be drawn (`why` then says why).
std::optional<QByteArray> draw_saved_vector(const Module1& m, const ViewGeometry& g, int view,
                                            const QString& stamp, PictureFormat format,
                                            QString* why = nullptr,
                                            const CompleteDiagram* complete = nullptr);

// The file of the figure of `m` (render/figure.hpp) in `layout`: a PNG of
// figure_size's pixels, an SVG of its pixels and millimetres, or a PDF page
// of its millimetres. Nothing when it cannot be drawn (`why` then says why).
std::optional<QByteArray> draw_figure_file(const Module1& m, const FigureContent& content,
                                           FigureLayout layout, PictureFormat format,
                                           QString* why = nullptr,
                                           const CompleteDiagram* complete = nullptr);

}  // namespace tessarin
