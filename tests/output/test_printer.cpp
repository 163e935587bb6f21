// Printing: the page geometry, the page setup kept as text, and three pages
// printed to PDF through scripted dialogs (checked with poppler's tools).
#include <QAction>
#include <QDir>
#include <QPageSize>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app.hpp"
#include "model/construction.hpp"
#include "output/page_settings.hpp"
#include "output/print_geometry.hpp"
#include "output/printer.hpp"
#include "platform/stamp.hpp"

using namespace tessarin;

namespace {

// Runs a tool and returns its standard output as UTF-8. If the tool fails to finish within 30
// seconds or exits non-zero, it returns the text "<failed>" instead. Callers then find no page
// count and no letters, so their checks fail rather than hang.
QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<failed>");
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the "Pages:" line of pdfinfo's report. The multiline anchor lets "^" match at any line
// start. Returns -1 when the tool failed or the line is missing, so a comparison with 3 fails.
int pageCount(const QString& pdf) {
  const QString info = run("pdfinfo", {pdf});
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
          .match(info);
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// "-f n -l n" limits pdftotext to the one page n, and "-" sends the text to standard output.
QString pageText(const QString& pdf, int page) {
  const QString n = QString::number(page);
  return run("pdftotext", {"-f", n, "-l", n, pdf, "-"});
}

// Splits on runs of whitespace and drops empty pieces, so a check for "a" matches only a whole
// token, never the "a" inside "ab".
QStringList words(const QString& text) {
  return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

using test::Screen;

}  // namespace

class TestPrinter : public QObject {
  Q_OBJECT

 private:
  // Reset in init, so every test function and data row starts with no scripted answers and zero
  // counts.
  test::ScriptedOutputDialogs dialogs;
  // A fresh directory for each test, replacing the last one, so file checks and emptiness checks
  // see only that test's output.
  std::unique_ptr<QTemporaryDir> tmp;
  // Counts calls of the refresh callback handed to printer, so tests can check the screen is
  // repainted once or not at all.
  int refreshes = 0;

  // Prints with no parent widget and a refresh callback that only counts.
  PrintOutcome print(Module1& m, QSize window = QSize(800, 600)) {
    return printer(m, window, dialogs, nullptr, [this] { ++refreshes; });
  }
  QString path(const QString& name) const { return tmp->filePath(name); }

  // The page setup the user confirms, and the print dialog's "print to
  // file" at a given resolution.
  void confirm(const QPageLayout& layout) {
    // The scripted page setup applies the layout, and its answer is whether QPrinter accepted that
    // layout.
    dialogs.onPageSetup = [layout](QPrinter& p) { return p.setPageLayout(layout); };
  }
  void printToFile(const QString& file, int dpi) {
    // Resolution sets the page's pixel size, e.g. A4 at 300 dpi gives about 2480 x 3508.
    dialogs.onPrint = [file, dpi](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(file);
      p.setResolution(dpi);
      return true;
    };
  }

 private slots:
  void init() {
    dialogs = {};
    refreshes = 0;
    tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp->isValid());
  }

  // In these rows a portrait page's canvas is half its height (3508 gives 1754). A landscape or
  // square page keeps its full height. The borders are a tenth of the canvas with the fraction
  // dropped (1754 gives 175). pf is the canvas width over the 800-pixel window, rounded down:
  // 2480/800 gives 3, and 700/800 gives 0.
  void pageGeometry_data() {
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<int>("ifont");
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<QSize>("borders");
    QTest::addColumn<double>("pf");
    QTest::addColumn<float>("font");
    // Window 800 x 600 throughout.
    QTest::addRow("A4 portrait at 300 dpi")
        << QSizeF(2480, 3508) << 2 << QSize(2480, 1754) << QSize(248, 175) << 3.0 << 94.f;
    QTest::addRow("A4 landscape at 300 dpi")
        << QSizeF(3508, 2480) << 2 << QSize(3508, 2480) << QSize(350, 248) << 4.0 << 132.f;
    // Fractional page sizes are cut, not rounded: 2479.9 gives 2479, and 3507.9 halves to 1753.
    QTest::addRow("fractions dropped")
        << QSizeF(2479.9, 3507.9) << 2 << QSize(2479, 1753) << QSize(247, 175) << 3.0 << 94.f;
    QTest::addRow("square, not halved")
        << QSizeF(1000, 1000) << 2 << QSize(1000, 1000) << QSize(100, 100) << 1.0 << 52.f;
    QTest::addRow("smaller than the window")
        << QSizeF(700, 500) << 6 << QSize(700, 500) << QSize(70, 50) << 0.0 << 25.f;
    // Compared with the first row, ifont -2 instead of 2 lowers the font from 94 to 82, that is 3
    // per unit at pf 3.
    QTest::addRow("smaller offset")
        << QSizeF(2480, 3508) << -2 << QSize(2480, 1754) << QSize(248, 175) << 3.0 << 82.f;
  }

  void pageGeometry() {
    QFETCH(QSizeF, page);
    QFETCH(int, ifont);
    QFETCH(QSize, canvas);
    QFETCH(QSize, borders);
    QFETCH(double, pf);
    QFETCH(float, font);
    const ViewGeometry g = print_geometry(page.width(), page.height(), 800, 600, ifont);
    QCOMPARE(QSize(int(g.canvaswidth), int(g.canvasheight)), canvas);
    QCOMPARE(QSize(int(g.xbord), int(g.ybord)), borders);
    QCOMPARE(g.pf, pf);
    QCOMPARE(g.fontSize, font);
  }

  // The custom size's name holds ";" and "=", the separators of the text form, so the name must
  // come back intact through the text.
  void pageSettingsText_data() {
    QTest::addColumn<QPageLayout>("layout");
    QTest::addRow("A4 portrait, mm")
        << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 12.5, 10, 20),
                       QPageLayout::Millimeter);
    QTest::addRow("Letter landscape, inches")
        << QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                       QMarginsF(0.5, 0.75, 0.5, 0.25), QPageLayout::Inch);
    QTest::addRow("B5, points, no margins") << QPageLayout(
        QPageSize(QPageSize::B5), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
    QTest::addRow("custom size") << QPageLayout(
        QPageSize(QSizeF(100, 150), QPageSize::Millimeter, QStringLiteral("Card; 10=x"),
                  QPageSize::ExactMatch),
        QPageLayout::Landscape, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    QPageLayout full(QPageSize(QPageSize::A3), QPageLayout::Portrait, QMarginsF(7, 7, 7, 7),
                     QPageLayout::Millimeter);
    // The mode is set afterwards because the QPageLayout constructor takes no mode.
    full.setMode(QPageLayout::FullPageMode);
    QTest::addRow("full page") << full;
  }

  // The page setup survives the trip through its text.
  void pageSettingsText() {
    QFETCH(QPageLayout, layout);
    const QString text = page_layout_text(layout);
    // The stored text must be a single line.
    QVERIFY(!text.contains(QLatin1Char('\n')));
    const std::optional<QPageLayout> back = page_layout_from_text(text);
    QVERIFY2(back, qPrintable(text));
    // Equivalence covers size, orientation and margins but not units, mode or the size's name, so
    // those three are compared one by one below.
    QVERIFY2(back->isEquivalentTo(layout), qPrintable(text + " -> " + page_layout_text(*back)));
    QCOMPARE(back->units(), layout.units());
    QCOMPARE(back->mode(), layout.mode());
    QCOMPARE(back->pageSize().name(), layout.pageSize().name());
  }

  // Each text must give no layout. The cases are empty text, missing fields, an unknown size name,
  // an unknown orientation, three margins instead of four, and a custom size with a zero
  // dimension.
  void pageSettingsRejectsOtherText() {
    for (const char* text :
         {"", "garbage", "size=A4",
          "size=Nope;orientation=portrait;units=mm;margins=0 0 0 0;mode=standard",
          "size=A4;orientation=up;units=mm;margins=0 0 0 0;mode=standard",
          "size=A4;orientation=portrait;units=mm;margins=0 0 0;mode=standard",
          "size=custom 0 10 mm x;orientation=portrait;units=mm;margins=0 0 0 0;mode=standard"})
      QVERIFY2(!page_layout_from_text(QString::fromLatin1(text)), text);
  }

  // The canvas follows the printer's own page at 300 dpi. For A4 portrait that is 2479 wide, a
  // pixel under pageGeometry's row. The 2 x 1.5 inch page is 600 x 450, wider than tall, so it is
  // not halved, and pf is 0.
  void printToPdf_data() {
    QTest::addColumn<QPageLayout>("layout");
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<double>("pf");
    QTest::addRow("A4 portrait at 300 dpi")
        << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter)
        << QSize(2479, 1754) << 3.0;
    QTest::addRow("A4 landscape at 300 dpi")
        << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(),
                       QPageLayout::Millimeter)
        << QSize(3508, 2479) << 4.0;
    // 2 x 1.5 inches: a drawing area smaller than the window.
    QTest::addRow("smaller than the window")
        << QPageLayout(QPageSize(QSizeF(2, 1.5), QPageSize::Inch, QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF(), QPageLayout::Inch)
        << QSize(600, 450) << 0.0;
  }

  // Three pages, ab, bc and ca in that order, each drawn in the page's own
  // geometry; the screen's comes back with pf 1 and a repaint.
  void printToPdf() {
    QFETCH(QPageLayout, layout);
    QFETCH(QSize, canvas);
    QFETCH(double, pf);
    Module1 m;  // an empty diagram: each page's only letters are its axes
    startup(m, 800, 600);
    // With the stamp off, each page's words are only its two axis letters.
    m.istamp = false;
    // A snapshot of the screen state, compared after printing to show that printing leaves it as
    // it was.
    const Screen screen(m);
    confirm(layout);
    printToFile(path("out.pdf"), 300);

    const PrintOutcome out = print(m);

    QVERIFY(out.printed);
    QVERIFY(dialogs.reports.isEmpty());
    QCOMPARE(QSize(int(out.geometry.canvaswidth), int(out.geometry.canvasheight)), canvas);
    QCOMPARE(out.geometry.pf, pf);
    QCOMPARE(pageCount(path("out.pdf")), 3);
    // Page n shows its two axis letters, and the letter of the third axis is absent from it.
    const QStringList axes[] = {{"b", "a"}, {"c", "b"}, {"a", "c"}};
    const char* absent[] = {"c", "a", "b"};
    for (int page = 1; page <= 3; ++page) {
      const QStringList w = words(pageText(path("out.pdf"), page));
      for (const QString& letter : axes[page - 1])
        QVERIFY2(w.contains(letter), qPrintable(QString("page %1: %2").arg(page).arg(w.join(' '))));
      QVERIFY2(!w.contains(QLatin1String(absent[page - 1])), qPrintable(w.join(' ')));
    }
    QCOMPARE(Screen(m), screen);
    // The screen's pf comes back as 1 once the pages are drawn, and the refresh below happens
    // exactly once.
    QCOMPARE(m.pf, 1.0);
    QCOMPARE(refreshes, 1);
  }

  // Every page carries ":" + the date and time + " ", the same on all three.
  // (On a portrait page it sits mid-sheet, where pdftotext finds it; text
  // whose baseline is the page's very edge it leaves out.)
  void printedStamp() {
    Module1 m;
    startup(m, 800, 600);
    confirm(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(),
                        QPageLayout::Millimeter));
    printToFile(path("out.pdf"), 150);
    // Times taken on both sides of the call, so the stamp matches one of them even if the clock
    // moves on to the next stamp text while printing.
    const QDateTime from = QDateTime::currentDateTime();
    const PrintOutcome out = print(m);
    const QDateTime to = QDateTime::currentDateTime();
    QVERIFY(out.stamp == ":" + stamp_text(from) + " " || out.stamp == ":" + stamp_text(to) + " ");
    for (int page = 1; page <= 3; ++page)
      QVERIFY2(pageText(path("out.pdf"), page).contains(out.stamp.trimmed()),
               qPrintable(pageText(path("out.pdf"), page)));
  }

  // The windows may repaint while the dialogs are open and the pages are
  // drawn: the record they draw keeps the screen's geometry all along; only
  // the confirmed page setup is stored in it.
  void recordKeepsTheScreenGeometry() {
    Module1 m;
    startup(m, 800, 600);
    const Screen screen(m);
    std::vector<Module1> seen;
    const QPageLayout landscape(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(),
                                QPageLayout::Millimeter);
    dialogs.onPageSetup = [&](QPrinter& p) {
      // Copies the record at the moment each dialog opens, which is what a repaint then would draw
      // from.
      seen.push_back(m);
      return p.setPageLayout(landscape);
    };
    const QString file = path("out.pdf");
    dialogs.onPrint = [&](QPrinter& p) {
      seen.push_back(m);
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(file);
      p.setResolution(300);
      return true;
    };

    const PrintOutcome out = print(m);

    QVERIFY(out.printed);
    // A4 landscape at 300 dpi: the page's canvas width of 3508 lives only in the outcome, never in
    // the record.
    QCOMPARE(out.geometry.canvaswidth, Integer(3508));
    QCOMPARE(seen.size(), std::size_t(2));
    for (const Module1& s : seen) {
      QCOMPARE(Screen(s), screen);
      QCOMPARE(s.pf, 1.0);
    }
    QCOMPARE(Screen(m), screen);
    QCOMPARE(m.pf, 1.0);
    // Only the confirmed layout's text is written into the record.
    QCOMPARE(m.psettings, page_layout_text(landscape).toStdString());
  }

  // The second print's page setup opens with what the first confirmed.
  void pageSetupKeptForTheRun() {
    Module1 m;
    startup(m, 800, 600);
    const QPageLayout chosen(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                             QMarginsF(15, 20, 15, 20), QPageLayout::Millimeter);
    confirm(chosen);
    // At 72 dpi, because only the kept page setup matters here, not the picture.
    printToFile(path("first.pdf"), 72);
    QVERIFY(print(m).printed);
    QVERIFY(!m.psettings.empty());
    const std::string kept = m.psettings;

    QPageLayout offered;
    // Captures the layout the second page setup opens with, then cancels.
    dialogs.onPageSetup = [&offered](QPrinter& p) {
      offered = p.pageLayout();
      return false;
    };
    QVERIFY(!print(m).printed);
    QVERIFY2(offered.isEquivalentTo(chosen), qPrintable(page_layout_text(offered)));
    // A cancelled page setup leaves the kept text unchanged.
    QCOMPARE(m.psettings, kept);
  }

  void cancelling_data() {
    QTest::addColumn<bool>("confirmPageSetup");
    QTest::addRow("page setup cancelled") << false;
    QTest::addRow("print dialog cancelled") << true;
  }

  // Nothing is printed and the screen is untouched; a confirmed page setup
  // is kept even when the print dialog is cancelled.
  void cancelling() {
    QFETCH(bool, confirmPageSetup);
    Module1 m;
    startup(m, 800, 600);
    const Screen screen(m);
    // onPrint is never set, and the expected counts show that a print dialog without a script is
    // counted once and cancelled.
    if (confirmPageSetup)
      confirm(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(),
                          QPageLayout::Millimeter));
    const PrintOutcome out = print(m);
    QVERIFY(!out.printed);
    QCOMPARE(dialogs.pageSetups, 1);
    QCOMPARE(dialogs.prints, confirmPageSetup ? 1 : 0);
    // The page setup text is stored exactly when the page setup was confirmed.
    QCOMPARE(m.psettings.empty(), !confirmPageSetup);
    QCOMPARE(Screen(m), screen);
    QCOMPARE(m.pf, 1.0);
    QCOMPARE(refreshes, 0);
    // Nothing at all is written to the directory.
    QVERIFY(QDir(tmp->path()).isEmpty());
  }

  // A file that cannot be created is named in a message.
  void cannotPrintToFile() {
    Module1 m;
    startup(m, 800, 600);
    const Screen screen(m);
    confirm(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                        QPageLayout::Millimeter));
    // The subfolder "missing" does not exist, so the PDF cannot be created.
    const QString target = path("missing/out.pdf");
    printToFile(target, 72);
    const PrintOutcome out = print(m);
    QVERIFY(!out.printed);
    QCOMPARE(dialogs.reports.size(), 1);
    // The report names the path in native separators.
    QVERIFY2(dialogs.reports[0].contains(QDir::toNativeSeparators(target)),
             qPrintable(dialogs.reports[0]));
    QCOMPARE(Screen(m), screen);
  }

  void figurePage_data() {
    QTest::addColumn<int>("answer");  // to "three pages or one?"; -1 cancels
    QTest::addColumn<int>("pages");   // printed; 0 none
    QTest::addRow("three pages") << 0 << 3;
    QTest::addRow("the figure") << 1 << 1;
    QTest::addRow("cancelled") << -1 << 0;
  }

  // With the figure offered, the question comes first; its one page has the
  // title, the views' letters and the key, and the three pages stay as they
  // were.
  void figurePage() {
    QFETCH(int, answer);
    QFETCH(int, pages);
    Module1 m;
    startup(m, 800, 600);
    m.istamp = false;
    for (const char* e : {"g113", "m21", "g311"}) QVERIFY(apply_entry(m, e));
    const Screen screen(m);
    confirm(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                        QPageLayout::Millimeter));
    printToFile(path("out.pdf"), 150);
    // One answer for the single question, asked before any page setup.
    dialogs.chooseAnswers = {answer};
    const FigureContent figure{"P n m a (No. 62)", {1, 2, 3}};

    // Called directly to pass the figure. The empty callback means refreshes is not counted here.
    const PrintOutcome out = printer(
        m, QSize(800, 600), dialogs, nullptr, [] {}, nullptr, &figure);

    QCOMPARE(dialogs.chooseAsked.size(), 1);
    QCOMPARE(out.printed, pages > 0);
    QCOMPARE(out.figure, answer == 1);
    // A cancelled question ends the command before the page setup opens.
    QCOMPARE(dialogs.pageSetups, pages > 0 ? 1 : 0);
    QCOMPARE(Screen(m), screen);
    if (pages == 0) return;
    QCOMPARE(pageCount(path("out.pdf")), pages);
    const QString first = pageText(path("out.pdf"), 1);
    QCOMPARE(first.contains(QStringLiteral("P n m a (No. 62)")), answer == 1);
    QCOMPARE(first.contains(QStringLiteral("Key to the symbols")), answer == 1);
    // The figure's page has all three views; the first of three the ab.
    for (const char* letter : {"a", "b", "c"})
      QCOMPARE(words(first).contains(QLatin1String(letter)), answer == 1 || *letter != 'c');
  }

  // The menu command reaches the page setup with the main window's state.
  void fromTheMenu() {
    test::App app;
    QVERIFY(app.open());
    confirm(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                        QPageLayout::Millimeter));
    // The App has its own dialogs, so the fixture's scripted answers are copied into them.
    app.dialogs.onPageSetup = dialogs.onPageSetup;
    app.dialogs.onPrint = dialogs.onPrint;
    app.window->item("FilePrint")->trigger();
    QCOMPARE(app.dialogs.pageSetups, 1);
    QCOMPARE(app.dialogs.prints, 1);
    QVERIFY(!app.record.psettings.empty());
  }
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestPrinter)
#include "test_printer.moc"
