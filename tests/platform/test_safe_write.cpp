// Writing files all or nothing: the temporaries, the commit that puts back
// the earlier files when one cannot be replaced, and what a killed run leaves.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "platform/safe_write.hpp"

namespace tessarin {
namespace {

QStringList entries_of(const QString& dir) {
  return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                             QDir::Name);
}

QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void put(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write(bytes);
}

QByteArray bytes_of(const QString& path) { return QFile::encodeName(path); }

TEST(SafeWrite, WritesANewFileAndReplacesAnOldOneKeepingItsMode) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  put(dir.filePath("ab.png"), "old");
  ASSERT_EQ(chmod(bytes_of(dir.filePath("ab.png")).constData(), 0640), 0);

  EXPECT_EQ(write_file(bytes_of(dir.filePath("ab.png")), "new ab"), std::nullopt);
  EXPECT_EQ(write_file(bytes_of(dir.filePath("bc.png")), "new bc"), std::nullopt);

  EXPECT_EQ(contents(dir.filePath("ab.png")), "new ab");
  EXPECT_EQ(contents(dir.filePath("bc.png")), "new bc");
  EXPECT_EQ(QFile::permissions(dir.filePath("ab.png")), QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ReadUser | QFile::WriteUser |
                                                            QFile::ReadGroup);
  EXPECT_EQ(entries_of(dir.path()), (QStringList{"ab.png", "bc.png"})) << "no temporary left";
}

// A symbolic link keeps pointing where it did; the file it points to gets
// the new bytes. One to something that is not a plain file is refused.
TEST(SafeWrite, WritesThroughASymbolicLink) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  put(dir.filePath("real.png"), "old");
  ASSERT_TRUE(QFile::link("real.png", dir.filePath("ab.png")));
  ASSERT_EQ(mkfifo(bytes_of(dir.filePath("pipe")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link("pipe", dir.filePath("bc.png")));

  EXPECT_EQ(write_file(bytes_of(dir.filePath("ab.png")), "new"), std::nullopt);
  const auto refused = write_file(bytes_of(dir.filePath("bc.png")), "new");

  EXPECT_EQ(QFileInfo(dir.filePath("ab.png")).symLinkTarget(), dir.filePath("real.png"));
  EXPECT_EQ(contents(dir.filePath("real.png")), "new");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->path, bytes_of(dir.filePath("bc.png")));
  EXPECT_EQ(refused->why, "Not a regular file");
  struct stat pipe {};
  ASSERT_EQ(lstat(bytes_of(dir.filePath("pipe")).constData(), &pipe), 0);
  EXPECT_TRUE(S_ISFIFO(pipe.st_mode));
  EXPECT_EQ(entries_of(dir.path()), (QStringList{"ab.png", "bc.png", "pipe", "real.png"}));
}

// What stands in the way is named with the system's reason, and nothing is
// left behind.
TEST(SafeWrite, FailuresToWriteNameTheFileAndTheReason) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir("bc.png"));
  put(dir.filePath("file"), "x");
  struct Case {
    const char* name;
    const char* why;
  };
  const Case cases[] = {
      {"no/such/folder/ab.png", "No such file or directory"},
      {"bc.png", "Is a directory"},
      {"file/ab.png", "Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto failure = write_file(bytes_of(dir.filePath(c.name)), "png");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->path, bytes_of(dir.filePath(c.name)));
    EXPECT_EQ(failure->why, c.why);
  }
  EXPECT_EQ(entries_of(dir.path()), (QStringList{"bc.png", "file"}));
  EXPECT_TRUE(entries_of(dir.filePath("bc.png")).isEmpty());
}

// The commit of a later file fails (a folder took its name after its bytes
// were written): the files already replaced get their earlier bytes back,
// those the batch created go, and the folder holds what it held before.
TEST(SafeWrite, ACommitThatFailsPartWayChangesNothing) {
  for (const char* failing : {"bc.png", "ac.png"}) {
    SCOPED_TRACE(failing);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    put(dir.filePath("ab.png"), "earlier ab");
    const QStringList names{"ab.png", "bc.png", "ac.png"};
    {
      FileBatch batch;
      for (const QString& name : names)
        ASSERT_EQ(batch.add(bytes_of(dir.filePath(name)), "new " + name.toLatin1()), std::nullopt);
      ASSERT_TRUE(QDir(dir.path()).mkpath(QString(failing) + "/inside"));

      const auto failure = batch.commit();

      ASSERT_TRUE(failure);
      EXPECT_EQ(failure->path, bytes_of(dir.filePath(failing)));
      EXPECT_EQ(failure->why, "Is a directory");
    }
    EXPECT_EQ(contents(dir.filePath("ab.png")), "earlier ab");
    QStringList expected{"ab.png", failing};
    expected.sort();
    EXPECT_EQ(entries_of(dir.path()), expected);
    EXPECT_EQ(entries_of(dir.filePath(failing)), QStringList{"inside"});
  }
}

// Nothing reaches the disk before the commit, and a batch dropped without
// one leaves no trace.
TEST(SafeWrite, AnUncommittedBatchLeavesNoTrace) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  put(dir.filePath("ab.png"), "earlier ab");
  {
    FileBatch batch;
    ASSERT_EQ(batch.add(bytes_of(dir.filePath("ab.png")), "new ab"), std::nullopt);
    ASSERT_EQ(batch.add(bytes_of(dir.filePath("bc.png")), "new bc"), std::nullopt);
    EXPECT_EQ(contents(dir.filePath("ab.png")), "earlier ab");
    EXPECT_FALSE(QFile::exists(dir.filePath("bc.png")));
  }
  EXPECT_EQ(entries_of(dir.path()), QStringList{"ab.png"});
}

pid_t a_finished_process() {
  const pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

// A run killed part way leaves its temporaries; the next write into that
// folder removes them, and puts back a file that was moved aside and not
// replaced. Those of running processes are left alone.
TEST(SafeWrite, TemporariesOfAKilledRunAreClearedByTheNext) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString dead = QString::number(a_finished_process());
  const QString living = QString::number(getppid());
  put(dir.filePath(".ab.png.tessarin-" + dead + "-1.new"), "half");
  put(dir.filePath(".bc.png.tessarin-" + dead + "-2.old"), "earlier bc");
  put(dir.filePath("ac.png"), "ac");
  put(dir.filePath(".ac.png.tessarin-" + dead + "-3.old"), "second name of ac");
  put(dir.filePath(".ab.png.tessarin-" + living + "-4.new"), "still being written");
  put(dir.filePath(".notes.tessarin-x.new"), "not ours");

  EXPECT_EQ(write_file(bytes_of(dir.filePath("ab.png")), "ab"), std::nullopt);

  EXPECT_EQ(entries_of(dir.path()),
            (QStringList{".ab.png.tessarin-" + living + "-4.new", ".notes.tessarin-x.new", "ab.png",
                         "ac.png", "bc.png"}));
  EXPECT_EQ(contents(dir.filePath("bc.png")), "earlier bc");
  EXPECT_EQ(contents(dir.filePath("ac.png")), "ac");
}

TEST(SafeWrite, MessageNamesTheFileOnOneLine) {
  EXPECT_EQ(cannot_save_message("plots/a\nb/ab.png", "Is a directory"),
            QString::fromUtf8("The picture \u201cplots/a\\nb/ab.png\u201d could not be saved: Is a "
                              "directory."));
}

}  // namespace
}  // namespace tessarin
