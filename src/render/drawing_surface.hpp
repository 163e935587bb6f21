// The surface every drawing routine draws on: a canvas, an off-screen picture
// or a printer page. Coordinates are pixels (points on a page), origin at the
// top-left, y downwards. The surface keeps its colour, pen and font until
// they are changed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tessarin {

// A rectangle in pixels.
struct PixelBox {
  double left, top, right, bottom;
};

// What a label names, which decides the order in which the view's layout
// finds the labels their places: the time stamp of a saved picture first,
// then the step index in its corner, the frame's letters, the elements'
// heights, and the positions' heights.
enum class LabelRole { Stamp, Index, Frame, Element, Position };

// Where the drawing rules put a label (left edge x, baseline y), and the
// symbol it belongs to, if any: a label with a symbol is kept beside it, on
// its nearest free side and nearer to it than to any other symbol; one
// without keeps its place if free, or moves the least distance to a free one.
struct LabelRequest {
  double x, y;
  LabelRole role;
  std::optional<PixelBox> owner;
};

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
  virtual void drawOval(double x, double y, double w, double h) = 0;
  virtual void fillOval(double x, double y, double w, double h) = 0;
  virtual void fillRectangle(double x, double y, double w, double h) = 0;
  // Left edge at x, baseline at y.
  virtual void drawText(const std::string& text, double x, double y) = 0;
  // A label the view's layout may move, or drop where nothing is free
  // (render/view_picture.hpp); a surface drawn on directly draws it where the
  // drawing rules put it.
  virtual void drawLabel(const std::string& text, const LabelRequest& request) {
    drawText(text, request.x, request.y);
  }
  virtual double textWidth(const std::string& text) = 0;
  virtual double textHeight(const std::string& text) = 0;
  virtual void setColour(std::uint32_t rgb) = 0;  // 0xRRGGBB
  virtual void setPenSize(double width) = 0;
  virtual float fontSize() const = 0;
  virtual void setFontSize(float points) = 0;
  virtual void setFontName(const std::string& family) = 0;
  virtual std::string fontName() const = 0;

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
