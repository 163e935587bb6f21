// Saved pictures: their drawing and their PNG encoding.
#include <gtest/gtest.h>

#include "model/construction.hpp"
#include "platform/pictures.hpp"
#include "platform/png_encoder.hpp"
#include "platform/stamp.hpp"
#include "render/saved_picture.hpp"

namespace tessarin {
namespace {

TEST(Pictures, SavedPictureIsWhiteWithTheBlueFrame) {
  Module1 m;
  startup(m, 800, 600);
  const QImage image =
      draw_saved_picture(m, saved_picture_geometry(800, 600, 1, m.ifont), 1, QString());
  ASSERT_EQ(image.size(), QSize(800, 600));
  EXPECT_EQ(image.pixel(400, 300), qRgb(255, 255, 255));
  // The one-pixel frame lights exactly the row and column of its coordinates.
  EXPECT_EQ(image.pixel(400, 60), qRgb(0, 0, 255)) << "top edge at ybord 60";
  EXPECT_EQ(image.pixel(400, 59), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(80, 300), qRgb(0, 0, 255)) << "left edge at xbord 80";
  EXPECT_EQ(image.pixel(79, 300), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(400, 62), qRgb(255, 255, 255));
}

TEST(Pictures, StampSitsOnTheBottomEdge) {
  Module1 m;
  startup(m, 800, 600);
  const ViewGeometry g = saved_picture_geometry(800, 600, 1, m.ifont);
  m.istamp = false;
  const QImage plain = draw_saved_picture(m, g, 2, QStringLiteral("12/05/2024 14:30"));
  m.istamp = true;
  const QImage stamped = draw_saved_picture(m, g, 2, QStringLiteral("12/05/2024 14:30"));
  int changedRows = 0, lowest = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      if (plain.pixel(x, y) != stamped.pixel(x, y)) {
        ++changedRows;
        lowest = y;
        break;
      }
  EXPECT_GT(changedRows, 5);
  // On the edge, its descent (a fifth of its 16-pixel line) inside.
  EXPECT_GE(lowest, 594);
  EXPECT_LE(lowest, 599);
}

TEST(Pictures, StampIsTheLocaleShortDateAndTime) {
  const QDateTime moment(QDate(2024, 5, 12), QTime(14, 30));
  const QLocale locale = QLocale::system();
  EXPECT_EQ(stamp_text(moment), locale.toString(moment.date(), QLocale::ShortFormat) + " " +
                                    locale.toString(moment.time(), QLocale::ShortFormat));
}

// The encoder hands back nothing for a picture it cannot encode, and says
// why; the others are unaffected, and the workers give the bytes encode_png
// gives.
TEST(Pictures, EncodesOnWorkersAsInPlace) {
  PngEncoder encoder;
  const std::size_t empty = encoder.start(QImage());
  const QImage picture = make_picture(20, 10);
  const std::size_t kept = encoder.start(picture);
  QString why;
  EXPECT_FALSE(encoder.result(empty, &why));
  EXPECT_FALSE(why.isEmpty());
  const std::optional<QByteArray> png = encoder.result(kept);
  ASSERT_TRUE(png);
  EXPECT_EQ(QImage::fromData(*png, "PNG").size(), QSize(20, 10));
  EXPECT_EQ(*png, encode_png(picture));
}

}  // namespace
}  // namespace tessarin
