// Save Plots driven through scripted dialogs: which files are written, as
// which type, their size and content, the stamp, and what the user is told
// when a picture cannot be saved.
#include <QAction>
#include <QDir>
#include <QImageReader>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>
#include <thread>

#include "app.hpp"
#include "model/construction.hpp"
#include "output/figure_export.hpp"
#include "output/output_dialogs.hpp"
#include "output/saveplot.hpp"
#include "platform/pictures.hpp"
#include "platform/png_encoder.hpp"
#include "platform/stamp.hpp"

using namespace tessarin;

namespace {

QStringList entriesOf(const QString& dir) {
  return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDir::Name);
}

// A small diagram with symbols on and positions shown.
Module1 smallDiagram(int windowWidth, int windowHeight) {
  Module1 m;
  startup(m, windowWidth, windowHeight);
  for (const char* e : {"g212", "r3111"}) (void)apply_entry(m, e);
  m.eqpos = 1;
  return m;
}

using test::Screen;

// Answers as the script does, keeping at each save dialog a copy of the
// record the windows draw: what a repaint at that moment would draw from.
class WatchedDialogs final : public OutputDialogs {
 public:
  WatchedDialogs(test::ScriptedOutputDialogs& script, const Module1& m) : script_(script), m_(m) {}
  std::vector<Module1> seen;

  SaveChoice saveFileName(QWidget* parent, const QString& title, const QStringList& mimeTypes,
                          const QString& proposedName) override {
    seen.push_back(m_);
    return script_.saveFileName(parent, title, mimeTypes, proposedName);
  }
  int choose(QWidget* parent, const QString& title, const QString& question,
             const QStringList& options) override {
    return script_.choose(parent, title, question, options);
  }
  bool pageSetup(QWidget* parent, QPrinter& p) override { return script_.pageSetup(parent, p); }
  bool print(QWidget* parent, QPrinter& p) override { return script_.print(parent, p); }
  void report(QWidget* parent, const QString& message) override { script_.report(parent, message); }

 private:
  test::ScriptedOutputDialogs& script_;
  const Module1& m_;
};

// The rows at the bottom of a picture, below anything a view draws there.
QImage bottomBand(const QImage& picture, int rows) {
  return picture.copy(0, picture.height() - rows, picture.width(), rows)
      .convertToFormat(QImage::Format_RGB32);
}

// View `view` of `m` as Save Plots draws it: on a new thread. (Qt draws some
// large glyphs of a thread's first picture a little differently from its
// later ones.)
QImage drawnAlone(const Module1& m, const ViewGeometry& g, int view, const QString& stamp) {
  QImage picture;
  std::thread([&] { picture = draw_saved_picture(m, g, view, stamp); }).join();
  return picture;
}

// The texts of an SVG's text elements; nothing when it is not well-formed.
QStringList svgTexts(const QByteArray& svg) {
  QStringList texts;
  QXmlStreamReader xml(svg);
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
      texts << xml.readElementText();
  return xml.hasError() ? QStringList() : texts;
}

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QRect inkIn(const QImage& band) {
  QRect ink;
  for (int y = 0; y < band.height(); ++y)
    for (int x = 0; x < band.width(); ++x)
      if (band.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
  return ink;
}

}  // namespace

class TestSavePlot : public QObject {
  Q_OBJECT

 private:
  test::ScriptedOutputDialogs dialogs;
  std::unique_ptr<QTemporaryDir> tmp;
  QString dirPath;
  int refreshes = 0;

  SaveOutcome save(Module1& m, QSize window) {
    return saveplot(m, window, dialogs, nullptr, [this] { ++refreshes; });
  }
  QString path(const QString& name) const { return tmp->filePath(name); }

