// A drawing surface that records every primitive with the state it was drawn
// in, and measures text with simple fixed metrics: each character is half the
// font size wide and a line is exactly the font size high.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "render/drawing_surface.hpp"

namespace tessarin::test {

enum class Op { Line, Oval, FillOval, FillRect, Text };

struct Primitive {
  Op op;
  double a, b, c, d;  // line: x1 y1 x2 y2; shapes: x y w h; text: x y (c, d unused)
  std::string text;
  std::uint32_t colour;
  double pen;
  std::string font;
  float size;
};

inline const char* name(Op op) {
  switch (op) {
    case Op::Line: return "line";
    case Op::Oval: return "oval";
    case Op::FillOval: return "fillOval";
    case Op::FillRect: return "fillRect";
    case Op::Text: return "text";
  }
  return "?";
}

inline std::ostream& operator<<(std::ostream& os, const Primitive& p) {
  os << name(p.op) << "(" << p.a << ", " << p.b;
  if (p.op == Op::Text)
    os << ", \"" << p.text << "\" " << p.font << " " << p.size;
  else
    os << ", " << p.c << ", " << p.d;
  char colour[8];
  std::snprintf(colour, sizeof colour, "%06X", static_cast<unsigned>(p.colour));
  return os << ") #" << colour << " pen " << p.pen;
}

// Code points, so that the en dash counts as one character.
inline double characters(const std::string& text) {
  double n = 0;
  for (unsigned char ch : text)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}

class RecordingSurface final : public DrawingSurface {
 public:
  std::vector<Primitive> log;
  std::uint32_t colour = 0;
  double pen = 1;
  std::string font = "default";
  float size = 12;

  void drawLine(double x1, double y1, double x2, double y2) override {
    add(Op::Line, x1, y1, x2, y2);
  }
  void drawOval(double x, double y, double w, double h) override { add(Op::Oval, x, y, w, h); }
  void fillOval(double x, double y, double w, double h) override { add(Op::FillOval, x, y, w, h); }
  void fillRectangle(double x, double y, double w, double h) override {
    add(Op::FillRect, x, y, w, h);
  }
  void drawText(const std::string& text, double x, double y) override {
    add(Op::Text, x, y, 0, 0, text);
  }
  double textWidth(const std::string& text) override { return characters(text) * size / 2; }
  double textHeight(const std::string&) override { return size; }
  void setColour(std::uint32_t rgb) override { colour = rgb; }
  void setPenSize(double width) override { pen = width; }
  float fontSize() const override { return size; }
  void setFontSize(float points) override { size = points; }
  void setFontName(const std::string& family) override { font = family; }
  std::string fontName() const override { return font; }

  // Views are applied to what is recorded: every primitive is logged where it
  // lands on the device, its pen and font scaled. `clips` logs each view's
  // rectangle on the device.
  struct Rect {
    double x, y, w, h;
  };
  std::vector<Rect> clips;
  void pushView(double x, double y, double w, double h, double dx, double dy,
                double scale) override {
    const View& v = view();
    clips.push_back({v.dx + v.scale * x, v.dy + v.scale * y, v.scale * w, v.scale * h});
    views_.push_back(
        {v.dx + v.scale * dx, v.dy + v.scale * dy, v.scale * scale, colour, pen, font, size});
  }
  void popView() override {
    if (views_.empty()) return;
    const View v = views_.back();
    views_.pop_back();
    colour = v.colour;
    pen = v.pen;
    font = v.font;
    size = v.size;
  }

  std::vector<Primitive> of(Op op) const {
    std::vector<Primitive> out;
    for (const Primitive& p : log)
      if (p.op == op) out.push_back(p);
    return out;
  }
  std::vector<Primitive> texts() const { return of(Op::Text); }
  std::vector<Primitive> lines(std::uint32_t rgb) const {
    std::vector<Primitive> out;
    for (const Primitive& p : log)
      if (p.op == Op::Line && p.colour == rgb) out.push_back(p);
    return out;
  }

 private:
  struct View {
    double dx = 0, dy = 0, scale = 1;
    std::uint32_t colour = 0;  // the state before the view, put back by popView
    double pen = 1;
    std::string font;
    float size = 12;
  };
  std::vector<View> views_;

  View view() const { return views_.empty() ? View{} : views_.back(); }

  void add(Op op, double a, double b, double c, double d, std::string text = {}) {
    const View v = view();
    const auto x = [&](double u) { return v.dx + v.scale * u; };
    const auto y = [&](double u) { return v.dy + v.scale * u; };
    if (op == Op::Line) {
      a = x(a), b = y(b), c = x(c), d = y(d);
    } else {
      a = x(a), b = y(b), c = v.scale * c, d = v.scale * d;
    }
    log.push_back({op, a, b, c, d, std::move(text), colour, v.scale * pen, font,
                   static_cast<float>(v.scale * size)});
  }
};

}  // namespace tessarin::test
