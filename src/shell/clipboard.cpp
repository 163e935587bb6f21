#include "shell/clipboard.hpp"

#include <QBuffer>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

#include "platform/painter_surface.hpp"
#include "render/display.hpp"

namespace tessarin {

namespace {

QSize views_size(const Module1& m, const std::vector<int>& views) {
  return {static_cast<int>(m.canvaswidth) * static_cast<int>(views.size()),
          static_cast<int>(m.canvasheight)};
}

void draw_views(QPainter& painter, const Module1& m, const std::vector<int>& views,
                const CompleteDiagram* complete) {
  for (std::size_t i = 0; i < views.size(); ++i) {
    painter.save();
    painter.translate(static_cast<double>(m.canvaswidth) * static_cast<double>(i), 0);
    {
      PainterSurface surface(painter);
      clearwin(surface, m);
      draw_view(surface, m, views[i], complete);
    }
    painter.restore();
  }
}

}  // namespace

QImage views_picture(const Module1& m, const std::vector<int>& views,
                     const CompleteDiagram* complete) {
  QImage image(views_size(m, views), QImage::Format_RGB32);
  if (image.isNull()) return image;
  image.fill(Qt::white);
  QPainter painter(&image);
  draw_views(painter, m, views, complete);
  return image;
}

QByteArray views_svg(const Module1& m, const std::vector<int>& views,
                     const CompleteDiagram* complete) {
  QByteArray svg;
  QBuffer buffer(&svg);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  const QSize size = views_size(m, views);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setTitle(QStringLiteral("Tessarin"));
  QPainter painter(&generator);
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  draw_views(painter, m, views, complete);
  painter.end();
  return svg;
}

QMimeData* views_mime_data(const Module1& m, const std::vector<int>& views,
                           const CompleteDiagram* complete) {
  auto* data = new QMimeData;
  data->setImageData(views_picture(m, views, complete));
  data->setData(QStringLiteral("image/svg+xml"), views_svg(m, views, complete));
  return data;
}

}  // namespace tessarin
