// Saved pictures: their drawing, and writing PNG files all or nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "model/construction.hpp"
#include "platform/pictures.hpp"
#include "platform/stamp.hpp"
#include "render/saved_picture.hpp"

namespace tessarin {
namespace {

QStringList entries_of(const QString& dir) {
  return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

TEST(Pictures, SavedPictureIsWhiteWithTheBlueFrame) {
  Module1 m;
  startup(m, 800, 600);
  use_saved_picture_geometry(m, saved_picture_geometry(800, 600, 1));
  const QImage image = draw_saved_picture(m, 1, QString());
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
  use_saved_picture_geometry(m, saved_picture_geometry(800, 600, 1));
  m.istamp = false;
  const QImage plain = draw_saved_picture(m, 2, QStringLiteral("12/05/2024 14:30"));
  m.istamp = true;
  const QImage stamped = draw_saved_picture(m, 2, QStringLiteral("12/05/2024 14:30"));
  int changedRows = 0, lowest = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      if (plain.pixel(x, y) != stamped.pixel(x, y)) {
        ++changedRows;
        lowest = y;
        break;
      }
  EXPECT_GT(changedRows, 5);
  EXPECT_EQ(lowest, 599);
}

TEST(Pictures, StampIsTheLocaleShortDateAndTime) {
  const QDateTime moment(QDate(2024, 5, 12), QTime(14, 30));
  const QLocale locale = QLocale::system();
  EXPECT_EQ(stamp_text(moment), locale.toString(moment.date(), QLocale::ShortFormat) + " " +
                                    locale.toString(moment.time(), QLocale::ShortFormat));
}

TEST(Pictures, WritesPngAndReplacesAnOldFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("ab.png");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  EXPECT_EQ(write_png(make_picture(30, 20), path), std::nullopt);
  EXPECT_EQ(QImageReader(path).size(), QSize(30, 20));
  EXPECT_EQ(entries_of(dir.path()), QStringList{"ab.png"}) << "no temporary left";
}

// Failures name the file and leave nothing behind; a batch that fails part
// way writes none of its files.
TEST(Pictures, FailuresLeaveNoFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir("bc.png"));  // a folder where a picture should go

  const auto missing = write_png(make_picture(10, 10), dir.filePath("no/such/folder/ab.png"));
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->contains("ab.png")) << missing->toStdString();

  {
    PngBatch batch;
    EXPECT_EQ(batch.stage(make_picture(10, 10), dir.filePath("ab.png")), std::nullopt);
    const auto error = batch.stage(make_picture(10, 10), dir.filePath("bc.png"));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains("bc.png")) << error->toStdString();
  }
  EXPECT_EQ(entries_of(dir.path()), QStringList{"bc.png"});

  const auto empty = write_png(QImage(), dir.filePath("ac.png"));
  EXPECT_TRUE(empty);
  EXPECT_EQ(entries_of(dir.path()), QStringList{"bc.png"});
}

}  // namespace
}  // namespace tessarin
