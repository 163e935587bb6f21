/*
 * Draws a view or a figure as SVG or PDF, and figures also as PNG, through a QPainter on an
 * in-memory device. Each entry point builds a paint callback around PainterSurface; svg_document
 * or pdf_document opens the device, fills it white, runs the callback and returns the bytes. SVG
 * output is then rewritten: its size is restated in millimetres, and each font family becomes a
 * CSS list of the face actually drawn, the name asked for and a generic family.
 */
#include "platform/vector_pictures.hpp"

#include <QBuffer>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <cmath>
#include <limits>

#include "platform/painter_surface.hpp"
#include "platform/pictures.hpp"
#include "platform/png_encoder.hpp"
#include "render/saved_picture.hpp"
#include "render/views.hpp"

namespace tessarin {

namespace {

// The painter surface's view of a family: the face it draws `family` in
// here, and the generic family that face belongs to.
struct Resolved {
  QString face;
  QString generic;
};

// Asks the same font path the pictures are drawn through, on a throwaway 1×1 image, which face it
// picks. Fixed pitch means monospace; a serif style hint, or a face named with Serif but not Sans,
// means serif; anything else stays sans-serif.
Resolved resolve(const QString& family) {
  QImage probe(1, 1, QImage::Format_RGB32);
  QPainter painter(&probe);
  PainterSurface surface(painter);
  surface.setFontName(family.toStdString());
  surface.setFontSize(12);
  const QFont font = surface.currentFont();
  const QFontInfo info(font);
  Resolved r{info.family(), QStringLiteral("sans-serif")};
  const bool serifName = r.face.contains(QLatin1String("Serif"), Qt::CaseInsensitive) &&
                         !r.face.contains(QLatin1String("Sans"), Qt::CaseInsensitive);
  if (info.fixedPitch())
    r.generic = QStringLiteral("monospace");
  else if (font.styleHint() == QFont::Serif || serifName)
    r.generic = QStringLiteral("serif");
  return r;
}

// For a request "A" drawn in a serif face "B" this gives "'B', 'A', serif"; when the two match, or
// one is empty, it appears once.
QString css_family(const QString& requested) {
  const Resolved r = resolve(requested);
  QStringList names;
  for (const QString& name : {r.face, requested})
    if (!name.isEmpty() && !names.contains(QLatin1Char('\'') + name + QLatin1Char('\'')))
      names << QLatin1Char('\'') + name + QLatin1Char('\'');
  names << r.generic;
  return names.join(QStringLiteral(", "));
}

// Paints view `view` of `m` on `painter`, whose units are the picture's pixels.
void paint_view(QPainter& painter, const Module1& m, const ViewGeometry& g, int view,
                const QString& stamp, const CompleteDiagram* complete) {
  PainterSurface surface(painter);
  draw_saved_view(surface, m, g, view, stamp.toStdString(), complete);
}

// A PDF of one page `page`, `dots` to the inch, drawn by `paint` on white.
std::optional<QByteArray> pdf_document(const QPageSize& page, int dots, const QString& title,
                                       const std::function<void(QPainter&)>& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setResolution(dots);
  pdf.setTitle(title);
  pdf.setCreator(QStringLiteral("Tessarin"));
  pdf.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()));
  // A failed begin or end gives nothing; the buffer holds the whole PDF only after end().
  QPainter painter;
  if (!painter.begin(&pdf)) return std::nullopt;
  // The white covers the whole page, including any strip that rounding the page up leaves.
  painter.fillRect(QRect(0, 0, pdf.width(), pdf.height()), Qt::white);
  paint(painter);
  if (!painter.end()) return std::nullopt;
  return bytes;
}

}  // namespace

QSizeF text_block_mm(QSize pixels) {
  // A picture with no area gets the whole block. Otherwise the smaller of the two
  // millimetre-per-pixel scales keeps the aspect ratio, so one side fills the block and the other
  // fits inside it.
  if (pixels.width() < 1 || pixels.height() < 1) return {kTextBlockWidthMm, kTextBlockHeightMm};
  const double perPixel =
      std::min(kTextBlockWidthMm / pixels.width(), kTextBlockHeightMm / pixels.height());
  return {perPixel * pixels.width(), perPixel * pixels.height()};
}

QByteArray svg_with_resolved_fonts(const QByteArray& svg) {
  static const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
  QString text = QString::fromUtf8(svg);
  QHash<QString, QString> named;
  QString out;
  out.reserve(text.size() + text.size() / 8);
  qsizetype last = 0;
  for (auto it = family.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    const QString requested = match.captured(1);
    // Each family asked for is resolved only once per document.
    auto found = named.constFind(requested);
    if (found == named.constEnd()) found = named.insert(requested, css_family(requested));
    // The text between matches is copied unchanged; the single quotes in the lists keep them
    // inside the double-quoted attribute.
    out += QStringView(text).mid(last, match.capturedStart() - last);
    out += QStringLiteral("font-family=\"%1\"").arg(*found);
    last = match.capturedEnd();
  }
  out += QStringView(text).mid(last);
  return out.toUtf8();
}

