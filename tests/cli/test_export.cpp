// The export tool, run as a program: its listing, its pictures, and its
// refusals.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Result {
  int status = -1;
  std::string out, err;
};

Result run(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(TESSARIN_EXPORT), args);
  Result r;
  if (!p.waitForFinished(120000)) return r;
  r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = p.readAllStandardOutput().toStdString();
  r.err = p.readAllStandardError().toStdString();
  return r;
}

QStringList listing(const QString& dir) {
  return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write_file(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

TEST(ExportList, WorkedExamples) {
  struct Case {
    QStringList args;
    std::string expected;
  };
  const Case cases[] = {
      {{"--list"}, "0.1 0.1 0.1 1\n"},
      {{"--list", "m10", "L3"}, "0.1 0.1 0.1 1\n0.9 0.1 0.1 -1\n0.6 0.6 0.1 1\n0.4 0.6 0.1 -1\n"},
      {{"--list", "L5"}, "0.1 0.1 0.1 1\n0.6 0.6 0.1 1\n0.6 0.1 0.6 1\n0.1 0.6 0.6 1\n"},
      // P 2_1/c: the screw axis, the glide, then a centre that adds nothing.
      {{"--monoclinic", "s2001", "g212", "i0000", "--list"},
       "0.1 0.1 0.1 1\n0.9 0.6 0.4 1\n0.1 0.4 0.6 -1\n0.9 0.9 0.9 -1\n"},
      // Just outside the cell by less than 0.09: not folded back.
      {{"--position", "0.05,0.1,0.1", "--list", "m10"}, "0.05 0.1 0.1 1\n-0.05 0.1 0.1 -1\n"},
      // Further out: the identity's image folds back, and both remain.
      {{"--position=0.25, +0.5,-0.125", "--list"}, "0.25 0.5 -0.125 1\n0.25 0.5 0.875 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const Result r = run(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.expected);
    EXPECT_EQ(r.err, "");
  }
}

TEST(ExportHelp, ExplainsWithAnExample) {
  const Result r = run({"--help"});
  EXPECT_EQ(r.status, 0);
  for (const char* word : {"Usage", "--out", "--scale", "--font-offset", "Example"})
    EXPECT_NE(r.out.find(word), std::string::npos) << word;
}

// Every refusal: status 2, one line on standard error naming the problem,
// nothing on standard output, and the output folder exactly as it was.
TEST(ExportErrors, BadInputIsRefusedAndChangesNothing) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString out = tmp.filePath("out");
  ASSERT_TRUE(QDir().mkpath(out));
  write_file(out + "/ab.png", "an older picture");
  ASSERT_TRUE(QDir(out).mkdir("bc.png"));  // a folder where a picture should go
  const QString aFile = tmp.filePath("file.txt");
  write_file(aFile, "text");
  const QString fresh = tmp.filePath("fresh/deeper");

  QStringList tooMany = {"--list"};
  for (int i = 0; i < 20; ++i) tooMany << "i0000";

  struct Case {
    QStringList args;
    std::string mentions;
  };
  const Case cases[] = {
      {{"--frobnicate", "--list"}, "unknown option \"--frobnicate\""},
      {{"-x", "--list"}, "unknown option \"-x\""},
      {{"--list=yes"}, "--list takes no value"},
      {{"--list", "--out"}, "--out needs a value"},
      {{"m10"}, "nothing to do"},
      {{"--list", "m1"}, "\"m1\""},
      {{"--list", "x10"}, "\"x10\""},
      {{"--list", "m14"}, "\"m14\""},
      {{"--list", "r3012"}, "\"r3012\""},
      {{"--monoclinic", "--list", "m10"}, "monoclinic"},
      {{"--monoclinic", "--list", "L5"}, "\"L5\""},
      {tooMany, "operations"},
      {{"--position", "0.1,0.2", "--list"}, "--position \"0.1,0.2\""},
      {{"--position", "0.1,0.2,0.3,0.4", "--list"}, "--position"},
      {{"--position", "a,0.2,0.3", "--list"}, "\"a\" is not a finite number"},
      {{"--position", "0.1,nan,0.3", "--list"}, "\"nan\" is not a finite number"},
      {{"--position", "0.1,0.2,inf", "--list"}, "\"inf\" is not a finite number"},
      {{"--position", "0.1,0.2,1e39", "--list"}, "--position"},
      {{"--size", "800", "--out", out}, "--size \"800\""},
      {{"--size", "0x600", "--out", out}, "--size \"0x600\""},
      {{"--size", "800x-600", "--out", out}, "--size"},
      {{"--scale", "7", "--out", out}, "--scale \"7\""},
      {{"--scale", "1/3", "--out", out}, "--scale \"1/3\""},
      {{"--line-thickness", "0", "--out", out}, "--line-thickness \"0\""},
      {{"--font-offset", "3", "--out", out}, "--font-offset \"3\""},
      {{"--size", "10000x10000", "--scale", "5", "--out", out}, "50000x50000"},
      {{"--size", "1x1", "--scale", "1/2", "--out", out}, "0x0"},
      {{"--out", aFile}, "not a folder"},
      {{"--out", aFile + "/sub"}, "cannot create the folder"},
      {{"--out", out, "m10"}, "bc.png"},
      {{"--out", fresh, "m10", "m99"}, "\"m99\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const Result r = run(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("tessarin-export: "), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(listing(out), (QStringList{"ab.png", "bc.png"}));
    EXPECT_EQ(contents(out + "/ab.png"), "an older picture");
    EXPECT_FALSE(QDir(tmp.filePath("fresh")).exists());
  }
}

// The pictures are the main window's size times the saving factor, halved in
// height for a window taller than wide.
TEST(ExportPictures, SizesFollowWindowAndScale) {
  struct Case {
    QStringList args;
    QSize size;
  };
  const Case cases[] = {
      {{}, {3200, 2400}},
      {{"--size", "640x480", "--scale", "1/2"}, {320, 240}},
      {{"--size", "1024x768", "--scale", "2"}, {2048, 1536}},
      {{"--size", "600x800", "--scale", "1"}, {600, 400}},
      {{"--size", "1280X720", "--scale", "3"}, {3840, 2160}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    QTemporaryDir tmp;
    const QString out = tmp.filePath("new/folder");
    const Result r = run(QStringList{"--out", out, "--positions", "m10", "r3110"} + c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(listing(out), (QStringList{"ab.png", "ac.png", "bc.png"}));
    for (const char* name : {"ab.png", "bc.png", "ac.png"}) {
      QImageReader reader(out + "/" + name);
      EXPECT_EQ(reader.format(), "png");
      EXPECT_EQ(reader.size(), c.size) << name;
    }
  }
}

QRect difference(const QImage& a, const QImage& b) {
  QRect box;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) box = box.united(QRect(x, y, 1, 1));
  return box;
}

// Each drawing option changes the ab picture where its drawing is. At scale 1
// the cell spans (80, 60) to (720, 540), the label size is 32, and the mirror
// normal to b draws vertical traces at x 80, 400 and 720 from y 30 to 570.
TEST(ExportPictures, OptionsChangeTheirOwnPartOnly) {
  struct Case {
    QStringList option;
    QRect within;
  };
  const Case cases[] = {
      {{"--no-step"}, {0, 0, 100, 50}},                 // "2  P" at the top left
      {{"--stamp"}, {200, 560, 400, 40}},               // centred on the bottom edge
      {{"--positions"}, {90, 70, 610, 70}},             // at (144, 108) and (656, 108)
      {{"--no-symbols"}, {75, 28, 650, 544}},           // the traces
      {{"--line-thickness", "5"}, {70, 28, 660, 544}},  // thicker traces and frame
      {{"--font-offset", "-2"}, {0, 0, 800, 600}},      // every label
      {{"--monoclinic"}, {}},                           // ab is not slanted
  };
  QTemporaryDir tmp;
  const QStringList base = {"--scale", "1", "m20"};
  ASSERT_EQ(run(QStringList{"--out", tmp.filePath("base")} + base).status, 0);
  const QImage reference(tmp.filePath("base/ab.png"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option.join(' ').toStdString());
    const QString out = tmp.filePath(c.option.front().mid(2));
    const Result r = run(QStringList{"--out", out} + c.option + base);
    ASSERT_EQ(r.status, 0) << r.err;
    const QRect changed = difference(reference, QImage(out + "/ab.png"));
    if (c.within.isNull()) {
      EXPECT_TRUE(changed.isNull());
    } else {
      EXPECT_FALSE(changed.isNull());
      EXPECT_TRUE(c.within.contains(changed))
          << changed.x() << "," << changed.y() << " " << changed.width() << "x" << changed.height();
    }
  }
}

}  // namespace
