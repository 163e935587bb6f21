/*
 * Renders chosen views side by side for the clipboard. Each view gets a slot one canvas wide,
 * where it is cleared and drawn through a painter surface. The same drawing goes to a raster image
 * at a whole-number scale and to an SVG document. views_mime_data draws at the screen geometry and
 * packs both into one mime object.
 */
#include "shell/clipboard.hpp"

#include <QMimeData>
#include <QPainter>

#include "platform/painter_surface.hpp"
#include "platform/vector_pictures.hpp"
#include "render/display.hpp"

namespace tessarin {

namespace {

// Example: three views of a 400 x 300 canvas give 1200 x 300.
QSize views_size(const ViewGeometry& g, const std::vector<int>& views) {
  return {static_cast<int>(g.canvaswidth) * static_cast<int>(views.size()),
          static_cast<int>(g.canvasheight)};
}

void draw_views(QPainter& painter, const Module1& m, const ViewGeometry& g,
                const std::vector<int>& views, const CompleteDiagram* complete) {
  for (std::size_t i = 0; i < views.size(); ++i) {
    painter.save();
    // Each view is shifted right by i canvas widths. Saving and restoring makes each shift start
    // from the origin rather than add to the one before.
    painter.translate(static_cast<double>(g.canvaswidth) * static_cast<double>(i), 0);
    {
      // The surface lives only inside this block, so it is gone before the painter restores.
      PainterSurface surface(painter);
      clearwin(surface, m, g);
      draw_view(surface, m, g, views[i], complete);
    }
    painter.restore();
  }
}

}  // namespace

QImage views_picture(const Module1& m, const ViewGeometry& g, const std::vector<int>& views,
                     const CompleteDiagram* complete, int scale) {
  QImage image(views_size(g, views) * scale, QImage::Format_RGB32);
  // A null image, such as one zero pixels wide for an empty view list, is returned without
  // painting.
  if (image.isNull()) return image;
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(scale, scale);
  draw_views(painter, m, g, views, complete);
  return image;
}

QByteArray views_svg(const Module1& m, const ViewGeometry& g, const std::vector<int>& views,
                     const CompleteDiagram* complete) {
  // As wide as a page's text, in the fonts it was measured in.
  const QSize size = views_size(g, views);
  return svg_document(size, text_block_mm(size), QStringLiteral("Tessarin"),
                      [&](QPainter& painter) { draw_views(painter, m, g, views, complete); })
      .value_or(QByteArray());
}

QMimeData* views_mime_data(const Module1& m, const std::vector<int>& views,
                           const CompleteDiagram* complete) {
  const ViewGeometry g = screen_geometry(m);
  auto* data = new QMimeData;
  constexpr int kScale = 2;
  QImage picture = views_picture(m, g, views, complete, kScale);
  // Doubling the dots per metre keeps the physical size equal to the screen drawing despite twice
  // the pixels.
  picture.setDotsPerMeterX(picture.dotsPerMeterX() * kScale);
  picture.setDotsPerMeterY(picture.dotsPerMeterY() * kScale);
  data->setImageData(picture);
  data->setData(QStringLiteral("image/svg+xml"), views_svg(m, g, views, complete));
  return data;
}

}  // namespace tessarin
