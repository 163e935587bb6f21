// A view drawn once and laid out: every drawing call as the routines made
// it, and every label where the layout found it room. Painting replays the
// calls and draws the labels last, so nothing drawn later cuts them; a
// repaint that changes nothing needs no new drawing and no new layout.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "render/drawing_surface.hpp"
#include "render/label_layout.hpp"

namespace tessarin {

class ViewPicture {
 public:
  // Replays the picture onto `s`, labels last; leaves the colour, pen and
  // font as the drawing left them.
  void paint(DrawingSurface& s) const;

  // Labels on the picture the layout found no room for.
  std::size_t dropped() const { return dropped_; }

 private:
  friend class PictureRecorder;
  enum class Kind : std::uint8_t {
    Line,
    Oval,
    FillOval,
    FillRect,
    Text,
    Colour,
    Pen,
    FontSize,
    FontName,
    PushView,
    PopView,
  };
  struct Call {
    Kind kind;
    std::uint32_t value;  // colour, or the text or font name's number
    std::array<double, 7> v;
  };
  struct Label {
    std::uint32_t text, font;
    double x, y;
    std::uint32_t colour;
    float size;
  };
  std::vector<Call> calls_;
  std::vector<std::string> strings_;
  std::vector<Label> labels_;
  // The state the drawing left, put back after the labels.
  std::uint32_t colour_ = 0, font_ = 0;
  double pen_ = 1;
  float size_ = 0;
  std::size_t dropped_ = 0;
};

// A surface that records what is drawn on it into a ViewPicture, measuring
// text with the surface `measure` the picture will be painted on (whose font
// it borrows while recording and gives back in `finish`).
class PictureRecorder final : public DrawingSurface {
 public:
  // A picture `width` x `height` pixels.
  PictureRecorder(DrawingSurface& measure, double width, double height);

  // Lays the labels out and hands the picture over.
  ViewPicture finish();

  void drawLine(double x1, double y1, double x2, double y2) override;
  void drawOval(double x, double y, double w, double h) override;
  void fillOval(double x, double y, double w, double h) override;
  void fillRectangle(double x, double y, double w, double h) override;
  void drawText(const std::string& text, double x, double y) override;
  void drawLabel(const std::string& text, const LabelRequest& request) override;
  double textWidth(const std::string& text) override { return measure_.textWidth(text); }
  double textHeight(const std::string& text) override { return measure_.textHeight(text); }
  void setColour(std::uint32_t rgb) override;
  void setPenSize(double width) override;
  float fontSize() const override { return size_; }
  void setFontSize(float points) override;
  std::string fontName() const override { return picture_.strings_[font_]; }
  void setFontName(const std::string& family) override;
  void pushView(double x, double y, double w, double h, double dx, double dy,
                double scale) override;
  void popView() override;

 private:
  std::uint32_t intern(const std::string& text);
  void call(ViewPicture::Kind kind, std::uint32_t value, std::array<double, 7> v = {});

  DrawingSurface& measure_;
  std::string measureFont_;
  float measureSize_;
  ViewPicture picture_;
  double width_, height_;
  LabelLayout layout_;
  std::vector<LabelLayout::Label> requests_;
  std::vector<ViewPicture::Label> labels_;
  std::uint32_t colour_ = 0, font_ = 0;
  double pen_ = 1;
  float size_;
  int views_ = 0;  // views pushed: the layout knows the picture's own coordinates only
};

}  // namespace tessarin
