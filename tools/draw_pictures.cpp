// Draws the application's two pictures with the renderer's own routines, so
// that the symbol key shows exactly what the views draw:
//   tessarin.png      the application picture and window icon, 256 x 256
//   tessarin_key.png  the key to the symbols, 1490 x 1070
// Usage: draw_pictures OUTPUT_FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <string>

#include "model/module1.hpp"
#include "platform/painter_surface.hpp"
#include "render/axis_symbols.hpp"
#include "render/frame.hpp"
#include "render/key.hpp"
#include "render/planes.hpp"

using namespace tessarin;

namespace {

constexpr int kIconSize = 256;

QImage drawKey() {
  QImage image(static_cast<int>(kKeyWidth), static_cast<int>(kKeyHeight), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PainterSurface s(painter);
  draw_key(s, 0, 0, 1);
  return image;
}

// The application picture: a unit cell on a white tile, crossed by a mirror
// and a glide trace, with two-fold axes in its quarters.
QImage drawIcon() {
  QImage image(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath tile;
  tile.addRoundedRect(QRectF(8, 8, kIconSize - 16, kIconSize - 16), 36, 36);
  painter.fillPath(tile, Qt::white);
  painter.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 3));
  painter.drawPath(tile);
  painter.setClipPath(tile);

  Module1 m;
  m.linethickness = 5;
  m.sym = 1;
  ViewGeometry g;
  g.canvaswidth = kIconSize;
  g.canvasheight = kIconSize;
  g.xbord = 52;
  g.ybord = 52;
  g.pf = 1;
  PainterSurface s(painter);
  s.setPenSize(6);
  s.setColour(kBlue);
  const double a = xw(g, 0), b = xw(g, 1);
  s.drawLine(a, a, b, a);
  s.drawLine(b, a, b, b);
  s.drawLine(b, b, a, b);
  s.drawLine(a, b, a, a);
  s.setColour(kNearBlack);
  s.setPenSize(symbol_pen(m, g));
  // Both traces run from 38 to 218, the dashes centred on the mirror: the
  // pattern's stop at 19/20 of a 250-wide canvas leaves out a sixth dash.
  ViewGeometry traces = g;
  traces.canvaswidth = 250;
  graphLine(s, m, traces, 128, 38, 128, 218, kSolid);
  graphLine(s, m, traces, 38, 128, 218, 128, kDashed);
  painter.save();
  painter.setClipRect(QRectF(a, a, b - a, b - a));
  paraxis(s, m, g, 0, 1, 1);
  painter.restore();
  return image;
}

bool save(const QImage& image, const QDir& folder, const char* name) {
  const QString path = folder.filePath(QString::fromLatin1(name));
  if (!image.save(path, "PNG")) {
    std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_pictures OUTPUT_FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.exists()) {
    std::fprintf(stderr, "draw_pictures: no folder %s\n", argv[1]);
    return 2;
  }
  const bool ok =
      save(drawIcon(), folder, "tessarin.png") && save(drawKey(), folder, "tessarin_key.png");
  return ok ? 0 : 1;
}
