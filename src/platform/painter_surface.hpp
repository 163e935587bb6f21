// The drawing surface over a QPainter: the same code draws a canvas widget, a
// saved picture and a printed page.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <QString>
#include <optional>
#include <vector>

#include "render/drawing_surface.hpp"

class QPainter;

namespace tessarin {

// Font sizes are in pixels of the painter's device (device units on a
// printer): on screen one point is one pixel. Lines have flat caps, so a
// piece as long as the pen is wide shows as a square dot; a line of no length
// shows as a dot of the pen's width. The painter's state is restored when the
// surface goes away.
class PainterSurface final : public DrawingSurface {
 public:
  explicit PainterSurface(QPainter& painter);
  ~PainterSurface() override;
  PainterSurface(const PainterSurface&) = delete;
  PainterSurface& operator=(const PainterSurface&) = delete;

  void drawLine(double x1, double y1, double x2, double y2) override;
  void drawOval(double x, double y, double w, double h) override;
  void fillOval(double x, double y, double w, double h) override;
  void fillRectangle(double x, double y, double w, double h) override;
  void drawText(const std::string& text, double x, double y) override;
  double textWidth(const std::string& text) override;
  double textHeight(const std::string& text) override;
  void setColour(std::uint32_t rgb) override;
  void setPenSize(double width) override;
  float fontSize() const override { return fontSize_; }
  void setFontSize(float size) override;
  void setFontName(const std::string& family) override;
  std::string fontName() const override { return family_.toStdString(); }
  void pushView(double x, double y, double w, double h, double dx, double dy,
                double scale) override;
  void popView() override;

  // The font text is drawn and measured with now (for checks).
  QFont currentFont();

 private:
  enum class Mode { Unset, Stroke, Fill };
  void stroke();
  void fill();
  bool textVisible() const;
  const QFontMetricsF& metrics();

  QPainter& painter_;
  double dpi_;
  Mode mode_ = Mode::Unset;
  QColor colour_{Qt::black};
  double penWidth_ = 1;
  QPen pen_;
  float fontSize_;
  QString family_;
  bool fontDirty_ = true;
  QFont font_;
  std::optional<QFontMetricsF> metrics_;

  struct Saved {
    QColor colour;
    double penWidth;
    float fontSize;
    QString family;
  };
  std::vector<Saved> views_;
};

// Makes "Times New Roman" and "Helvetica" resolve to metric-compatible faces
// where they are not installed. Called by every PainterSurface; harmless to
// call again.
void install_font_substitutions();

}  // namespace tessarin
