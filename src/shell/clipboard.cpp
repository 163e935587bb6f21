#include "shell/clipboard.hpp"

#include <QBuffer>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

#include "platform/painter_surface.hpp"
#include "render/display.hpp"

namespace tessarin {

namespace {

QSize views_size(const ViewGeometry& g, const std::vector<int>& views) {
  return {static_cast<int>(g.canvaswidth) * static_cast<int>(views.size()),
          static_cast<int>(g.canvasheight)};
}

void draw_views(QPainter& painter, const Module1& m, const ViewGeometry& g,
                const std::vector<int>& views, const CompleteDiagram* complete) {
  for (std::size_t i = 0; i < views.size(); ++i) {
    painter.save();
    painter.translate(static_cast<double>(g.canvaswidth) * static_cast<double>(i), 0);
    {
      PainterSurface surface(painter);
      clearwin(surface, m, g);
      draw_view(surface, m, g, views[i], complete);
    }
    painter.restore();
  }
}

}  // namespace

QImage views_picture(const Module1& m, const ViewGeometry& g, const std::vector<int>& views,
                     const CompleteDiagram* complete) {
  QImage image(views_size(g, views), QImage::Format_RGB32);
  if (image.isNull()) return image;
  image.fill(Qt::white);
  QPainter painter(&image);
  draw_views(painter, m, g, views, complete);
  return image;
}

QByteArray views_svg(const Module1& m, const ViewGeometry& g, const std::vector<int>& views,
                     const CompleteDiagram* complete) {
  QByteArray svg;
  QBuffer buffer(&svg);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  const QSize size = views_size(g, views);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setTitle(QStringLiteral("Tessarin"));
  QPainter painter(&generator);
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  draw_views(painter, m, g, views, complete);
  painter.end();
  return svg;
}

QMimeData* views_mime_data(const Module1& m, const std::vector<int>& views,
                           const CompleteDiagram* complete) {
  const ViewGeometry g = screen_geometry(m);
  auto* data = new QMimeData;
  data->setImageData(views_picture(m, g, views, complete));
  data->setData(QStringLiteral("image/svg+xml"), views_svg(m, g, views, complete));
  return data;
}

}  // namespace tessarin
