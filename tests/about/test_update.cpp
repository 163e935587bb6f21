// The update check and the download against a real HTTP server on
// 127.0.0.1, and the message table they rest on.
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <memory>

#include "about/about.hpp"
#include "about/about_text.hpp"
#include "about/http_client.hpp"
#include "about/update_check.hpp"
#include "about/window_download.hpp"
#include "app.hpp"
#include "http_test_server.hpp"

using namespace tessarin;
using test::HttpTestServer;
using test::Route;

namespace {

// kRunning is the version the app reports as running. init stores it in app->record.version, and
// every expected message embeds it, so the table and the app agree without a concrete version
// being written here.
const std::string kRunning = kVersion;
// The line separator passed to update_message in messages(). Every expected text is built with the
// same CR, so changing the separator means changing both sides.
const std::string CR = "\r";
// Served as the version file by default (see init). The rows that expect a download offer rely on
// it comparing as newer than kRunning.
const char* kNewer = "3.4 January 1, 2023";

// The text for a check that got no reply at all. versionCheckFailures expects it for no network, a
// refused connection and no answer in time.
std::string connectionMessage() {
  return "Web connection was unsuccessful." + CR +
         "Please check network or use a browser to access link.";
}
std::string linkMessage() {
  return "There is a problem with the update link." + CR + "Please use a browser to access link.";
}
// The offer text when the server names another version. R is the reply's first line, quoted back
// unchanged, so the test rows pass the same string they served.
std::string newerMessage(const std::string& R) {
  return "The newest version is " + R + "." + CR + "You are running version " + kRunning + "." +
         CR + CR + "Download latest version to desktop?";
}

// Gives "<missing>" rather than an empty array when the file cannot be opened, so a failed
// comparison shows that the file was absent rather than empty.
QByteArray fileContents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

// Registration lets VersionReply and Route be columns in the QTest data tables of messages and
// failedDownloadsKeepTheEarlierFile.
Q_DECLARE_METATYPE(tessarin::VersionReply)
Q_DECLARE_METATYPE(tessarin::test::Route)

class TestUpdate : public QObject {
  Q_OBJECT

 private:
  // Made once in initTestCase and shared by every test. init rewrites its record and update
  // services before each test, so settings that one test changes do not leak into the next.
  std::unique_ptr<test::App> app;
  // Replaced in init, so each test starts with default routes and an empty requested list.
  std::unique_ptr<HttpTestServer> server;
  // A fresh temporary home per test. Replacing it in init deletes the previous one and everything
  // a download left there.
  std::unique_ptr<QTemporaryDir> home;
  // Paths the app asked to open, recorded by the openFile stub set in init instead of launching
  // anything.
  QStringList opened;
  // Built once in initTestCase. It is the default archive body and the base of the larger bodies.
  QByteArray archive;

  // Only names the folder and does not create it; missingDesktopIsMade relies on the folder being
  // absent at the start of a test.
  QString desktop() const { return home->filePath(QStringLiteral("Desktop")); }
  QString target() const { return QDir(desktop()).filePath(QStringLiteral("tessarin.app.zip")); }

  // Triggers the FileCheck menu item and returns the update window. While a window is open this
  // returns that same window, as upToDateAndOneWindowOnly checks.
  WindowDownload* check() {
    app->window->item(QStringLiteral("FileCheck"))->trigger();
    return updateWindow();
  }

  // Null when no update window is open; cleanup waits for this.
  WindowDownload* updateWindow() const { return app->window->aboutWindows().updateWindow(); }

  // An earlier archive on the desktop, which a failed download must keep.
  void putEarlierArchive() {
    // mkpath is needed because a fresh home has no Desktop folder yet.
    QVERIFY(QDir().mkpath(desktop()));
    QFile f(target());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("earlier archive");
  }

