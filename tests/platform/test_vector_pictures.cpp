// Saved pictures as SVG and PDF: readable files of the PNG's geometry that
// keep every label the renderer draws as text.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>

#include "../render/recording_surface.hpp"
#include "group/identify.hpp"
#include "model/construction.hpp"
#include "platform/painter_surface.hpp"
#include "platform/pictures.hpp"
#include "platform/vector_pictures.hpp"
#include "render/saved_picture.hpp"

namespace tessarin {
namespace {

const QString kStamp = QStringLiteral("12/05/2024 14:30");

// A glide plane and a rotation axis with their positions, stamped, and the
// geometry of its saved pictures for a window of `width` x `height` at 1.
struct Saved {
  Module1 m;
  ViewGeometry g;
};
Saved saved(Integer width, Integer height) {
  Module1 m;
  startup(m, width, height);
  for (const char* entry : {"g212", "r3110"}) EXPECT_TRUE(apply_entry(m, entry)) << entry;
  m.eqpos = 1;
  m.istamp = true;
  return {m, saved_picture_geometry(width, height, 1, m.ifont)};
}

// The texts the renderer draws for `view`, in order.
QStringList labels(const Saved& picture, int view) {
  test::RecordingSurface recorded;
  draw_saved_view(recorded, picture.m, picture.g, view, kStamp.toStdString());
  QStringList texts;
  for (const test::Primitive& p : recorded.log)
    if (p.op == test::Op::Text) texts << QString::fromStdString(p.text);
  return texts;
}

QStringList svg_texts(const QByteArray& svg) {
  QStringList texts;
  QXmlStreamReader xml(svg);
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
      texts << xml.readElementText();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return texts;
}

// The box of what is not white.
QRect ink(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
  return box;
}

QString without_spaces(QString text) {
  return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// Each view's SVG is the picture's size, draws where the PNG draws, and has
// every label as a text element.
TEST(VectorPictures, SvgIsThePictureWithItsLabelsAsText) {
  const Saved p = saved(800, 600);
  for (int view = 1; view <= 3; ++view) {
    SCOPED_TRACE(view);
    QString why;
    const std::optional<QByteArray> svg =
        draw_saved_vector(p.m, p.g, view, kStamp, PictureFormat::svg, &why);
    ASSERT_TRUE(svg) << why.toStdString();
    QSvgRenderer renderer(*svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 800, 600));
    EXPECT_EQ(svg_texts(*svg), labels(p, view));

    QImage rendered = make_picture(800, 600);
    QPainter painter(&rendered);
    renderer.render(&painter);
    painter.end();
    const QRect drawn = ink(draw_saved_picture(p.m, p.g, view, kStamp)), shown = ink(rendered);
    for (int edge = 0; edge < 4; ++edge) {
      const int a[] = {drawn.left(), drawn.top(), drawn.right(), drawn.bottom()};
      const int b[] = {shown.left(), shown.top(), shown.right(), shown.bottom()};
      EXPECT_NEAR(a[edge], b[edge], 2) << "edge " << edge;
    }
  }
}

// Each view's PDF is one page, the picture at 300 dpi in whole points, whose
// text pdftotext finds (when it is installed).
TEST(VectorPictures, PdfIsOnePageWithItsLabelsAsText) {
  struct Case {
    QSize window;
    QSize points;
  };
  // 401 x 299 pixels are 96.24 x 71.76 points, rounded up.
  const Case cases[] = {{{800, 600}, {192, 144}}, {{401, 598}, {97, 72}}};
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const Case& c : cases) {
    const Saved p = saved(c.window.width(), c.window.height());
    for (int view = 1; view <= 3; ++view) {
      SCOPED_TRACE(testing::Message()
                   << c.window.width() << "x" << c.window.height() << " view " << view);
      QString why;
      const std::optional<QByteArray> pdf =
          draw_saved_vector(p.m, p.g, view, kStamp, PictureFormat::pdf, &why);
      ASSERT_TRUE(pdf) << why.toStdString();
      EXPECT_TRUE(pdf->startsWith("%PDF-"));
      const QString text = QString::fromLatin1(*pdf);
      EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))), 1);
      const QRegularExpressionMatch box =
          QRegularExpression(QStringLiteral("/MediaBox\\s*\\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
              .match(text);
      ASSERT_TRUE(box.hasMatch());
      EXPECT_EQ(box.captured(1).toDouble(), c.points.width());
      EXPECT_EQ(box.captured(2).toDouble(), c.points.height());

      if (pdftotext.isEmpty()) continue;
      const QString file = dir.filePath(QStringLiteral("view.pdf"));
      QFile out(file);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      out.write(*pdf);
      out.close();
      QProcess extract;
      extract.start(pdftotext, {file, QStringLiteral("-")});
      ASSERT_TRUE(extract.waitForFinished());
      const QString found = without_spaces(QString::fromUtf8(extract.readAllStandardOutput()));
      for (const QString& label : labels(p, view))
        EXPECT_TRUE(found.contains(without_spaces(label))) << label.toStdString();
    }
  }
}

// The millimetres an SVG states for its width and height.
QSizeF svg_millimetres(const QByteArray& svg) {
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral("<svg width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\""))
          .match(QString::fromUtf8(svg));
  return size.hasMatch() ? QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble())
                         : QSizeF();
}

