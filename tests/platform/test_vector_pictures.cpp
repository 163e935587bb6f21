// Saved pictures as SVG and PDF: readable files of the PNG's geometry that
// keep every label the renderer draws as text.
#include <gtest/gtest.h>

#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "../render/recording_surface.hpp"
#include "model/construction.hpp"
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

}  // namespace
}  // namespace tessarin