  QStringList desktopFiles() const {
    return QDir(desktop()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  }

 private slots:
  // The archive holds the numbers 0 to 96 repeating, each followed by a comma. One cycle of 97 is
  // 10*2 + 87*3 = 281 bytes. 412 full cycles plus 36 more values give 115772 + 98 = 115870 bytes.
  void initTestCase() {
    app = std::make_unique<test::App>();
    // A body big enough to arrive in several steps.
    for (int i = 0; i < 40000; ++i) archive += QByteArray::number(i % 97) + ',';
  }

  // Per-test setup. Network availability, the desktop folder and file opening are all stubbed, so
  // nothing outside the temporary home is touched. websource points at the local server, so both
  // requests hit the routes set below.
  void init() {
    server = std::make_unique<HttpTestServer>();
    QVERIFY(server->listening());
    home = std::make_unique<QTemporaryDir>();
    opened.clear();
    Module1& m = app->record;
    m.version = kRunning;
    m.websource = server->base();
    UpdateServices& s = app->update;
    // Generous defaults. Tests that expect a timeout lower these to a few hundred milliseconds and
    // then require the whole run to end well under 2500 ms.
    s.versionLimit = std::chrono::milliseconds(3000);
    s.downloadLimit = std::chrono::milliseconds(3000);
    // Restored from the constants every time, because failedDownloadsKeepTheEarlierFile shortens
    // the deadline on the shared app.
    s.downloadDeadline = kDownloadDeadline;
    s.maxArchiveBytes = kMaxArchiveBytes;
    s.networkAvailable = [] { return true; };
    s.desktopFolder = [this] { return desktop(); };
    // Returning true reports the archive as opened, after which the window is expected to close.
    // Tests that need the window afterwards replace this stub with one that returns false.
    s.openFile = [this](const QString& path) {
      opened << path;
      return true;
    };
    // By default a newer version is offered and the archive is served in several pieces.
    server->routes["/tessarin_version.txt"] = Route{Route::Mode::Answer, 200, kNewer, 1};
    server->routes["/tessarin.app.zip"] = Route{Route::Mode::Answer, 200, archive, 8};
  }

  // Closing and waiting here makes the next test's check() build a new window, which sends a new
  // version request.
  void cleanup() {
    if (WindowDownload* w = updateWindow()) w->close();
    QTRY_VERIFY(!updateWindow());
  }

  // Each row runs one reply through update_message: what kind of reply arrived, its bytes, the
  // dark flag, the exact text expected and whether a download is offered.
  void messages_data() {
    QTest::addColumn<VersionReply>("kind");
    QTest::addColumn<QByteArray>("reply");  // raw bytes, as received
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("offered");
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    const auto b = [](const std::string& s) { return QByteArray::fromStdString(s); };
    const std::string upToDate = "You are running version " + kRunning + "." + CR + CR +
                                 "This 64 bit version of Tessarin is up to date.";
    // A reply equal to the running version gives the up-to-date text and no offer.
    QTest::newRow("equal") << VersionReply::Received << b(kRunning) << false << q(upToDate)
                           << false;
    QTest::newRow("equal, dark") << VersionReply::Received << b(kRunning) << true
                                 << q(upToDate + CR + "Currently running in dark mode.") << false;
    // The version is the first line; line breaks and what follows them are not part of it.
    QTest::newRow("equal plus line break")
        << VersionReply::Received << b(kRunning + "\n") << false << q(upToDate) << false;
    // Only the text before CR LF is the version, so the offer quotes "3.4 January 1, 2023" and
    // drops the note.
    QTest::newRow("newer plus CR LF and a note")
        << VersionReply::Received << b(kNewer + std::string("\r\nreleased today\n")) << false
        << q(newerMessage(kNewer)) << true;
    QTest::newRow("non-ASCII but printable")
        << VersionReply::Received << b("3.4 Dezember 1, 2023 \u03B2") << false
        << q(newerMessage("3.4 Dezember 1, 2023 \u03B2")) << true;
    // 64 characters are accepted and the 65-character row below is refused, so 64 is the longest
    // version line taken.
    QTest::newRow("64 characters") << VersionReply::Received << b(std::string(64, '4')) << false
                                   << q(newerMessage(std::string(64, '4'))) << true;
    QTest::newRow("3.4 is newer than 3.30")
        << VersionReply::Received << b(kNewer) << false << q(newerMessage(kNewer)) << true;
    // Versions compare as text, so "10.0 ..." with its leading '1' counts as older than the
    // running version and no download is offered.
    QTest::newRow("10. is older, compared as text")
        << VersionReply::Received << b("10.0 January 1, 2030") << false
        << q("You are running version " + kRunning + CR +
             "which is newer than online 10.0 January 1, 2030.")
        << false;
    // Any '<' makes the reply a link problem. The dark row shows that the dark-mode note is added
    // only to the up-to-date text, not to the link message.
    QTest::newRow("a web page") << VersionReply::Received << b("<html>3.4</html>") << false
                                << q(linkMessage()) << false;
    QTest::newRow("< further inside") << VersionReply::Received << b("3.4 January <1>, 2023")
                                      << true << q(linkMessage()) << false;
    // Whatever is not one short printable line is not a version file.
    const std::string longFile = kNewer + std::string("\n") + std::string(600, 'x');
    // Each body arrives as a normal reply, yet must give the link message and no offer.
    const std::pair<const char*, std::string> notVersions[] = {
        {"empty", ""},
        {"starts with a line break", "\n" + std::string(kNewer)},
        {"65 characters", std::string(65, '4')},
        {"longer than a version file", longFile},
        {"NUL inside", std::string("3.4\0 January", 12)},
        {"tab inside", "3.4\tJanuary 1, 2023"},
        {"escape sequence", "3.4 \x1b[2J"},
        {"right-to-left override", "3.4 \u202E3202 ,1 yraunaJ"},
        {"line separator", "3.4\u2028January 1, 2023"},
        {"invalid UTF-8", "3.4 \xff\xfe January"},
        {"cut UTF-8 sequence", "3.4 \xce"},
    };
    for (const auto& [name, body] : notVersions)
      QTest::newRow(name) << VersionReply::Received << b(body) << false << q(linkMessage())
                          << false;
    // An error status gives the link message whatever the body says.
    QTest::newRow("error status, plain body")
        << VersionReply::HttpError << b("Not Found") << false << q(linkMessage()) << false;
    // With no connection there is no body, and the empty reply is not looked at.
    QTest::newRow("no connection")
        << VersionReply::NoConnection << QByteArray() << false << q(connectionMessage()) << false;
  }

  // Exercises update_message alone, with no server and no window.
  void messages() {
    QFETCH(VersionReply, kind);
    QFETCH(QByteArray, reply);
    QFETCH(bool, dark);
    QFETCH(QString, message);
    QFETCH(bool, offered);
    // toStdString keeps the QByteArray's full length, so the NUL in the "NUL inside" row reaches
    // update_message.
    const UpdateMessage m = update_message(kind, reply.toStdString(), kRunning, CR, dark);
    QCOMPARE(QString::fromStdString(m.text), message);
    QCOMPARE(m.offerDownload, offered);
  }

  // The whole successful path: the offer is shown, Return starts the download, progress is shown,
  // the earlier archive is replaced, the file is opened and the window closes.
  void newerVersionIsDownloadedAndOpened() {
    putEarlierArchive();
    // Slow enough for Qt, which reports progress at most every 100 ms.
    server->routes["/tessarin.app.zip"] = Route{Route::Mode::Answer, 200, archive, 6, 50};
    QPointer<WindowDownload> w = check();
    QVERIFY(w && w->isVisible());
    // PlainText is checked so that reply text reaching the label is not rendered as rich text.
    QCOMPARE(w->StaticText1->text(), label_text(newerMessage(kNewer)));
    QCOMPARE(w->StaticText1->textFormat(), Qt::PlainText);
    // The edit field shows websource, which here is the test server's base URL.
    QCOMPARE(w->EditField1->text(), QString::fromStdString(server->base()));
    QCOMPARE(w->PushButton1->text(), QStringLiteral("Later"));
    QVERIFY(w->PushButton2->isVisible());

    // The bar's maximum is read at each change, so both the value and the range it was shown
    // against are recorded.
    QList<QPair<int, int>> progress;  // value, maximum
    connect(w->ProgressBar1, &QProgressBar::valueChanged, this,
            [&progress, bar = w->ProgressBar1](int v) {
              progress.append({v, bar->maximum()});
            });
    // Return activates the default button, which is the Download button (PushButton2).
    QTest::keyClick(w, Qt::Key_Return);  // Download is the default button
    QVERIFY(w->ProgressBar1->isVisible());
    QVERIFY(w->StaticText2->isVisible());

    // The path handed to openFile uses native separators, so the expected path is converted the
    // same way.
    QTRY_COMPARE_WITH_TIMEOUT(opened, QStringList{QDir::toNativeSeparators(target())}, 5000);
    QCOMPARE(fileContents(target()), archive);
    // Exactly one file on the desktop: nothing besides the finished archive is left behind.
    QCOMPARE(desktopFiles(), QStringList{QStringLiteral("tessarin.app.zip")});
    QTRY_VERIFY(w.isNull());
    // At least two updates, the first below the full size, so the bar moves during the download
    // rather than jumping straight to the end.
    QVERIFY2(progress.size() >= 2 && progress.first().first < archive.size(),
             "the bar should move before the end");
    // The last update has value equal to maximum equal to the byte count, 115870 for this archive.
    QCOMPARE(progress.last(), qMakePair(int(archive.size()), int(archive.size())));
    // Exactly two requests, the version file and then the archive, with no retries.
    QCOMPARE(server->requested, (QList<QByteArray>{"/tessarin_version.txt", "/tessarin.app.zip"}));
  }

  // The archive goes to its file a bounded piece at a time, even when the
  // window was too busy to take it as it arrived.
  void archiveStreamsThroughABoundedBuffer() {
    // The default archive 24 times over, 24 * 115870 = 2780880 bytes, sent in one piece.
    const QByteArray big = archive.repeated(24);  // about 5 MB
    server->routes["/tessarin.app.zip"] = Route{Route::Mode::Answer, 200, big, 1};
    // Returning false keeps the window open, so its FileDownloader can be inspected afterwards.
    app->update.openFile = [](const QString&) { return false; };  // the window stays
    QPointer<WindowDownload> w = check();
    w->PushButton2->click();
    QTRY_COMPARE(server->requested.size(), 2);
    // Sleeping blocks this thread, which also runs the window's event loop, so incoming data piles
    // up unread.
    QThread::msleep(500);  // meanwhile the network runs ahead of the window
    QTRY_VERIFY_WITH_TIMEOUT(!w->ProgressBar1->isVisible(), 5000);
    QVERIFY(fileContents(target()) == big);
    // bytesRead counts every byte received, which must equal the whole body.
    QCOMPARE(w->FileDownloader->bytesRead(), big.size());
    // Qt stops fetching at the buffer's size, give or take one read from the
    // socket; unbounded, this is most of what the network had waiting.
    QVERIFY2(w->FileDownloader->largestRead() <= 4 * kDownloadBufferBytes,
             qPrintable(QString::number(w->FileDownloader->largestRead())));
  }

  // When no program opens the archive, the file is still kept and the window reports where it is.
  void archiveThatNoProgramOpens() {
    app->update.openFile = [](const QString&) { return false; };
    QPointer<WindowDownload> w = check();
    w->PushButton2->click();
    // A hidden progress bar marks the end of the download, whether it succeeded or failed.
    QTRY_VERIFY(!w->ProgressBar1->isVisible());
    QCOMPARE(fileContents(target()), archive);
    // The window stays, saying where the archive went.
    QVERIFY(w->isVisible());
    // The path appears with native separators, the same form passed to openFile.
    QVERIFY2(w->StaticText1->text().contains(QDir::toNativeSeparators(target())),
             qPrintable(w->StaticText1->text()));
  }

  void missingDesktopIsMade() {
    QVERIFY(!QDir(desktop()).exists());
    QPointer<WindowDownload> w = check();
    w->PushButton2->click();
    QTRY_COMPARE(opened.size(), 1);
    QCOMPARE(fileContents(target()), archive);
  }

  // A regular file named Desktop means the folder cannot be created there.
  void desktopThatCannotBeMade() {
    QFile blocker(home->filePath(QStringLiteral("Desktop")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    QPointer<WindowDownload> w = check();
    w->PushButton2->click();
    // Checked right after the click, with no waiting, so the refusal comes before any network
    // activity; the requested list below confirms the archive was never asked for.
    QVERIFY2(w->StaticText1->text().contains(QStringLiteral("could not be made")),
             qPrintable(w->StaticText1->text()));
    QVERIFY(opened.isEmpty());
    QVERIFY(!w->ProgressBar1->isVisible());
    QCOMPARE(server->requested, QList<QByteArray>{"/tessarin_version.txt"});
  }

  // Each row is one way the archive download fails, with the phrase its message must contain.
  void failedDownloadsKeepTheEarlierFile_data() {
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("says");
    QTest::newRow("404") << Route{Route::Mode::Answer, 404, "gone", 1}
                         << QStringLiteral("the server answered 404 (Not Found)");
    QTest::newRow("dropped midway")
        << Route{Route::Mode::DropMidway, 200, archive, 8} << QStringLiteral("The download failed");
    QTest::newRow("silent server")
        << Route{Route::Mode::NeverAnswer, 200, {}, 1} << QStringLiteral("timed out");
    // The announced length of 300000000 is above kMaxArchiveBytes, so the download is refused from
    // the response head alone.
    QTest::newRow("announced larger than 200 MB")
        << Route{Route::Mode::Answer, 200, archive, 8, 5, 300'000'000}
        << QStringLiteral("The archive is larger than 200 MB, so the download was stopped");
    // One byte every 50 ms is never silent for long, but never ends either.
    QTest::newRow("dripping server")
        << Route{Route::Mode::Answer, 200, QByteArray(1000, 'z'), 1000, 50}
        << QStringLiteral("did not finish within 0.8 seconds");
    // Without a length, half an archive ends like a whole one.
    QTest::newRow("no length, closed half-way")
        << Route{Route::Mode::NoLength, 200, archive, 8}
        << QStringLiteral("The server did not give the archive's size");
  }

  void failedDownloadsKeepTheEarlierFile() {
    QFETCH(Route, route);
    QFETCH(QString, says);
    putEarlierArchive();
    server->routes["/tessarin.app.zip"] = route;
    // The 300 ms limit ends the silent-server row with "timed out". The 800 ms deadline is what
    // the dripping row's message quotes as "0.8 seconds".
    app->update.downloadLimit = std::chrono::milliseconds(300);
    app->update.downloadDeadline = std::chrono::milliseconds(800);
    QPointer<WindowDownload> w = check();
    QElapsedTimer clock;
    clock.start();
    w->PushButton2->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->ProgressBar1->isVisible(), 5000);
    // Every failure must end through these limits, well before the 5000 ms wait above runs out.
    QVERIFY(clock.elapsed() < 2500);
    QVERIFY2(w->StaticText1->text().contains(says), qPrintable(w->StaticText1->text()));
    // "othing" matches the sentence whether it starts with a capital N or not.
    QVERIFY(w->StaticText1->text().endsWith(QStringLiteral("othing on the desktop was changed.")));
    // Refused as soon as the answer's head shows it, before any of the body.
    if (route.length > kMaxArchiveBytes || route.mode == Route::Mode::NoLength)
      QCOMPARE(w->FileDownloader->bytesRead(), qint64(0));
    // The status line that appears during a download is hidden again after a failure.
    QVERIFY(!w->StaticText2->isVisible());
    // The earlier archive is unchanged and no partial file remains beside it.
    QCOMPARE(fileContents(target()), QByteArray("earlier archive"));
    QCOMPARE(desktopFiles(), QStringList{QStringLiteral("tessarin.app.zip")});
    QVERIFY(opened.isEmpty());
    // The window and its offer remain open, so the retry below can use the same Download button.
    QVERIFY(w->isVisible());
    // The offer stands: a second try can succeed.
    server->routes["/tessarin.app.zip"] = Route{Route::Mode::Answer, 200, archive, 2};
    // The retry runs in the same window with the route now answering normally.
    w->PushButton2->click();
    QTRY_COMPARE(opened.size(), 1);
    QCOMPARE(fileContents(target()), archive);
  }

  // The failure codes are: 0 the network is reported unavailable, 1 the connection is refused, 2
  // no answer arrives in time, 3 the version file is missing (404).
  void versionCheckFailures_data() {
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("message");
    QTest::newRow("no network") << 0 << label_text(connectionMessage());
    QTest::newRow("connection refused") << 1 << label_text(connectionMessage());
    QTest::newRow("no answer in time") << 2 << label_text(connectionMessage());
    QTest::newRow("404 with a plain body") << 3 << label_text(linkMessage());
  }

  void versionCheckFailures() {
    QFETCH(int, failure);
    QFETCH(QString, message);
    switch (failure) {
      case 0: app->update.networkAvailable = [] { return false; }; break;
      case 1: {
        // The server listens only inside this block. Its destructor closes the port when the case
        // ends, so the later request finds nothing listening.
        QTcpServer closed;  // a port that was free a moment ago
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        app->record.websource = "http://127.0.0.1:" + std::to_string(closed.serverPort()) + "/";
        break;
      }
      case 2:
        // A route that never answers, with the limit cut to 300 ms so the timeout fits within the
        // 2500 ms bound.
        server->routes["/tessarin_version.txt"] = Route{Route::Mode::NeverAnswer, 200, {}, 1};
        app->update.versionLimit = std::chrono::milliseconds(300);
        break;
      // With the route removed, the server answers 404 for the version file.
      case 3: server->routes.remove("/tessarin_version.txt"); break;
    }
    QElapsedTimer clock;
    clock.start();
    QPointer<WindowDownload> w = check();
    // check() returns only once the check has finished (the window text is read right after), so
    // the elapsed time covers the whole request.
    QVERIFY(clock.elapsed() < 2500);
    QCOMPARE(w->StaticText1->text(), message);
    QCOMPARE(w->EditField1->text(), QString::fromStdString(app->record.websource));
    // After a failure the only button is Close; no download is offered.
    QCOMPARE(w->PushButton1->text(), QStringLiteral("Close"));
    QVERIFY(!w->PushButton2->isVisible());
    // When the network is reported unavailable, no request is sent at all.
    if (failure == 0) QVERIFY(server->requested.isEmpty());
  }

  // What the server sends is read only as far as a version file goes, and
  // only a plausible version line is shown.
  void versionFilesThatAreNotVersions_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("announced");  // with a Content-Length
    // Byte values from 255 down to 0, minus '<', LF and CR: 253 bytes on one line, including NUL
    // and control bytes.
    QByteArray garbage;                   // every byte value but "<" and the line breaks
    for (int i = 0; i < 256; ++i)
      if (i != '<' && i != '\n' && i != '\r') garbage += char(255 - i);
    // A valid first line followed by 8 << 20 = 8388608 bytes; it is still refused because the
    // whole body is longer than a version file.
    const QByteArray huge = QByteArray(kNewer) + '\n' + QByteArray(8 << 20, 'x');
    QTest::newRow("8 MB after a good first line") << huge << true;
    QTest::newRow("8 MB, length not announced") << huge << false;
    QTest::newRow("binary garbage") << garbage << true;
    // One line of 1 + 3 + 1048576 characters, far past the 64-character limit.
    QTest::newRow("1 MB single line") << QByteArray("3.9 ") + QByteArray(1 << 20, '9') << true;
  }

  void versionFilesThatAreNotVersions() {
    QFETCH(QByteArray, body);
    QFETCH(bool, announced);
    // Without a length the server sends half, which is plenty here.
    server->routes["/tessarin_version.txt"] =
        Route{announced ? Route::Mode::Answer : Route::Mode::NoLength, 200, body, 4};
    QElapsedTimer clock;
    clock.start();
    QPointer<WindowDownload> w = check();
    QVERIFY(clock.elapsed() < 2500);
    QCOMPARE(w->StaticText1->text(), label_text(linkMessage()));
    QVERIFY(!w->PushButton2->isVisible());
    // However large the body, the checker stops reading at most one byte past
    // kMaxVersionFileBytes.
    QVERIFY2(w->Checker->bytesRead() <= qint64(kMaxVersionFileBytes) + 1,
             qPrintable(QString::number(w->Checker->bytesRead())));
  }

  // While the window is open, a second check returns the same window and sends no request. After
  // Close, a new window checks again.
  void upToDateAndOneWindowOnly() {
    // The served version equals the running one, so the window reports that it is up to date.
    server->routes["/tessarin_version.txt"] = Route{Route::Mode::Answer, 200, kVersion, 1};
    WindowDownload* first = check();
    QVERIFY(first->StaticText1->text().contains(QStringLiteral("is up to date.")));
    QCOMPARE(check(), first);
    QCOMPARE(server->requested.size(), 1);  // no second check while open
    first->PushButton1->click();            // Close
    QTRY_VERIFY(!updateWindow());
    QVERIFY(check() != nullptr);
    QCOMPARE(server->requested.size(), 2);  // a new window checks again
  }
};

// Creates the application object and runs each private slot of TestUpdate in order, with init and
// cleanup around every test function and every data row.
QTEST_MAIN(TestUpdate)
#include "test_update.moc"
