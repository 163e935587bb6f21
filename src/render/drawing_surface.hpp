// The surface every drawing routine draws on: a canvas, an off-screen picture
// or a printer page. Coordinates are pixels (points on a page), origin at the
// top-left, y downwards. The surface keeps its colour, pen and font until
// they are changed.
#pragma once

#include <cstdint>
#include <string>

namespace tessarin {

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
  virtual void drawOval(double x, double y, double w, double h) = 0;
  virtual void fillOval(double x, double y, double w, double h) = 0;
  virtual void fillRectangle(double x, double y, double w, double h) = 0;
  // Left edge at x, baseline at y.
  virtual void drawText(const std::string& text, double x, double y) = 0;
  virtual double textWidth(const std::string& text) = 0;
  virtual double textHeight(const std::string& text) = 0;
  virtual void setColour(std::uint32_t rgb) = 0;  // 0xRRGGBB
  virtual void setPenSize(double width) = 0;
  virtual float fontSize() const = 0;
  virtual void setFontSize(float points) = 0;
  virtual void setFontName(const std::string& family) = 0;

  // From here until the matching popView, only what falls inside the
  // rectangle (x, y, w, h) shows, and a point (u, v) is drawn at
  // (dx + scale * u, dy + scale * v); pens and fonts scale with it. Both in
  // the coordinates in force before the call. Views nest.
  virtual void pushView(double x, double y, double w, double h, double dx, double dy,
                        double scale) = 0;
  // Back to the view before the matching pushView, with the colour, pen and
  // font it had.
  virtual void popView() = 0;
};

}  // namespace tessarin
