#include "platform/pictures.hpp"

#include <QPainter>
#include <limits>

#include "platform/painter_surface.hpp"
#include "render/saved_picture.hpp"

namespace tessarin {

QImage make_picture(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) return {};
  image.fill(Qt::white);
  return image;
}

QImage make_saved_picture(const Module1& m) {
  if (m.canvaswidth > std::numeric_limits<int>::max() ||
      m.canvasheight > std::numeric_limits<int>::max())
    return {};
  return make_picture(static_cast<int>(m.canvaswidth), static_cast<int>(m.canvasheight));
}

void draw_saved_picture(QImage& picture, const Module1& m, int view, const QString& stamp) {
  QPainter painter(&picture);
  {
    PainterSurface surface(painter);
    draw_saved_view(surface, m, view, stamp.toStdString());
  }
  painter.end();
}

QImage draw_saved_picture(const Module1& m, int view, const QString& stamp) {
  QImage image = make_saved_picture(m);
  if (!image.isNull()) draw_saved_picture(image, m, view, stamp);
  return image;
}

}  // namespace tessarin
