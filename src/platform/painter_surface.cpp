#include "platform/painter_surface.hpp"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>
#include <mutex>

namespace tessarin {

namespace {

QString from_utf8(const std::string& text) { return QString::fromStdString(text); }

bool is_whole(double v) { return std::isfinite(v) && v == std::floor(v); }

// A pen of odd whole width centred on a whole pixel coordinate would cover
// two half-lit pixel rows (or columns) with antialiasing. Moving it half a
// pixel across lights exactly the row or column the coordinate names, so the
// frame and the traces stay crisp; even widths are crisp as they are.
double across_pixel_centre(double c, double width) {
  const bool odd = is_whole(width) && std::fmod(width, 2.0) == 1.0;
  return odd && is_whole(c) ? c + 0.5 : c;
}

}  // namespace

void install_font_substitutions() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The Liberation faces have the same advance widths, so labels measure
    // and line up as they would in the original faces.
    QFont::insertSubstitutions(
        QStringLiteral("Times New Roman"),
        {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"), QStringLiteral("Times")});
    QFont::insertSubstitutions(
        QStringLiteral("Helvetica"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")});
  });
}

PainterSurface::PainterSurface(QPainter& painter) : painter_(painter) {
  install_font_substitutions();
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  const QPaintDevice* device = painter_.device();
  dpi_ = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96.0;
  const QFont base = QGuiApplication::font();
  family_ = base.family();
  fontSize_ = static_cast<float>(base.pointSizeF() > 0 ? base.pointSizeF() * dpi_ / 72.0
                                                       : static_cast<double>(base.pixelSize()));
  setPenSize(1);
}

PainterSurface::~PainterSurface() {
  while (!views_.empty()) popView();
  painter_.restore();
}

void PainterSurface::pushView(double x, double y, double w, double h, double dx, double dy,
                              double scale) {
  views_.push_back({colour_, penWidth_, fontSize_, family_});
  painter_.save();
  painter_.setClipRect(QRectF(x, y, w, h), Qt::IntersectClip);
  painter_.translate(dx, dy);
  painter_.scale(scale, scale);
  mode_ = Mode::Unset;
}

void PainterSurface::popView() {
  if (views_.empty()) return;
  painter_.restore();
  const Saved saved = views_.back();
  views_.pop_back();
  setColour(saved.colour.rgb() & 0xFFFFFF);
  setPenSize(saved.penWidth);
  family_ = saved.family;
  fontSize_ = saved.fontSize;
  fontDirty_ = true;
  mode_ = Mode::Unset;
}

void PainterSurface::stroke() {
  if (mode_ == Mode::Stroke) return;
  painter_.setPen(pen_);
  painter_.setBrush(Qt::NoBrush);
  mode_ = Mode::Stroke;
}

void PainterSurface::fill() {
  if (mode_ == Mode::Fill) return;
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(colour_);
  mode_ = Mode::Fill;
}

void PainterSurface::drawLine(double x1, double y1, double x2, double y2) {
  // A pen of no width would be a one-pixel cosmetic pen in Qt; draw nothing.
  if (!(penWidth_ > 0)) return;
  if (x1 == x2 && y1 == y2) {
    // Flat caps would hide a line of no length: show it as a dot.
    const double w = penWidth_;
    painter_.fillRect(QRectF(x1 - w / 2, y1 - w / 2, w, w), colour_);
    return;
  }
  stroke();
  if (x1 == x2) {
    x1 = x2 = across_pixel_centre(x1, penWidth_);
  } else if (y1 == y2) {
    y1 = y2 = across_pixel_centre(y1, penWidth_);
  }
  painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterSurface::drawOval(double x, double y, double w, double h) {
  if (!(penWidth_ > 0)) return;
  stroke();
  painter_.drawEllipse(QRectF(x, y, w, h));
}

void PainterSurface::fillOval(double x, double y, double w, double h) {
  fill();
  painter_.drawEllipse(QRectF(x, y, w, h));
}

void PainterSurface::fillRectangle(double x, double y, double w, double h) {
  painter_.fillRect(QRectF(x, y, w, h), colour_);
}

bool PainterSurface::textVisible() const { return fontSize_ > 0 && std::isfinite(fontSize_); }

QFont PainterSurface::currentFont() {
  if (fontDirty_) {
    font_ = QFont(family_);
    if (family_ == QLatin1String("Times New Roman")) font_.setStyleHint(QFont::Serif);
    if (family_ == QLatin1String("Helvetica")) font_.setStyleHint(QFont::SansSerif);
    // Unhinted outlines keep advances proportional to the size, so a label
    // measures the same relative to the diagram at every picture size.
    font_.setHintingPreference(QFont::PreferNoHinting);
    if (textVisible()) font_.setPointSizeF(static_cast<double>(fontSize_) * 72.0 / dpi_);
    metrics_.reset();
    fontDirty_ = false;
  }
  return font_;
}

const QFontMetricsF& PainterSurface::metrics() {
  currentFont();
  if (!metrics_) metrics_.emplace(font_, painter_.device());
  return *metrics_;
}

void PainterSurface::drawText(const std::string& text, double x, double y) {
  if (!textVisible()) return;
  painter_.setFont(currentFont());
  stroke();
  painter_.drawText(QPointF(x, y), from_utf8(text));
}

double PainterSurface::textWidth(const std::string& text) {
  if (!textVisible()) return 0;
  return metrics().horizontalAdvance(from_utf8(text));
}

double PainterSurface::textHeight(const std::string&) {
  if (!textVisible()) return 0;
  return metrics().height();
}

void PainterSurface::setColour(std::uint32_t rgb) {
  colour_ = QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFFu));
  pen_.setColor(colour_);
  mode_ = Mode::Unset;
}

void PainterSurface::setPenSize(double width) {
  penWidth_ = width;
  pen_ = QPen(colour_, width > 0 ? width : 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  mode_ = Mode::Unset;
}

void PainterSurface::setFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  fontDirty_ = true;
}

void PainterSurface::setFontName(const std::string& family) {
  const QString name = from_utf8(family);
  if (name == family_) return;
  family_ = name;
  fontDirty_ = true;
}

}  // namespace tessarin
