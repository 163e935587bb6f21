// The QPainter surface: dots, caps, colours, text at a baseline, sizes in
// device pixels, and the label fonts.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>

#include "platform/painter_surface.hpp"
#include "platform/pictures.hpp"

namespace tessarin {
namespace {

bool dark(QRgb c) { return qGray(c) < 128; }

// Bounding box and count of the dark pixels of an image.
struct Ink {
  QRect box;
  int count = 0;
};

Ink ink(const QImage& image) {
  Ink out;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (dark(image.pixel(x, y))) {
        out.box = out.box.united(QRect(x, y, 1, 1));
        ++out.count;
      }
  return out;
}

template <typename Draw>
QImage draw(int w, int h, Draw drawing) {
  QImage image = make_picture(w, h);
  QPainter painter(&image);
  {
    PainterSurface s(painter);
    s.setColour(0x010101);
    drawing(s);
  }
  painter.end();
  return image;
}

// A piece as long as the pen is wide covers about a square of that size (the
// dotted traces rely on it); a piece of no length still shows as a dot.
TEST(PainterSurface, ShortPiecesShowAsDots) {
  struct Case {
    double length, pen;
    int width, height;  // expected ink box
  };
  const Case cases[] = {{3, 3, 3, 3}, {12, 2, 12, 2}, {0, 4, 4, 4}, {1, 1.5, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " with pen " << c.pen);
    const QImage image = draw(40, 40, [&](PainterSurface& s) {
      s.setPenSize(c.pen);
      s.drawLine(10, 20, 10 + c.length, 20);
    });
    const Ink found = ink(image);
    ASSERT_GT(found.count, 0);
    EXPECT_NEAR(found.box.width(), c.width, 1);
    EXPECT_NEAR(found.box.height(), c.height, 1);
  }
}

// A one-pixel frame edge on a whole coordinate lights that one column or row
// at full strength, not two at half; an even pen is centred on the coordinate.
TEST(PainterSurface, AxisLinesStayCrisp) {
  const QImage image = draw(40, 40, [](PainterSurface& s) {
    s.setColour(0x0000FF);
    s.setPenSize(1);
    s.drawLine(10, 5, 10, 30);
    s.drawLine(5, 20, 30, 20);
    s.setPenSize(2);
    s.drawLine(30, 5, 30, 15);
  });
  EXPECT_EQ(image.pixel(10, 12), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(9, 12), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(11, 12), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(25, 20), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(25, 19), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(29, 10), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(30, 10), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(31, 10), qRgb(255, 255, 255));
}

TEST(PainterSurface, ColoursAndFills) {
  const QImage image = draw(40, 40, [](PainterSurface& s) {
    s.setColour(0x0000FF);
    s.fillRectangle(0, 0, 20, 20);
    s.setColour(0xFFFFFF);
    s.fillRectangle(5, 5, 5, 5);
    s.setColour(0x010101);
    s.fillOval(20, 20, 20, 20);
  });
  EXPECT_EQ(image.pixel(2, 2), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(7, 7), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(30, 30), qRgb(1, 1, 1));
  EXPECT_EQ(image.pixel(21, 21), qRgb(255, 255, 255)) << "outside the ellipse";
}

// The text's left edge at x and its baseline at y; sizes in device pixels.
TEST(PainterSurface, TextAtTheBaselineInPixelSizes) {
  const QImage image = draw(200, 120, [](PainterSurface& s) {
    s.setFontName("Helvetica");
    s.setFontSize(60);
    s.drawText("H", 20, 100);
  });
  const Ink found = ink(image);
  EXPECT_NEAR(found.box.left(), 20 + 0.08 * 60, 3);  // the glyph's side bearing
  EXPECT_NEAR(found.box.bottom(), 99, 1);
  // The capital's height in Liberation Sans is 0.688 of the size.
  EXPECT_NEAR(found.box.height(), 0.688 * 60, 2);
}

TEST(PainterSurface, MeasuresTextWithTheCurrentFontAndFractionalSizes) {
  QImage image = make_picture(10, 10);
  QPainter painter(&image);
  PainterSurface s(painter);
  s.setFontName("Helvetica");
  s.setFontSize(32);
  const double w32 = s.textWidth("1/4"), h32 = s.textHeight("1/4");
  s.setFontSize(128);
  EXPECT_NEAR(s.textWidth("1/4"), 4 * w32, 0.5) << "advances scale with the size";
  EXPECT_NEAR(s.textHeight("1/4"), 4 * h32, 1);
  // Liberation Sans: "1", "/", "4" advance 0.556, 0.278, 0.556 of the size.
  EXPECT_NEAR(s.textWidth("1/4"), 1.39 * 128, 1);
  s.setFontSize(12.5f);
  const double w125 = s.textWidth("1/4");
  s.setFontSize(12);
  EXPECT_GT(w125, s.textWidth("1/4")) << "fractional sizes are kept";
  // Liberation Serif's digits are narrower: 0.5 of the size each.
  s.setFontName("Times New Roman");
  EXPECT_NEAR(s.textWidth("1/4"), 1.278 * 12, 0.2) << "measured in the new family";
  // Sizes of no height draw and measure nothing rather than failing.
  s.setFontSize(0);
  EXPECT_EQ(s.textWidth("1/4"), 0);
  s.drawText("1/4", 0, 5);
}

// The label faces resolve to the metric-compatible Liberation fonts; the
// default family is the toolkit's.
TEST(PainterSurface, LabelFonts) {
  QImage image = make_picture(10, 10);
  QPainter painter(&image);
  PainterSurface s(painter);
  EXPECT_EQ(s.currentFont().family(), QGuiApplication::font().family());
  s.setFontName("Times New Roman");
  EXPECT_EQ(QFontInfo(s.currentFont()).family(), QStringLiteral("Liberation Serif"));
  s.setFontName("Helvetica");
  EXPECT_EQ(QFontInfo(s.currentFont()).family(), QStringLiteral("Liberation Sans"));
}

// On a printer-like device of 1200 dots per inch a size is still in device
// units: 100 units of text are as tall as 100 pixels on the screen.
TEST(PainterSurface, SizesAreDeviceUnitsWhateverTheResolution) {
  double heights[2] = {};
  const int dpis[2] = {96, 1200};
  for (int i = 0; i < 2; ++i) {
    QImage image = make_picture(10, 10);
    const int dotsPerMeter = static_cast<int>(dpis[i] / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    PainterSurface s(painter);
    s.setFontName("Helvetica");
    s.setFontSize(100);
    heights[i] = s.textHeight("x");
  }
  EXPECT_NEAR(heights[0], heights[1], 1);
  EXPECT_NEAR(heights[0], 111.7, 1);  // ascent 0.905 + descent 0.212 of Liberation Sans
}

}  // namespace
}  // namespace tessarin
