#include "platform/vector_pictures.hpp"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>
#include <limits>

#include "platform/painter_surface.hpp"
#include "render/saved_picture.hpp"
#include "render/views.hpp"

namespace tessarin {

namespace {

// Paints view `view` of `m` on `device`, whose units are the picture's pixels.
bool paint(QPaintDevice& device, const Module1& m, const ViewGeometry& g, int view,
           const QString& stamp, const CompleteDiagram* complete) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.fillRect(QRect(0, 0, device.width(), device.height()), Qt::white);
  {
    PainterSurface surface(painter);
    draw_saved_view(surface, m, g, view, stamp.toStdString(), complete);
  }
  return painter.end();
}

}  // namespace

std::optional<QByteArray> draw_saved_vector(const Module1& m, const ViewGeometry& g, int view,
                                            const QString& stamp, PictureFormat format,
                                            QString* why, const CompleteDiagram* complete) {
  const auto fail = [why](const QString& reason) -> std::optional<QByteArray> {
    if (why) *why = reason;
    return std::nullopt;
  };
  const View* shown = view_of(view);
  if (!shown || format == PictureFormat::png) return fail(QStringLiteral("Not a vector picture"));
  if (g.canvaswidth < 1 || g.canvasheight < 1 || g.canvaswidth > std::numeric_limits<int>::max() ||
      g.canvasheight > std::numeric_limits<int>::max())
    return fail(QStringLiteral("The picture has no size"));
  const QSize size(static_cast<int>(g.canvaswidth), static_cast<int>(g.canvasheight));
  const QString title = QStringLiteral("The %1 projection").arg(QLatin1String(shown->name));

  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  bool drawn = false;
  if (format == PictureFormat::svg) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(96);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    drawn = paint(svg, m, g, view, stamp, complete);
  } else {
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kPdfResolution);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Tessarin"));
    // Pages come in whole points: rounded up, the page holds the whole
    // picture, with at most a point of white to its right and below.
    const QSizeF points(std::ceil(size.width() * 72.0 / kPdfResolution),
                        std::ceil(size.height() * 72.0 / kPdfResolution));
    const QPageSize page(points, QPageSize::Point, QString(), QPageSize::ExactMatch);
    pdf.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()));
    drawn = paint(pdf, m, g, view, stamp, complete);
  }
  if (!drawn) return fail(QStringLiteral("The picture could not be drawn"));
  return bytes;
}

}  // namespace tessarin
