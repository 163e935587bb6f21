/*
 * Records a view's drawing into a ViewPicture and replays it. PictureRecorder stores every call
 * with its arguments and keeps each string once in the picture's table. It hands each label drawn
 * outside a pushed view to LabelLayout, with its size measured on the surface the picture will be
 * painted on. finish runs the layout, moves each label that got a spot there, counts visible ones
 * that got none, and hands the picture over. paint replays the calls in order, draws the labels in
 * their own colour, font and size, then puts back the state the recording ended in.
 */
#include "render/view_picture.hpp"

#include <cmath>

#include "render/frame.hpp"

namespace tessarin {

void ViewPicture::paint(DrawingSurface& s) const {
  for (const Call& c : calls_) {
    const auto& v = c.v;
    switch (c.kind) {
      case Kind::Line: s.drawLine(v[0], v[1], v[2], v[3]); break;
      case Kind::Oval: s.drawOval(v[0], v[1], v[2], v[3]); break;
      case Kind::FillOval: s.fillOval(v[0], v[1], v[2], v[3]); break;
      case Kind::FillRect: s.fillRectangle(v[0], v[1], v[2], v[3]); break;
      case Kind::Text: s.drawText(strings_[c.value], v[0], v[1]); break;
      case Kind::Colour: s.setColour(c.value); break;
      case Kind::Pen: s.setPenSize(v[0]); break;
      case Kind::FontSize: s.setFontSize(static_cast<float>(v[0])); break;
      case Kind::FontName: s.setFontName(strings_[c.value]); break;
      case Kind::PushView: s.pushView(v[0], v[1], v[2], v[3], v[4], v[5], v[6]); break;
      case Kind::PopView: s.popView(); break;
    }
  }
  // With no labels drawn, nothing after the calls changes the surface's state, so the restore
  // below is skipped.
  if (labels_.empty()) return;
  for (const Label& l : labels_) {
    s.setColour(l.colour);
    s.setFontName(strings_[l.font]);
    s.setFontSize(l.size);
    s.drawText(strings_[l.text], l.x, l.y);
  }
  // Each label set its own colour, font and size, so the state the drawing ended in must be set
  // again here.
  s.setColour(colour_);
  s.setFontName(strings_[font_]);
  s.setFontSize(size_);
  s.setPenSize(pen_);
}

PictureRecorder::PictureRecorder(DrawingSurface& measure, double width, double height)
    : measure_(measure),
      measureFont_(measure.fontName()),
      measureSize_(measure.fontSize()),
      width_(width),
      height_(height),
      layout_(width, height),
      size_(measure.fontSize()) {
  // The font number must be valid from the start: fontName() reads strings_[font_] before any
  // setFontName.
  font_ = intern(measureFont_);
  // Labels are drawn by the surface's colour the drawing leaves them, which
  // every routine sets before its labels; near-black until then, as
  // `clearwin` leaves it.
  colour_ = kNearBlack;
}

std::uint32_t PictureRecorder::intern(const std::string& text) {
  auto& strings = picture_.strings_;
  // The search runs from the end, where recently used strings sit. No string is ever stored twice,
  // so each text has one number, at the cost of a linear search per call.
  for (std::size_t i = strings.size(); i-- > 0;)
    if (strings[i] == text) return static_cast<std::uint32_t>(i);
  strings.push_back(text);
  return static_cast<std::uint32_t>(strings.size() - 1);
}

void PictureRecorder::call(ViewPicture::Kind kind, std::uint32_t value, std::array<double, 7> v) {
  picture_.calls_.push_back({kind, value, v});
}

void PictureRecorder::drawLine(double x1, double y1, double x2, double y2) {
  // Only lines drawn outside a pushed view reach the layout, which knows the picture's own
  // coordinates only. Their pen width tells it how wide the obstacle is.
  call(ViewPicture::Kind::Line, 0, {x1, y1, x2, y2});
  // White only erases: it leaves nothing a label could collide with.
  if (views_ == 0 && colour_ != kWhite) layout_.addLine(x1, y1, x2, y2, pen_);
}

void PictureRecorder::drawOval(double x, double y, double w, double h) {
  call(ViewPicture::Kind::Oval, 0, {x, y, w, h});
  if (views_ == 0 && colour_ != kWhite) layout_.addEllipse(x, y, w, h, pen_);
}

void PictureRecorder::fillOval(double x, double y, double w, double h) {
  call(ViewPicture::Kind::FillOval, 0, {x, y, w, h});
  // A filled oval reaches the layout with a pen width of 0, not the current pen.
  if (views_ == 0 && colour_ != kWhite) layout_.addEllipse(x, y, w, h, 0);
}

void PictureRecorder::fillRectangle(double x, double y, double w, double h) {
  call(ViewPicture::Kind::FillRect, 0, {x, y, w, h});
}

void PictureRecorder::drawText(const std::string& text, double x, double y) {
  // Text drawn as part of a symbol (the comma inside a position's circle)
  // stays where it is drawn.
  call(ViewPicture::Kind::Text, intern(text), {x, y});
}

void PictureRecorder::drawLabel(const std::string& text, const LabelRequest& request) {
  // Inside a pushed view the label is drawn as plain text at the requested spot, and the layout
  // never sees it.
  if (views_ > 0) {
    drawText(text, request.x, request.y);
    return;
  }
  // requests_ and labels_ grow together, so index i names the same label in both; finish depends
  // on this. The label is measured in the font and size last set, since those setters also pass
  // them to measure_.
  requests_.push_back({measure_.textWidth(text), measure_.textHeight(text), request});
  labels_.push_back({intern(text), font_, request.x, request.y, colour_, size_});
}

void PictureRecorder::setColour(std::uint32_t rgb) {
  colour_ = rgb;
  call(ViewPicture::Kind::Colour, rgb);
}

void PictureRecorder::setPenSize(double width) {
  pen_ = width;
  call(ViewPicture::Kind::Pen, 0, {width});
}

void PictureRecorder::setFontSize(float points) {
  size_ = points;
  // Passing the size on to measure_ keeps textWidth and textHeight measuring in the size being
  // recorded; finish gives back the original.
  measure_.setFontSize(points);
  call(ViewPicture::Kind::FontSize, 0, {static_cast<double>(points)});
}

void PictureRecorder::setFontName(const std::string& family) {
  font_ = intern(family);
  measure_.setFontName(family);
  call(ViewPicture::Kind::FontName, font_);
}

void PictureRecorder::pushView(double x, double y, double w, double h, double dx, double dy,
                               double scale) {
  ++views_;
  call(ViewPicture::Kind::PushView, 0, {x, y, w, h, dx, dy, scale});
}

void PictureRecorder::popView() {
  // An unbalanced pop leaves the count at zero but is still recorded.
  if (views_ > 0) --views_;
  call(ViewPicture::Kind::PopView, 0);
}

ViewPicture PictureRecorder::finish() {
  // The measuring surface gets back the font and size it had when the recorder was built.
  measure_.setFontName(measureFont_);
  measure_.setFontSize(measureSize_);
  const std::vector<std::optional<LabelSpot>> spots = layout_.place(requests_);
  for (std::size_t i = 0; i < spots.size(); ++i) {
    // spots is indexed with the same i as requests_ and labels_, so each spot pairs with its own
    // request and label.
    if (!spots[i]) {
      // One wholly off the picture names something not drawn either.
      const LabelLayout::Label& l = requests_[i];
      const PixelBox b = text_box(l.request.x, l.request.y, l.width, l.height);
      // Such a label counts as dropped only when its text box overlaps the picture. Example: a box
      // whose right edge is at 0 lies wholly off the left side and is not counted.
      if (b.right > 0 && b.bottom > 0 && b.left < width_ && b.top < height_) ++picture_.dropped_;
      continue;
    }
    ViewPicture::Label l = labels_[i];
    l.x = spots[i]->x;
    l.y = spots[i]->y;
    picture_.labels_.push_back(l);
  }
  picture_.colour_ = colour_;
  picture_.font_ = font_;
  picture_.pen_ = pen_;
  picture_.size_ = size_;
  // The pending requests and labels are cleared once they have been placed or dropped.
  requests_.clear();
  labels_.clear();
  return std::move(picture_);
}

}  // namespace tessarin
