#include "platform/pictures.hpp"

#include <QPainter>
#include <limits>

#include "platform/painter_surface.hpp"
#include "render/saved_picture.hpp"

namespace tessarin {

namespace {

// The memory of a saved picture, not yet filled; null when it cannot be had.
QImage unfilled_saved_picture(const ViewGeometry& g) {
  if (g.canvaswidth <= 0 || g.canvasheight <= 0 ||
      g.canvaswidth > std::numeric_limits<int>::max() ||
      g.canvasheight > std::numeric_limits<int>::max())
    return {};
  return QImage(static_cast<int>(g.canvaswidth), static_cast<int>(g.canvasheight),
                QImage::Format_RGB32);
}

}  // namespace

QImage make_picture(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) return {};
  image.fill(Qt::white);
  return image;
}

QImage make_saved_picture(const ViewGeometry& g) {
  QImage image = unfilled_saved_picture(g);
  if (!image.isNull()) image.fill(Qt::white);
  return image;
}

void draw_saved_picture(QImage& picture, const Module1& m, const ViewGeometry& g, int view,
                        const QString& stamp, const CompleteDiagram* complete) {
  QPainter painter(&picture);
  {
    PainterSurface surface(painter);
    draw_saved_view(surface, m, g, view, stamp.toStdString(), complete);
  }
  painter.end();
}

QImage draw_saved_picture(const Module1& m, const ViewGeometry& g, int view, const QString& stamp,
                          const CompleteDiagram* complete) {
  QImage image = make_saved_picture(g);
  if (!image.isNull()) draw_saved_picture(image, m, g, view, stamp, complete);
  return image;
}

SavedPngs::SavedPngs(const Module1& m, const ViewGeometry& g, const QString& stamp,
                     const CompleteDiagram* complete) {
  // Before any worker resolves a font.
  install_font_substitutions();
  // The workers whiten them too: touching 200 MB a picture for the first
  // time is no small part of the work.
  std::array<QImage, 3> pictures;
  for (QImage& picture : pictures) picture = unfilled_saved_picture(g);
  for (int view = 1; view <= 3; ++view) {
    QImage& picture = pictures[index(view)];
    if (picture.isNull()) continue;
    // Each worker draws from its own copy of the record and the diagram:
    // the workers outlive this call.
    std::optional<CompleteDiagram> diagram;
    if (complete) diagram = *complete;
    jobs_[index(view)] = encoder_.start(
        std::move(picture), [m, g, view, stamp, diagram = std::move(diagram)](QImage& p) {
          p.fill(Qt::white);
          draw_saved_picture(p, m, g, view, stamp, diagram ? &*diagram : nullptr);
        });
  }
}

std::optional<QByteArray> SavedPngs::png(int view, QString* why) {
  const std::optional<std::size_t> job = jobs_[index(view)];
  if (!job) {
    if (why) *why = QStringLiteral("Out of memory");
    return std::nullopt;
  }
  return encoder_.result(*job, why);
}

}  // namespace tessarin