std::optional<QByteArray> svg_document(QSize pixels, QSizeF millimetres, const QString& title,
                                       const std::function<void(QPainter&)>& paint) {
  // The negated tests also turn away a NaN size.
  if (pixels.width() < 1 || pixels.height() < 1 || !(millimetres.width() > 0) ||
      !(millimetres.height() > 0))
    return std::nullopt;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  // The generator states its size from the pixels and a resolution in
  // whole dots to the inch; the size is then stated exactly below. The text
  // measures the same at any resolution, being sized in pixels.
  svg.setResolution(
      std::max(1, static_cast<int>(std::ceil(pixels.width() * 25.4 / millimetres.width()))));
  svg.setSize(pixels);
  svg.setViewBox(QRect(QPoint(0, 0), pixels));
  svg.setTitle(title);
  QPainter painter;
  if (!painter.begin(&svg)) return std::nullopt;
  painter.fillRect(QRect(QPoint(0, 0), pixels), Qt::white);
  paint(painter);
  if (!painter.end()) return std::nullopt;
  // The generator's width and height are replaced by the exact millimetres, three decimals each:
  // 200 mm becomes "200.000mm".
  static const QRegularExpression size(QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\""));
  QString text = QString::fromUtf8(bytes);
  text.replace(size, QStringLiteral("<svg width=\"%1mm\" height=\"%2mm\"")
                         .arg(millimetres.width(), 0, 'f', 3)
                         .arg(millimetres.height(), 0, 'f', 3));
  return svg_with_resolved_fonts(text.toUtf8());
}

std::optional<QByteArray> draw_saved_vector(const Module1& m, const ViewGeometry& g, int view,
                                            const QString& stamp, PictureFormat format,
                                            QString* why, const CompleteDiagram* complete) {
  const auto fail = [why](const QString& reason) -> std::optional<QByteArray> {
    if (why) *why = reason;
    return std::nullopt;
  };
  const View* shown = view_of(view);
  // PNG is not drawn here, and a view number with no view is refused as well.
  if (!shown || format == PictureFormat::png) return fail(QStringLiteral("Not a vector picture"));
  // The canvas must fit an int to become a QSize.
  if (g.canvaswidth < 1 || g.canvasheight < 1 || g.canvaswidth > std::numeric_limits<int>::max() ||
      g.canvasheight > std::numeric_limits<int>::max())
    return fail(QStringLiteral("The picture has no size"));
  const QSize size(static_cast<int>(g.canvaswidth), static_cast<int>(g.canvasheight));
  const QString title = QStringLiteral("The %1 projection").arg(QLatin1String(shown->name));
  // Captures by reference, which holds because it runs only within this call.
  const auto paint = [&](QPainter& painter) { paint_view(painter, m, g, view, stamp, complete); };

  std::optional<QByteArray> bytes;
  if (format == PictureFormat::svg) {
    bytes = svg_document(size, text_block_mm(size), title, paint);
  } else {
    // Pages come in whole points: rounded up, the page holds the whole
    // picture, with at most a point of white to its right and below.
    const QSizeF points(std::ceil(size.width() * 72.0 / kPdfResolution),
                        std::ceil(size.height() * 72.0 / kPdfResolution));
    bytes = pdf_document(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                         kPdfResolution, title, paint);
  }
  if (!bytes) return fail(QStringLiteral("The picture could not be drawn"));
  return bytes;
}

std::optional<QByteArray> draw_figure_file(const Module1& m, const FigureContent& content,
                                           FigureLayout layout, PictureFormat format, QString* why,
                                           const CompleteDiagram* complete) {
  const auto fail = [why](const QString& reason) -> std::optional<QByteArray> {
    if (why) *why = reason;
    return std::nullopt;
  };
  const FigureSize size = figure_size(layout);
  const QSize pixels(size.widthPx, size.heightPx);
  const QString title = content.title.empty() ? QStringLiteral("Tessarin figure")
                                              : QString::fromStdString(content.title);
  // Drawn on whatever device at the device's own size.
  const auto paint = [&](QPainter& painter) {
    const QPaintDevice* device = painter.device();
    PainterSurface surface(painter);
    draw_figure(surface, m, content, layout, device->width(), device->height(), complete);
  };

  std::optional<QByteArray> bytes;
  switch (format) {
    case PictureFormat::png: {
      // The figure is painted into an image of its pixel size; the painter's scope closes before
      // encoding, and encode_png fills why when it fails.
      QImage picture = make_picture(pixels.width(), pixels.height());
      if (picture.isNull()) return fail(QStringLiteral("Out of memory"));
      {
        QPainter painter(&picture);
        paint(painter);
      }
      return encode_png(picture, why);
    }
    case PictureFormat::svg:
      bytes = svg_document(pixels, QSizeF(size.widthMm, size.heightMm), title, paint);
      break;
    case PictureFormat::pdf: {
      // The page in millimetres, at the resolution that makes it as many
      // device pixels as the PNG has.
      const int dots = static_cast<int>(std::lround(size.widthPx * 25.4 / size.widthMm));
      // The Page layout goes on A4; the other layouts on a page of the figure's own size in
      // points, 254 mm giving 720.
      const QPageSize page =
          layout == FigureLayout::Page
              ? QPageSize(QPageSize::A4)
              : QPageSize(QSize(static_cast<int>(std::lround(size.widthMm * 72 / 25.4)),
                                static_cast<int>(std::lround(size.heightMm * 72 / 25.4))),
                          QStringLiteral("Slide 16:9"), QPageSize::ExactMatch);
      bytes = pdf_document(page, dots, title, paint);
      break;
    }
  }
  // Only the SVG and PDF cases reach here; PNG returned above.
  if (!bytes) return fail(QStringLiteral("The figure could not be drawn"));
  return bytes;
}

}  // namespace tessarin