// The face the painter surface sets text in when it asks for `family`.
QString face_of(const QString& family) {
  QImage probe(1, 1, QImage::Format_RGB32);
  QPainter painter(&probe);
  PainterSurface surface(painter);
  surface.setFontName(family.toStdString());
  surface.setFontSize(12);
  return QFontInfo(surface.currentFont()).family();
}

// A browser or a vector editor sets each text in the face it was measured
// in: every font-family names first a face installed here, the one the
// painter surface resolves, then the family asked for, then a generic one.
TEST(VectorPictures, SvgNamesTheFacesItWasMeasuredIn) {
  const Saved p = saved(800, 600);
  const std::optional<QByteArray> svg = draw_saved_vector(p.m, p.g, 1, kStamp, PictureFormat::svg);
  ASSERT_TRUE(svg);
  const QStringList installed = QFontDatabase::families();
  QStringList seen;
  const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
  for (auto it = family.globalMatch(QString::fromUtf8(*svg)); it.hasNext();) {
    const QString list = it.next().captured(1);
    if (seen.contains(list)) continue;
    seen << list;
    const QStringList names = list.split(QStringLiteral(", "));
    ASSERT_GE(names.size(), 2) << list.toStdString();
    const QString face = names.front().mid(1).chopped(1);
    EXPECT_TRUE(installed.contains(face)) << list.toStdString();
    EXPECT_EQ(face, face_of(names.size() > 2 ? names[1].mid(1).chopped(1) : face))
        << list.toStdString();
    EXPECT_TRUE(QStringList({"serif", "sans-serif", "monospace"}).contains(names.back()))
        << list.toStdString();
  }
  // The positions' labels ask for Times New Roman: a serif, named as such.
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const QString& list) {
    return list.contains(QLatin1String("'Times New Roman'")) &&
           list.endsWith(QLatin1String("serif")) && !list.endsWith(QLatin1String("sans-serif"));
  })) << seen.join(QLatin1Char('\n')).toStdString();
}

// An SVG claims the size it should have in a document: the largest of its
// proportions that fits an A4 page's text, 160 x 247 mm.
TEST(VectorPictures, SvgFitsAPagesText) {
  struct Case {
    QSize window;
    QSizeF millimetres;
  };
  // A window taller than wide gives pictures of half its height.
  const Case cases[] = {{{800, 600}, {160, 120}}, {{400, 1600}, {123.5, 247}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height());
    const Saved p = saved(c.window.width(), c.window.height());
    const std::optional<QByteArray> svg =
        draw_saved_vector(p.m, p.g, 2, kStamp, PictureFormat::svg);
    ASSERT_TRUE(svg);
    const QSizeF mm = svg_millimetres(*svg);
    EXPECT_NEAR(mm.width(), c.millimetres.width(), 0.5);
    EXPECT_NEAR(mm.height(), c.millimetres.height(), 0.5);
    EXPECT_EQ(QSvgRenderer(*svg).viewBox(),
              QRect(0, 0, static_cast<int>(p.g.canvaswidth), static_cast<int>(p.g.canvasheight)));
  }
}

// The figure in each type and layout: a PNG of its pixels, an SVG of its
// pixels and millimetres with its title as text, a PDF page of its size.
TEST(VectorPictures, FigureFilesHaveTheirLayoutsSize) {
  Module1 m;
  startup(m, 800, 600);
  for (const char* entry : {"g113", "m21", "g311"}) ASSERT_TRUE(apply_entry(m, entry)) << entry;
  m.eqpos = 1;
  const FigureContent content{figure_title(identify_group(m), true), figure_views(0)};
  struct Case {
    FigureLayout layout;
    QSize pixels;
    QSizeF millimetres;
    QSizeF points;
  };
  const Case cases[] = {
      {FigureLayout::Slide, {3840, 2160}, {338.667, 190.5}, {960, 540}},
      {FigureLayout::Page, {2480, 3508}, {210, 297}, {595, 842}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pixels.width());
    QString why;
    const std::optional<QByteArray> png =
        draw_figure_file(m, content, c.layout, PictureFormat::png, &why);
    ASSERT_TRUE(png) << why.toStdString();
    EXPECT_EQ(QImage::fromData(*png, "PNG").size(), c.pixels);

    const std::optional<QByteArray> svg =
        draw_figure_file(m, content, c.layout, PictureFormat::svg, &why);
    ASSERT_TRUE(svg) << why.toStdString();
    EXPECT_EQ(QSvgRenderer(*svg).viewBox(), QRect(QPoint(0, 0), c.pixels));
    const QSizeF mm = svg_millimetres(*svg);
    EXPECT_NEAR(mm.width(), c.millimetres.width(), 0.1);
    EXPECT_NEAR(mm.height(), c.millimetres.height(), 0.1);
    EXPECT_TRUE(svg_texts(*svg).contains(QStringLiteral("P n m a (No. 62)")));

    const std::optional<QByteArray> pdf =
        draw_figure_file(m, content, c.layout, PictureFormat::pdf, &why);
    ASSERT_TRUE(pdf) << why.toStdString();
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
            .match(QString::fromLatin1(*pdf));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_NEAR(box.captured(1).toDouble(), c.points.width(), 0.5);
    EXPECT_NEAR(box.captured(2).toDouble(), c.points.height(), 0.5);
  }
}

}  // namespace
}  // namespace tessarin
