// Reading a small named file: regular files and links to them are read up to
// one byte past the limit; anything else is refused before a byte is read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <variant>

#include "platform/safe_read.hpp"

namespace tessarin {
namespace {

QByteArray path_of(const QTemporaryDir& dir, const char* name) {
  return QFile::encodeName(dir.filePath(QString::fromLatin1(name)));
}

TEST(SafeRead, ReadsRegularFilesAndRefusesTheRest) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  {
    QFile f(dir.filePath("small"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0123456789");
  }
  ASSERT_EQ(symlink(path_of(dir, "small").constData(), path_of(dir, "link").constData()), 0);
  ASSERT_EQ(mkfifo(path_of(dir, "fifo").constData(), 0600), 0);
  ASSERT_EQ(symlink(path_of(dir, "fifo").constData(), path_of(dir, "fifolink").constData()), 0);

  struct Case {
    const char* name;
    std::size_t limit;
    const char* bytes;  // nullptr: refused with `why`
    const char* why;
  };
  const Case cases[] = {
      {"small", 100, "0123456789", nullptr},
      {"small", 4, "01234", nullptr},  // one byte past the limit tells a longer file
      {"link", 100, "0123456789", nullptr},
      {"fifo", 100, nullptr, "It is not a regular file"},  // refused, not waited on
      {"fifolink", 100, nullptr, "It is not a regular file"},
      {"", 100, nullptr, "It is a folder, not a file"},
      {"missing", 100, nullptr, "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = read_small_file(path_of(dir, c.name), c.limit);
    if (c.bytes) {
      ASSERT_TRUE(std::holds_alternative<QByteArray>(got));
      EXPECT_EQ(std::get<QByteArray>(got), QByteArray(c.bytes));
    } else {
      ASSERT_TRUE(std::holds_alternative<QString>(got));
      EXPECT_EQ(std::get<QString>(got), QString::fromLatin1(c.why));
    }
  }
}

}  // namespace
}  // namespace tessarin
