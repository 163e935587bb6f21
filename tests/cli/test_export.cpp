// The export tool, run as a program: its listing, its pictures, and its
// refusals.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/png_encoder.hpp"

namespace {

struct Result {
  int status = -1;
  std::string out, err;
};

// Where the tool's standard output goes, and the largest file it may write.
struct Launch {
  enum class Output { captured, full, closed } out = Output::captured;
  rlim_t fileSizeLimit = RLIM_INFINITY;
};

std::string read_all(std::FILE* f) {
  std::string text;
  std::rewind(f);
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
  return text;
}

// Runs the tool with these argument bytes exactly.
Result run_bytes(const std::vector<std::string>& args, const Launch& how = {}) {
  std::vector<char*> argv{const_cast<char*>(TESSARIN_EXPORT)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  Result r;
  if (!out || !err) return r;
  const pid_t pid = fork();
  if (pid == 0) {
    if (how.out == Launch::Output::closed) {
      close(STDOUT_FILENO);
    } else {
      const int fd = how.out == Launch::Output::full ? open("/dev/full", O_WRONLY) : fileno(out);
      dup2(fd, STDOUT_FILENO);
    }
    dup2(fileno(err), STDERR_FILENO);
    const rlimit limit{how.fileSizeLimit, how.fileSizeLimit};
    if (how.fileSizeLimit != RLIM_INFINITY) setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, SIG_DFL);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    r.status = WEXITSTATUS(status);
  r.out = read_all(out);
  r.err = read_all(err);
  std::fclose(out);
  std::fclose(err);
  return r;
}

Result run(const QStringList& args, const Launch& how = {}) {
  std::vector<std::string> bytes;
  for (const QString& a : args) bytes.push_back(QFile::encodeName(a).toStdString());
  return run_bytes(bytes, how);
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

// The group and its elements, for scripts: the first lines and a line that
// must be there, for a few constructions.
TEST(ExportGroup, GroupAndElements) {
  struct Case {
    QStringList args;
    std::string starts;
    std::string has;
  };
  const Case cases[] = {
      {{"--group"}, "group: 1 P 1\norigin: 0,0,0\nop: x, y, z  1\n", ""},
      {{"--group", "--monoclinic", "s2001", "g212"},
       "group: 14 P 1 21/c 1\norigin: 0,0,0\n",
       "op: -x, y+1/2, -z+1/2  2(0,\u00bd,0) 0,y,\u00bc\n"},
      // The screw typed where P n m a does not have it: a translation no
      // centring declares.
      {{"--group", "g113", "m21", "g311", "s3000"},
       "group: 59 P n m m:2\n",
       "translation: 1/2,0,0\n"},
      {{"--group", "L5", "g134", "g234", "g334"}, "group: 70 F d d d:1\n", ""},
      // Today's symbol, with e, where gemmi's tables carry the former one.
      {{"--group", "L3", "s3100", "r1000", "i0000"}, "group: 64 C m c e\n", ""},
      {{"--elements", "--monoclinic", "s2001", "g212"},
       "plane b 1/4 0,0,1/2 c typed\n",
       "axis b 0,*,1/4 1/2 typed\n"},
      {{"--elements", "L5", "g134", "g234"}, "", "plane a 1/8 0,1/4,1/4 d typed\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const Result r = run(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, c.starts.size()), c.starts);
    EXPECT_NE(r.out.find(c.has), std::string::npos) << r.out;
  }
}

// --clear-position moves the general position given, typed or opened, to
// the nearest clear one before listing, and names it on standard error; a
// clear position stays.
TEST(ExportGroup, ClearPosition) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString fddd = tmp.filePath("fddd.tessarin");
  ASSERT_EQ(run({"--save", fddd, "L5", "g134", "g234", "g334"}).status, 0);
  struct Case {
    QStringList args;
    std::string first;  // the first line listed
    std::string said;
  };
  const Case cases[] = {
      {{"L5", "g134", "g234", "g334"},
       "0.055 0.055 0.055 1\n",
       "tessarin-export: general position 0.055,0.055,0.055\n"},
      {{"--open", fddd, "--position", "0.9,0.9,0.9"},
       "0.945 0.945 0.945 1\n",
       "tessarin-export: general position 0.945,0.945,0.945\n"},
      {{"--open", fddd},
       "0.055 0.055 0.055 1\n",
       "tessarin-export: general position 0.055,0.055,0.055\n"},
      {{"--monoclinic", "s2001", "g212", "i0000"},
       "0.1 0.1 0.1 1\n",
       "tessarin-export: general position 0.1,0.1,0.1 (clear as it was)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const Result r = run(QStringList{"--clear-position", "--list"} + c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, c.first.size()), c.first);
    EXPECT_EQ(r.err, c.said);
  }
}

// A construction kept with --save opens again with --open, entries on top;
// a bad file is refused with its line, and nothing is written.
TEST(ExportConstruction, SaveThenOpen) {
  QTemporaryDir tmp;
  const QString file = tmp.filePath("p21c.tessarin");
  Result r = run({"--save", file, "--monoclinic", "--position", "0.3,0.2,0.1", "s2001", "g212"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(contents(file).indexOf("entry g212\n"), -1);
  r = run({"--open", file, "--list"});
  const Result direct =
      run({"--monoclinic", "--position", "0.3,0.2,0.1", "--list", "s2001", "g212"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, direct.out);
  r = run({"--open", file, "--group", "i0000"});
  EXPECT_EQ(r.out.substr(0, 21), "group: 14 P 1 21/c 1\n");

  write_file(tmp.filePath("bad.tessarin"), "tessarin construction 1\nsystem cubic\n");
  r = run({"--open", tmp.filePath("bad.tessarin"), "--save", tmp.filePath("new.tessarin")});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
  EXPECT_FALSE(QFile::exists(tmp.filePath("new.tessarin")));
  r = run({"--open", file, "--monoclinic", "--list"});
  EXPECT_EQ(r.status, 2);

  // Beside the pictures: in a folder --out makes, never in a picture's place,
  // and a failure names the construction, not a picture.
  const QString fresh = tmp.filePath("fresh");
  r = run({"--out", fresh, "--scale", "1/2", "--save", fresh + "/c.tessarin", "m10"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(QFile::exists(fresh + "/c.tessarin"));
  const QString pics = tmp.filePath("pics");
  r = run({"--out", pics, "--scale", "1/2", "--save", pics + "/ab.png", "m10"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("this is where the picture"), std::string::npos) << r.err;
  EXPECT_FALSE(QFile::exists(pics));
  r = run({"--save", tmp.filePath("none/c.tessarin"), "--list", "m10"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("The construction \u201c"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

// P m m m and I m m m draw alike entry by entry; the complete diagram shows
// what the centring adds: n-glide traces at a quarter of the cell, in the
// second ink, which the plain diagram draws in the first.
TEST(ExportPictures, CompleteDiagramShowsWhatCentringAdds) {
  QTemporaryDir tmp;
  const auto ab = [&](const QString& name, QStringList args) {
    const QString dir = tmp.filePath(name);
    const Result r = run(QStringList{"--out", dir, "--scale", "1", "--no-step"} + args);
    EXPECT_EQ(r.status, 0) << r.err;
    return QImage(QDir(dir).filePath("ab.png")).convertToFormat(QImage::Format_RGB32);
  };
  const QStringList pmmm{"m10", "m20", "m30"}, immm{"L4", "m10", "m20", "m30"};
  EXPECT_EQ(ab("p", pmmm), ab("i", immm));
  const QImage p = ab("pc", QStringList{"--complete"} + pmmm);
  const QImage i = ab("ic", QStringList{"--complete"} + immm);
  const QImage plain = ab("icp", QStringList{"--complete", "--no-colour"} + immm);
  ASSERT_EQ(i.size(), QSize(800, 600));
  // The ab view draws x down the screen: x = 1/4 is the row 60 + 480 / 4.
  const auto inks = [](const QImage& image, int row) {
    int teal = 0, dark = 0;
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, row);
      if (c == qRgb(0x00, 0x7a, 0x7a)) ++teal;
      if (qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40) ++dark;
    }
    return std::pair{teal, dark};
  };
  EXPECT_EQ(inks(p, 180).first, 0);
  EXPECT_GT(inks(i, 180).first, 100);
  EXPECT_EQ(inks(plain, 180).first, 0);
  EXPECT_GT(inks(plain, 180).second, 100);
  // The typed mirror at x = 0 stays in the first ink.
  EXPECT_GT(inks(i, 60).second, 300);
}

TEST(ExportHelp, ExplainsWithAnExample) {
  const Result r = run({"--help"});
  EXPECT_EQ(r.status, 0);
  for (const char* word : {"Usage", "--out", "--format", "--scale", "--font-offset", "--group",
                           "--elements", "--open", "--save", "--complete", "d-glide", "Example"})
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
  // A FIFO with no writer: opening it to read would wait for ever.
  const QString fifo = tmp.filePath("fifo");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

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
      // Options of the pictures alone, without the pictures.
      {{"--list", "--complete", "m10"}, "--complete"},
      {{"--group", "--complete", "--no-colour", "m10"}, "--complete"},
      {{"--list", "--no-colour", "m10"}, "--no-colour"},
      {{"--out", out, "--no-colour", "m10"}, "--no-colour"},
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
      {{"--format", "gif", "--out", out}, "--format \"gif\""},
      {{"--format=PNG", "--out", out}, "--format \"PNG\""},
      {{"--layout", "poster", "--figure", out + "/f.png"}, "--layout \"poster\""},
      {{"--layout", "page", "--out", out}, "--layout goes with --figure"},
      {{"--figure", ""}, "--figure needs a file name"},
      // The figure beside a picture of the same name, and in a folder that
      // is not there: nothing is written, the pictures included.
      {{"--out", fresh, "--figure", fresh + "/ab.png", "m10"}, "--figure"},
      {{"--out", fresh, "--figure", aFile + "/f.png", "m10"}, "could not be saved"},
      {{"--line-thickness", "0", "--out", out}, "--line-thickness \"0\""},
      {{"--font-offset", "3", "--out", out}, "--font-offset \"3\""},
      {{"--size", "10000x10000", "--scale", "5", "--out", out}, "50000x50000"},
      {{"--size", "1x1", "--scale", "1/2", "--out", out}, "0x0"},
      {{"--out", aFile}, "not a folder"},
      {{"--out", aFile + "/sub"}, "cannot create the folder"},
      {{"--out", out, "m10"}, "bc.png\u201d could not be saved: Is a directory."},
      {{"--out", fresh, "m10", "m99"}, "\"m99\""},
      {{"--open", fifo, "--list"}, "It is not a regular file"},
      {{"--open", tmp.path(), "--list"}, "It is a folder, not a file"},
      // Named in a smaller cell, but with an axis the cell as built cannot show.
      {{"--elements", "L5", "g134", "m20"}, "--elements: the operation -x+1/4, -y+1/4, z+1/4 is"},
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

// Input echoed in a message is spelled out, so the message stays one line.
TEST(ExportErrors, EchoedInputStaysOnOneLine) {
  struct Case {
    std::vector<std::string> args;
    std::string shown;
  };
  const Case cases[] = {
      {{"--list", "m1\n0"}, "\"m1\\n0\""},
      {{"--list", "m1\t0"}, "\"m1\\t0\""},
      {{"--list", "m\r10"}, "\"m\\r10\""},
      {{"--frob\x1b[2J", "--list"}, "\"--frob\\x1B[2J\""},
      {{"--list", "m\xff"}, "\"m\\xFF\""},
      {{"--position", "0.1,0.2\n,0.3", "--list"}, "\"0.2\\n\" is not a finite number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const Result r = run_bytes(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.shown), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

// A write the system refuses (here past a file-size limit, as on a full
// disk) is reported with the system's reason on one line, with status 2
// even under the leak checker, and leaves the folders as they were.
TEST(ExportErrors, RefusedWritesGiveTheSystemsReasonAndChangeNothing) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString existing = tmp.filePath("existing");
  ASSERT_TRUE(QDir().mkpath(existing));
  write_file(existing + "/ab.png", "an older picture");
  for (const QString& out : {existing, tmp.filePath("fresh/deeper")}) {
    SCOPED_TRACE(out.toStdString());
    Launch small;
    small.fileSizeLimit = 4096;  // below any of the three pictures
    const Result r = run({"--out", out, "m10"}, small);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "tessarin-export: The picture \u201c" + out.toStdString() +
                         "/ab.png\u201d could not be saved: File too large.\n");
    EXPECT_EQ(listing(existing), QStringList{"ab.png"});
    EXPECT_EQ(contents(existing + "/ab.png"), "an older picture");
    EXPECT_FALSE(QDir(tmp.filePath("fresh")).exists());
  }
}

// Output that cannot be written fails like any other error; pictures asked
// for in the same run are then not put in place either.
TEST(ExportErrors, StandardOutputThatCannotBeWrittenFails) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString out = tmp.filePath("out");
  using Output = Launch::Output;
  struct Case {
    QStringList args;
    Output output;
    std::string why;
  };
  const Case cases[] = {
      {{"--list"}, Output::full, "No space left on device"},
      {{"--list"}, Output::closed, "Bad file descriptor"},
      {{"--help"}, Output::full, "No space left on device"},
      {{"--help"}, Output::closed, "Bad file descriptor"},
      {{"--list", "--out", out}, Output::full, "No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString() + " " + c.why);
    Launch how;
    how.out = c.output;
    const Result r = run(c.args, how);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "tessarin-export: cannot write to standard output: " + c.why + "\n");
    EXPECT_FALSE(QFileInfo::exists(out));
  }
}

// A folder name that is not valid text is still the name given.
TEST(ExportPictures, FolderNameIsUsedByteForByte) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const std::string out = QFile::encodeName(tmp.path()).toStdString() + "/d\xff";
  const Result r = run_bytes({"--out", out, "--scale", "1/2"});
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> folders;
  if (DIR* d = opendir(QFile::encodeName(tmp.path()).constData())) {
    while (const dirent* e = readdir(d))
      if (e->d_name[0] != '.') folders.emplace_back(e->d_name);
    closedir(d);
  }
  EXPECT_EQ(folders, std::vector<std::string>{"d\xff"});
  // Qt cannot name it to remove it.
  for (const char* name : {"/ab.png", "/bc.png", "/ac.png"})
    EXPECT_EQ(unlink((out + name).c_str()), 0) << name;
  EXPECT_EQ(rmdir(out.c_str()), 0);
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
      {{"--no-step"}, {0, 0, 100, 100}},       // "2  P" at the top left, and the o that made room
      {{"--stamp"}, {200, 560, 400, 40}},      // centred on the bottom edge
      {{"--positions"}, {90, 70, 610, 70}},    // at (144, 108) and (656, 108)
      {{"--no-symbols"}, {50, 20, 675, 555}},  // the traces, and the letters kept clear of them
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

// --format svg and pdf write ab.svg, bc.svg, ac.svg (or .pdf) of the PNG's
// geometry with the text as text; the PDF is one page of the picture at 300
// dpi.
TEST(ExportPictures, VectorFormats) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  for (const char* format : {"svg", "pdf"}) {
    SCOPED_TRACE(format);
    const QString out = tmp.filePath(QString::fromLatin1(format));
    const Result r = run({"--out", out, "--format", format, "--scale", "1", "--positions", "m20"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const QString suffix = QLatin1Char('.') + QLatin1String(format);
    EXPECT_EQ(listing(out), (QStringList{"ab" + suffix, "ac" + suffix, "bc" + suffix}));
    for (const QString& name : listing(out)) {
      const QByteArray file = contents(out + "/" + name);
      if (QLatin1String(format) == QLatin1String("svg")) {
        QSvgRenderer svg(file);
        EXPECT_TRUE(svg.isValid()) << name.toStdString();
        EXPECT_EQ(svg.viewBox(), QRect(0, 0, 800, 600));
        // The step index, "2  P", at its text size for 800 x 600.
        EXPECT_TRUE(file.contains("font-size=\"32\"")) << name.toStdString();
        EXPECT_TRUE(file.contains(">2  P</text>")) << name.toStdString();
      } else {
        EXPECT_TRUE(file.startsWith("%PDF-")) << name.toStdString();
        EXPECT_TRUE(file.contains("/MediaBox [0 0 192")) << name.toStdString();
      }
    }
  }
}

// --figure writes one file of the three views, their key and the group:
// of the type --format names, else of its name's ending, else PNG; a slide
// or an A4 page.
TEST(ExportFigure, TypeAndLayout) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  struct Case {
    QString name;
    QStringList options;
    const char* starts;  // the file's first bytes
    QString size;        // how it states its size
  };
  const Case cases[] = {
      {"f.png", {}, "\x89PNG", "3840x2160"},
      {"f", {"--layout", "page"}, "\x89PNG", "2480x3508"},
      {"f.SVG", {}, "<?xml", "width=\"338.667mm\" height=\"190.500mm\""},
      {"f.svg", {"--layout=page"}, "<?xml", "viewBox=\"0 0 2480 3508\""},
      {"f.pdf", {"--layout", "page"}, "%PDF-", "/MediaBox [0 0 595.000000 842"},
      {"f.png", {"--format", "pdf"}, "%PDF-", "/MediaBox [0 0 960.000000 540"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.name + " " + c.options.join(' ')).toStdString());
    const QString file = tmp.filePath(c.name);
    const Result r = run(QStringList{"--figure", file, "--positions", "--complete"} + c.options +
                         QStringList{"g113", "m21", "g311"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const QByteArray bytes = contents(file);
    EXPECT_TRUE(bytes.startsWith(c.starts));
    if (bytes.startsWith("\x89PNG")) {
      const QImage image = QImage::fromData(bytes, "PNG");
      EXPECT_EQ(QStringLiteral("%1x%2").arg(image.width()).arg(image.height()), c.size);
    } else {
      EXPECT_TRUE(bytes.contains(c.size.toLatin1())) << bytes.left(400).toStdString();
    }
    // The title names the group.
    if (bytes.startsWith("<?xml")) {
      EXPECT_TRUE(bytes.contains(">P n m a (No. 62)</text>"));
    }
    QFile::remove(file);
  }
  // Only the figure is written, beside nothing else.
  EXPECT_EQ(listing(tmp.path()), QStringList{});
}

// The export tool writes what Save Plots writes for the same picture: the
// shared encoder's bytes.
TEST(ExportPictures, BytesAreTheSharedEncoders) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  ASSERT_EQ(run({"--out", tmp.path(), "--scale", "1", "--positions", "m20"}).status, 0);
  for (const char* name : {"ab.png", "bc.png", "ac.png"}) {
    const QByteArray file = contents(tmp.filePath(name));
    EXPECT_EQ(tessarin::encode_png(QImage::fromData(file, "PNG")), file) << name;
  }
}

}  // namespace
