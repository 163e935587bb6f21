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
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "model/module1.hpp"
#include "platform/painter_surface.hpp"
#include "render/axis_symbols.hpp"
#include "render/frame.hpp"
#include "render/inversion.hpp"
#include "render/planes.hpp"
#include "render/positions.hpp"

using namespace tessarin;

namespace {

constexpr int kKeyWidth = 1490;
constexpr int kKeyHeight = 1070;
constexpr int kIconSize = 256;

// The key is shown at about a quarter of its size in the main window, so its
// symbols are drawn as on a view three times the screen size.
Module1 keyView() {
  Module1 m;
  m.canvaswidth = 1200;
  m.canvasheight = 900;
  m.xbord = 120;
  m.ybord = 90;
  m.pf = 3;
  m.linethickness = 2;
  m.sym = 1;
  return m;
}

// Draws with `draw` on a view whose cell point (u, v) lands on `anchor`,
// showing only what falls inside `clip`.
void drawInView(QPainter& painter, const Module1& m, QRectF clip, QPointF anchor, float u, float v,
                const std::function<void(DrawingSurface&)>& draw) {
  painter.save();
  painter.setClipRect(clip);
  painter.translate(anchor - QPointF(xw(m, u), yh(m, v)));
  {
    PainterSurface s(painter);
    s.setColour(kNearBlack);
    s.setPenSize(symbol_pen(m));
    s.setFontName("Helvetica");
    s.setFontSize(label_font_size(m));
    draw(s);
  }
  painter.restore();
}

// A trace `length` pixels long starting at `start`, in pattern `code`.
void drawTrace(QPainter& painter, QPointF start, double length, int code) {
  Module1 m = keyView();
  // The pattern runs until 19/20 of the canvas width.
  m.canvaswidth = static_cast<Integer>(length / 0.95);
  painter.save();
  painter.setClipRect(QRectF(start.x(), start.y() - 20, length, 40));
  painter.translate(start);
  {
    PainterSurface s(painter);
    s.setColour(kNearBlack);
    s.setPenSize(symbol_pen(m));
    graphLine(s, m, 0, 0, static_cast<float>(length), 0, code);
  }
  painter.restore();
}

// Words of `text` in lines no wider than `width`.
std::vector<std::string> wrap(DrawingSurface& s, const std::string& text, double width) {
  std::vector<std::string> lines;
  std::string line, word;
  const auto flush = [&] {
    if (word.empty()) return;
    const std::string candidate = line.empty() ? word : line + " " + word;
    if (!line.empty() && s.textWidth(candidate) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
    word.clear();
  };
  for (char c : text) {
    if (c == ' ') {
      flush();
    } else {
      word += c;
    }
  }
  flush();
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void drawName(QPainter& painter, const QRectF& box, const std::string& name) {
  PainterSurface s(painter);
  s.setColour(kNearBlack);
  s.setFontName("Helvetica");
  s.setFontSize(36);
  const std::vector<std::string> lines = wrap(s, name, box.width());
  const double lineHeight = s.textHeight(name);
  double y =
      box.center().y() - lineHeight * static_cast<double>(lines.size()) / 2 + lineHeight * 0.78;
  for (const std::string& line : lines) {
    s.drawText(line, box.left(), y);
    y += lineHeight;
  }
}

QImage drawKey() {
  QImage image(kKeyWidth, kKeyHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  const Module1 view = keyView();

  {
    PainterSurface s(painter);
    s.setColour(kNearBlack);
    s.setFontName("Helvetica");
    s.setFontSize(54);
    const std::string title = "Key to the symbols";
    s.drawText(title, (kKeyWidth - s.textWidth(title)) / 2, 70);
  }

  // Two columns of eight rows: the symbol on the left of each entry, its name
  // beside it.
  constexpr double top = 105, rowHeight = 120, sampleWidth = 300, nameWidth = 405;
  const double columnLeft[2] = {20, 750};
  const auto sampleBox = [&](int column, int row) {
    return QRectF(columnLeft[column], top + row * rowHeight, sampleWidth, rowHeight);
  };
  const auto name = [&](int column, int row, const std::string& text) {
    const QRectF box = sampleBox(column, row);
    drawName(painter, QRectF(box.right() + 20, box.top(), nameWidth, box.height()), text);
  };

  // Planes cutting the drawing: their traces.
  const char* traceNames[] = {"mirror plane", "glide plane, glide normal to the drawing",
                              "glide plane, glide in the drawing", "diagonal glide plane"};
  for (int code = kSolid; code <= kDashDot; ++code) {
    const QRectF box = sampleBox(0, code);
    drawTrace(painter, QPointF(box.left() + 10, box.center().y()), box.width() - 20, code);
    name(0, code, traceNames[code]);
  }

  // Planes parallel to the drawing: the corner symbols beside the cell's
  // bottom-right corner, with a piece of the blue frame.
  const auto corner = [&](const QRectF& box, double x, int code) {
    drawInView(painter, view, box, QPointF(x, box.top() + 14), 1.0f, 0.955f,
               [&](DrawingSurface& s) {
                 axes(s, view, 1, "b", "a");
                 s.setColour(kNearBlack);
                 par(s, view, 0, code);
               });
  };
  {
    const QRectF box = sampleBox(0, 4);
    corner(box, box.left() + 120, kSolid);
    name(0, 4, "mirror plane parallel to the drawing");
  }
  {
    const QRectF box = sampleBox(0, 5);
    // The arrow-headed symbols reach 0.115 of the cell beyond the corner.
    corner(QRectF(box.left(), box.top(), box.width() / 2, box.height()), box.left() + 20, kDotted);
    corner(QRectF(box.center().x(), box.top(), box.width() / 2, box.height()),
           box.center().x() + 20, kDashed);
    name(0, 5, "glide planes parallel to the drawing");
  }
  {
    const QRectF box = sampleBox(0, 6);
    corner(box, box.left() + 120, kDashDot);
    name(0, 6, "diagonal glide plane parallel to the drawing");
  }

  // Inversion centre.
  {
    const QRectF box = sampleBox(0, 7);
    drawInView(painter, view, box, box.center(), 0.5f, 0.5f,
               [&](DrawingSurface& s) { inversion(s, view, 0, 2, 2, 0); });
    name(0, 7, "inversion centre");
  }

  // Two-fold axes in the drawing: arrow stubs beside the cell's left and
  // right edges (a short cell here, so both ends fit).
  Module1 narrow = view;
  narrow.canvaswidth = 2 * narrow.xbord + 60;
  const auto inPlaneAxis = [&](int row, Integer screw, float height, const std::string& text) {
    const QRectF box = sampleBox(1, row);
    const QPointF anchor(box.center().x(), box.center().y() + 14);
    // Only a piece of the cell's side edges, so the rows stay apart.
    drawInView(painter, narrow, box.adjusted(0, 20, 0, -12), anchor, 0.5f, 0.5f,
               [&](DrawingSurface& s) { axes(s, narrow, 1, "b", "a"); });
    drawInView(painter, narrow, box, anchor, 0.5f, 0.5f,
               [&](DrawingSurface& s) { horizaxis(s, narrow, screw, 2, height); });
    name(1, row, text);
  };
  inPlaneAxis(0, 0, 0, "two-fold rotation axis in the drawing");
  inPlaneAxis(1, 1, 0, "2\u2081 screw axis in the drawing");
  inPlaneAxis(2, 0, 1, "axis at height 1/4 above the drawing");

  // Two-fold axes normal to the drawing: the lenses.
  const auto normalAxis = [&](int row, Integer screw, const std::string& text) {
    const QRectF box = sampleBox(1, row);
    drawInView(painter, view, box, box.center(), 0.5f, 0.5f,
               [&](DrawingSurface& s) { paraxis(s, view, screw, 2, 2); });
    name(1, row, text);
  };
  normalAxis(3, 0, "two-fold rotation axis normal to the drawing");
  normalAxis(4, 1, "2\u2081 screw axis normal to the drawing");

  // Equivalent positions in the ab view: circles with their heights relative
  // to the general position (height z = 0.1), a comma for an improper one.
  const auto positions = [&](int row, std::vector<std::array<float, 2>> heightsAndHands,
                             const std::string& text) {
    const QRectF box = sampleBox(1, row);
    Module1 m = view;
    // The general position itself stays out of sight; it sets the height
    // the labels count from.
    m.pos[1][1] = 0.5f;
    m.pos[2][1] = -5.0f;
    m.pos[3][1] = 0.1f;
    m.pos[4][1] = 1.0f;
    m.np = 1;
    float u = 0.5f;
    for (const auto& [height, hand] : heightsAndHands) {
      ++m.np;
      m.pos[1][m.np] = 0.5f;  // x: the screen's vertical in the ab view
      m.pos[2][m.np] = u;     // y: the screen's horizontal
      m.pos[3][m.np] = height;
      m.pos[4][m.np] = hand;
      u += 0.13f;
    }
    // Labels "+" and "-" go left of their circle, ".5+" and ".5-" right.
    const bool labelsRight = heightsAndHands.front()[0] == 0.6f;
    const double first = box.left() + (labelsRight ? 45 : 85);
    drawInView(painter, m, box, QPointF(first, box.center().y()), 0.5f, 0.5f,
               [&](DrawingSurface& s) { plot_equiv(s, m, 1); });
    name(1, row, text);
  };
  positions(5, {{{0.1f, 1.0f}}, {{0.9f, 1.0f}}}, "positions at heights +z and \u2013z");
  positions(6, {{{0.6f, 1.0f}}, {{0.4f, 1.0f}}}, "positions at \u00BD+z and \u00BD\u2013z");
  positions(7, {{{0.1f, -1.0f}}, {{0.9f, -1.0f}}}, "comma: made by a mirror, glide or inversion");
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
  m.canvaswidth = kIconSize;
  m.canvasheight = kIconSize;
  m.xbord = 52;
  m.ybord = 52;
  m.pf = 1;
  m.linethickness = 5;
  m.sym = 1;
  PainterSurface s(painter);
  s.setPenSize(6);
  s.setColour(kBlue);
  const double a = xw(m, 0), b = xw(m, 1);
  s.drawLine(a, a, b, a);
  s.drawLine(b, a, b, b);
  s.drawLine(b, b, a, b);
  s.drawLine(a, b, a, a);
  s.setColour(kNearBlack);
  s.setPenSize(symbol_pen(m));
  // Both traces run from 38 to 218, the dashes centred on the mirror: the
  // pattern's stop at 19/20 of a 250-wide canvas leaves out a sixth dash.
  Module1 traces = m;
  traces.canvaswidth = 250;
  graphLine(s, traces, 128, 38, 128, 218, kSolid);
  graphLine(s, traces, 38, 128, 218, 128, kDashed);
  painter.save();
  painter.setClipRect(QRectF(a, a, b - a, b - a));
  paraxis(s, m, 0, 1, 1);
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