 private slots:
  void init() {
    dialogs = {};
    refreshes = 0;
    tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp->isValid());
    dirPath = tmp->path();
  }

  void cleanup() { QVERIFY2(!dialogs.unexpected, "a save dialog came with no scripted answer"); }

  void dialogsAndFiles_data() {
    QTest::addColumn<QString>("accept");  // one letter per dialog: y saves, n cancels
    QTest::addRow("all three accepted") << "yyy";
    QTest::addRow("only the second accepted") << "nyn";
    QTest::addRow("all cancelled") << "nnn";
  }

  // Three dialogs in a row whatever the answers; each accepted one writes its
  // own view; the screen geometry comes back with pf 1 and a repaint.
  void dialogsAndFiles() {
    QFETCH(QString, accept);
    Module1 m = smallDiagram(120, 90);
    m.ipf = 2;
    const Screen before(m);
    const QStringList names{"ab.png", "bc.png", "ac.png"};
    for (int i = 0; i < 3; ++i)
      dialogs.saveAnswers << (accept[i] == QLatin1Char('y') ? path(names[i]) : QString());

    const SaveOutcome out = save(m, QSize(120, 90));

    QCOMPARE(dialogs.saveAsked,
             (QStringList{"Save the ab projection|ab.png", "Save the bc projection|bc.png",
                          "Save the ca projection|ac.png"}));
    // PNG first: pressing Return saves a PNG as before.
    QCOMPARE(dialogs.typesOffered, (QStringList{"image/png", "image/svg+xml", "application/pdf"}));
    QStringList expected;
    for (int i = 0; i < 3; ++i)
      if (accept[i] == QLatin1Char('y')) expected << names[i];
    QStringList written = entriesOf(dirPath);
    QCOMPARE(written, [&] {
      QStringList s = expected;
      s.sort();
      return s;
    }());
    QVERIFY(dialogs.reports.isEmpty());
    QCOMPARE(Screen(m), before);
    QCOMPARE(m.pf, 1.0);
    QCOMPARE(refreshes, 1);

    // Each file holds its own view, exactly as the saved-picture drawing
    // makes it, in the shared encoder's bytes (those the export tool writes).
    for (int i = 0; i < 3; ++i) {
      if (accept[i] != QLatin1Char('y')) continue;
      const QImage saved(path(names[i]));
      QCOMPARE(saved.size(), QSize(240, 180));
      const QImage drawn = drawnAlone(m, out.geometry, i + 1, out.stamp);
      QVERIFY2(saved.convertToFormat(QImage::Format_RGB32) == drawn, qPrintable(names[i]));
      QVERIFY2(contents(path(names[i])) == encode_png(drawn), qPrintable(names[i]));
    }
  }

  // The type chosen in each dialog is the type written: the same picture as
  // SVG and PDF with its labels as text, or as PNG.
  void fileTypes() {
    Module1 m = smallDiagram(120, 90);
    m.ipf = 2;
    dialogs.saveAnswers = {{path("ab.svg"), "image/svg+xml"},
                           {path("bc.pdf"), "application/pdf"},
                           {path("ac.png"), "image/png"}};

    const SaveOutcome out = save(m, QSize(120, 90));

    QVERIFY(dialogs.reports.isEmpty());
    QCOMPARE(out.written, (QStringList{path("ab.svg"), path("bc.pdf"), path("ac.png")}));
    const QByteArray svg = contents(path("ab.svg"));
    QVERIFY(svg.contains("viewBox=\"0 0 240 180\""));
    QVERIFY(svgTexts(svg).contains(out.stamp));
    QVERIFY(contents(path("bc.pdf")).startsWith("%PDF-"));
    QVERIFY(QImage(path("ac.png")).convertToFormat(QImage::Format_RGB32) ==
            drawnAlone(m, out.geometry, 3, out.stamp));
  }

  void typeCarriesOn_data() {
    QTest::addColumn<QString>("lastType");   // saved last, in an earlier command or run
    QTest::addColumn<QString>("firstType");  // chosen in the first dialog; empty keeps it
    QTest::addColumn<QStringList>("proposed");
    QTest::addRow("nothing saved yet") << ""
                                       << "" << QStringList{"ab.png", "bc.png", "ac.png"};
    QTest::addRow("SVG chosen first")
        << ""
        << "image/svg+xml" << QStringList{"ab.png", "bc.svg", "ac.svg"};
    QTest::addRow("PDF saved last") << "application/pdf"
                                    << "" << QStringList{"ab.pdf", "bc.pdf", "ac.pdf"};
    QTest::addRow("PDF saved last, PNG chosen")
        << "application/pdf"
        << "image/png" << QStringList{"ab.pdf", "bc.png", "ac.png"};
    QTest::addRow("a type not offered") << "text/plain"
                                        << "" << QStringList{"ab.png", "bc.png", "ac.png"};
  }

  // The type chosen in one dialog is proposed in the next; the first
  // proposes the type saved last. Return keeps the proposal.
  void typeCarriesOn() {
    QFETCH(QString, lastType);
    QFETCH(QString, firstType);
    QFETCH(QStringList, proposed);
    Module1 m = smallDiagram(120, 90);
    dialogs.lastType = lastType;
    dialogs.saveAnswers = {{path("first"), firstType}, {path("second")}, {path("third")}};
    const SaveOutcome out = save(m, QSize(120, 90));
    QStringList asked;
    for (const QString& a : dialogs.saveAsked) asked << a.section(QLatin1Char('|'), 1);
    QCOMPARE(asked, proposed);
    QCOMPARE(out.written.size(), 3);
    // The last two are written in the type proposed to them.
    const QString type = proposed[1].section(QLatin1Char('.'), 1);
    const QByteArray second = contents(path("second"));
    if (type == QLatin1String("png")) QVERIFY(second.startsWith("\x89PNG"));
    if (type == QLatin1String("svg")) QVERIFY(second.contains("<svg"));
    if (type == QLatin1String("pdf")) QVERIFY(second.startsWith("%PDF-"));
  }

  void savedFilesMessage_data() {
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("message");
    const QString home = QDir::homePath();
    const QString h = QDir::toNativeSeparators(home);
    QTest::addRow("none") << QStringList{} << "";
    QTest::addRow("one") << QStringList{home + "/ab.png"} << "Saved ab.png in " + h;
    QTest::addRow("two") << QStringList{home + "/ab.png", home + "/ac.svg"}
                         << "Saved ab.png and ac.svg in " + h;
    QTest::addRow("three") << QStringList{home + "/ab.png", home + "/bc.png", home + "/ac.png"}
                           << "Saved ab.png, bc.png and ac.png in " + h;
    QTest::addRow("two folders") << QStringList{home + "/ab.png", home + "/x/bc.png"}
                                 << "Saved " + QDir::toNativeSeparators(home + "/ab.png") +
                                        " and " + QDir::toNativeSeparators(home + "/x/bc.png");
  }

  void savedFilesMessage() {
    QFETCH(QStringList, written);
    QFETCH(QString, message);
    QCOMPARE(saved_files_message(written), message);
  }

  void chosenType_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("type");
    QTest::addRow("as selected") << "ab.svg"
                                 << "image/svg+xml"
                                 << "image/svg+xml";
    QTest::addRow("the name wins") << "ab.pdf"
                                   << "image/png"
                                   << "application/pdf";
    QTest::addRow("in capitals") << "AB.PNG"
                                 << "application/pdf"
                                 << "image/png";
    QTest::addRow("no known ending") << "ab.plot"
                                     << "image/svg+xml"
                                     << "image/svg+xml";
    QTest::addRow("only the name's ending") << "svg.d/ab"
                                            << "image/png"
                                            << "image/png";
  }

  void chosenType() {
    QFETCH(QString, file);
    QFETCH(QString, selected);
    QFETCH(QString, type);
    const QStringList offered{"image/png", "image/svg+xml", "application/pdf"};
    QCOMPARE(chosen_type(path(file), offered, selected), type);
  }

  // The windows may repaint while the dialogs are open: the record they
  // draw keeps the screen's geometry all along, not the pictures'.
  void recordKeepsTheScreenGeometry() {
    Module1 m = smallDiagram(800, 600);
    m.ipf = 4;
    const Screen screen(m);
    dialogs.saveAnswers = {path("ab.png"), QString(), path("ac.png")};
    WatchedDialogs watched(dialogs, m);

    const SaveOutcome out = saveplot(m, QSize(800, 600), watched, nullptr, [this] { ++refreshes; });

    QCOMPARE(out.geometry.canvaswidth, Integer(3200));
    QCOMPARE(watched.seen.size(), std::size_t(3));
    for (const Module1& seen : watched.seen) {
      QCOMPARE(Screen(seen), screen);
      QCOMPARE(seen.pf, 1.0);
    }
    QCOMPARE(Screen(m), screen);
    QCOMPARE(out.written.size(), 2);
  }

  void pictureSize_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("ipf");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("borders");
    QTest::addColumn<double>("pf");
    QTest::addColumn<float>("font");
    QTest::addRow("800x600 at 4") << QSize(800, 600) << 4 << QSize(3200, 2400) << QSize(320, 240)
                                  << 4.0 << 128.f;
    QTest::addRow("taller than wide")
        << QSize(300, 600) << 2 << QSize(600, 600) << QSize(60, 60) << 2.0 << 34.f;
    QTest::addRow("square, not halved")
        << QSize(300, 300) << 1 << QSize(300, 300) << QSize(30, 30) << 1.0 << 17.f;
    // "1/2" halves the picture, the pens and the font offset alike.
    QTest::addRow("1/2") << QSize(800, 600) << 0 << QSize(400, 300) << QSize(40, 30) << 0.5 << 16.f;
    QTest::addRow("1/2 of an odd size")
        << QSize(801, 601) << 0 << QSize(400, 300) << QSize(40, 30) << 0.5 << 16.f;
  }

  void pictureSize() {
    QFETCH(QSize, window);
    QFETCH(int, ipf);
    QFETCH(QSize, picture);
    QFETCH(QSize, borders);
    QFETCH(double, pf);
    QFETCH(float, font);
    Module1 m = smallDiagram(window.width(), window.height());
    m.ipf = ipf;
    dialogs.saveAnswers = {path("ab.png"), QString(), QString()};

    const SaveOutcome out = save(m, window);

    QCOMPARE(QImageReader(path("ab.png")).size(), picture);
    QCOMPARE(QSize(int(out.geometry.canvaswidth), int(out.geometry.canvasheight)), picture);
    QCOMPARE(QSize(int(out.geometry.xbord), int(out.geometry.ybord)), borders);
    QCOMPARE(out.geometry.pf, pf);
    QCOMPARE(out.geometry.fontSize, font);
    QCOMPARE(m.pf, 1.0);
  }

  void stamp_data() {
    QTest::addColumn<bool>("istamp");
    QTest::addRow("on") << true;
    QTest::addRow("off") << false;
  }

  // The stamp is the formatter's text of the moment the command was chosen,
  // the same on all three pictures, centred on the bottom edge; nothing is
  // drawn there when it is switched off.
  void stamp() {
    QFETCH(bool, istamp);
    Module1 m;  // an empty diagram draws nothing in the bottom margin
    startup(m, 200, 150);
    m.ipf = 2;
    m.istamp = istamp;
    dialogs.saveAnswers = {path("ab.png"), path("bc.png"), path("ac.png")};

    const QDateTime from = QDateTime::currentDateTime();
    const SaveOutcome out = save(m, QSize(200, 150));
    const QDateTime to = QDateTime::currentDateTime();
    QVERIFY(out.stamp == stamp_text(from) || out.stamp == stamp_text(to));

    const int rows = static_cast<int>(out.geometry.ybord / 2);
    const QImage first = bottomBand(QImage(path("ab.png")), rows);
    for (const char* name : {"bc.png", "ac.png"})
      QVERIFY2(bottomBand(QImage(path(QString::fromLatin1(name))), rows) == first, name);
    const QRect ink = inkIn(first);
    if (!istamp) {
      QVERIFY(ink.isNull());
      return;
    }
    QVERIFY(!ink.isNull());
    const double centre = (ink.left() + ink.right() + 1) / 2.0;
    QVERIFY2(std::abs(centre - 200) <= 2, qPrintable(QString::number(centre)));
    QVERIFY2(ink.bottom() >= rows - 2, qPrintable(QString::number(ink.bottom())));
  }

  void cannotWrite_data() {
    QTest::addColumn<QString>("setup");  // what stands in the way
    QTest::addColumn<QString>("target");
    QTest::addRow("folder is a file") << "file:notafolder"
                                      << "notafolder/ab.png";
    QTest::addRow("folder missing") << ""
                                    << "missing/ab.png";
    QTest::addRow("name is a folder") << "dir:ab.png"
                                      << "ab.png";
  }

  // The user is told, with the file's name; nothing half-written is left;
  // the other pictures are still saved.
  void cannotWrite() {
    QFETCH(QString, setup);
    QFETCH(QString, target);
    if (setup.startsWith("file:")) {
      QFile f(path(setup.mid(5)));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("x");
    } else if (setup.startsWith("dir:")) {
      QVERIFY(QDir(dirPath).mkdir(setup.mid(4)));
    }
    const QStringList before = entriesOf(dirPath);
    Module1 m = smallDiagram(120, 90);
    m.ipf = 1;
    const Screen screen(m);
    dialogs.saveAnswers = {path(target), path("bc.png"), QString()};

    const SaveOutcome out = save(m, QSize(120, 90));

    QCOMPARE(dialogs.reports.size(), 1);
    QVERIFY2(dialogs.reports[0].contains(QDir::toNativeSeparators(path(target))),
             qPrintable(dialogs.reports[0]));
    QCOMPARE(out.written, QStringList{path("bc.png")});
    QStringList after = before;
    after << "bc.png";
    after.sort();
    QCOMPARE(entriesOf(dirPath), after);
    if (setup.startsWith("dir:")) QVERIFY(entriesOf(path(target)).isEmpty());
    QCOMPARE(Screen(m), screen);
    QCOMPARE(m.pf, 1.0);
    QCOMPARE(refreshes, 1);
  }

  // Pictures too large to be made are reported by name, without a dialog.
  void pictureTooLarge() {
    Module1 m = smallDiagram(120, 90);
    m.ipf = 5;
    const Screen screen(m);
    save(m, QSize(1'000'000'000, 100));
    QVERIFY(dialogs.saveAsked.isEmpty());
    QCOMPARE(dialogs.reports.size(), 3);
    QVERIFY(dialogs.reports[0].contains("ab.png"));
    QVERIFY(dialogs.reports[1].contains("bc.png"));
    QVERIFY(dialogs.reports[2].contains("ac.png"));
    QCOMPARE(Screen(m), screen);
    QCOMPARE(m.pf, 1.0);
    QCOMPARE(refreshes, 1);
  }

  void exportFigure_data() {
    QTest::addColumn<QList<int>>("layout");  // the answer to slide or page; -1 cancels
    QTest::addColumn<QString>("file");       // the save dialog's answer; empty cancels
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("starts");  // the file's first bytes; empty: none written
    QTest::addColumn<QByteArray>("size");    // how it states its size
    QTest::addRow("slide as PNG") << QList<int>{0} << "f.png"
                                  << "image/png" << QByteArray("\x89PNG") << QByteArray();
    QTest::addRow("page as SVG") << QList<int>{1} << "f.svg"
                                 << "image/svg+xml" << QByteArray("<?xml")
                                 << QByteArray("width=\"210.000mm\" height=\"297.000mm\"");
    QTest::addRow("slide as PDF") << QList<int>{0} << "f.pdf"
                                  << "application/pdf" << QByteArray("%PDF-")
                                  << QByteArray("/MediaBox [0 0 960.000000 540");
    QTest::addRow("layout cancelled") << QList<int>{-1} << "f.png"
                                      << "image/png" << QByteArray() << QByteArray();
    QTest::addRow("file cancelled") << QList<int>{0} << ""
                                    << "image/png" << QByteArray() << QByteArray();
  }

  // The layout first, then the file; the figure is written whole, of the
  // type chosen, at its layout's size, or nothing is.
  void exportFigure() {
    QFETCH(QList<int>, layout);
    QFETCH(QString, file);
    QFETCH(QString, type);
    QFETCH(QByteArray, starts);
    QFETCH(QByteArray, size);
    const Module1 m = smallDiagram(800, 600);
    const Screen screen(m);
    dialogs.chooseAnswers = layout;
    if (layout.front() >= 0)
      dialogs.saveAnswers = {{file.isEmpty() ? QString() : path(file), type}};
    const FigureExport out =
        export_figure(m, FigureContent{"P 2/c (No. 13)", {1, 2, 3}}, dialogs, nullptr);
    QCOMPARE(out.layout.has_value(), layout.front() >= 0);
    QCOMPARE(dialogs.saveAsked.size(), layout.front() >= 0 ? 1 : 0);
    QVERIFY(dialogs.reports.isEmpty());
    QCOMPARE(Screen(m), screen);
    if (starts.isEmpty()) {
      QVERIFY(out.written.isEmpty());
      QVERIFY(QDir(dirPath).isEmpty());
      return;
    }
    QCOMPARE(out.written, path(file));
    const QByteArray bytes = contents(path(file));
    QVERIFY(bytes.startsWith(starts));
    if (!size.isEmpty()) QVERIFY2(bytes.contains(size), bytes.left(300).constData());
    if (starts == "\x89PNG") QCOMPARE(QImageReader(path(file)).size(), QSize(3840, 2160));
  }

  // The menu command exports what the window shows: the view enlarged, or
  // all three (one origin mark each), and the group only while its name is
  // shown.
  void exportFigureFromTheMenu() {
    test::App app;
    QVERIFY(app.open());
    Window1* window = app.window.get();
    QCOMPARE(window->item("FileExportFigure")->shortcut(), QKeySequence("Ctrl+Shift+E"));
    for (const char* e : {"g113", "m21", "g311"}) QVERIFY(apply_entry(app.record, e));
    window->refresh();
    const auto exported = [&](const QString& name) {
      app.dialogs.chooseAnswers = {0};
      app.dialogs.saveAnswers = {{path(name), "image/svg+xml"}};
      window->item("FileExportFigure")->trigger();
      return svgTexts(contents(path(name)));
    };
    const QStringList all = exported("all.svg");
    QVERIFY(all.contains(QStringLiteral("P n m a (No. 62)")));
    QCOMPARE(all.count(QStringLiteral("o")), 3);

    window->item("Windowname")->trigger();  // hidden for an exercise
    window->item("Windowca")->trigger();
    const QStringList one = exported("one.svg");
    QVERIFY(!one.join(' ').contains(QStringLiteral("No. 62")));
    QCOMPARE(one.count(QStringLiteral("o")), 1);
    QCOMPARE(app.dialogs.chooseAsked.size(), 2);
  }

  // The menu command saves the main window's views at its size.
  void fromTheMenu() {
    test::App app;
    QVERIFY(app.open());
    Window1* window = app.window.get();
    app.record.ipf = 1;
    const Screen screen(app.record);
    app.dialogs.saveAnswers = {QString(), path("bc.png"), QString()};
    test::PaintCounter canvas(window->canvas(1));
    window->item("FileSavePlot")->trigger();
    QCOMPARE(app.dialogs.saveAsked.size(), 3);
    QCOMPARE(QImageReader(path("bc.png")).size(), window->contentSize());
    // The status bar says where the file went.
    QCOMPARE(window->statusBar()->currentMessage(),
             QStringLiteral("Saved bc.png in %1").arg(QDir::toNativeSeparators(dirPath)));
    QCOMPARE(Screen(app.record), screen);
    QCOMPARE(app.record.pf, 1.0);
    QTRY_VERIFY(canvas.paints > 0);
  }
};

QTEST_MAIN(TestSavePlot)
#include "test_saveplot.moc"
