// The intro window: its texts in light and dark appearance, where it opens,
// the Return hint, OK, closing and Quit; and the pictures it relies on.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "about/about.hpp"
#include "about/about_text.hpp"
#include "about/pictures.hpp"
#include "about/window_intro.hpp"
#include "window_test.hpp"

using namespace tessarin;

namespace {

// Light text on dark backgrounds, which is_dark_palette must report as dark in the "dark" row
// below.
QPalette darkPalette() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
  p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
  p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
  return p;
}

// Only the window colours are set; init installs this before every test, so each test starts in
// the light appearance.
QPalette lightPalette() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
  p.setColor(QPalette::WindowText, Qt::black);
  return p;
}

}  // namespace

class TestAbout : public test::WindowTest {
  Q_OBJECT

 private:
  WindowIntro* introWindow() { return window->aboutWindows().introWindow(); }
  // Saved once before any test and restored after each one, so palette changes never leak into
  // later tests.
  QPalette original;

  // about() either opens the intro or, while it is open, reuses it; introInLightAndDark checks
  // that the same window comes back.
  WindowIntro* openIntro() {
    window->aboutWindows().about();
    return introWindow();
  }

 private slots:
  void initTestCase() { original = QApplication::palette(); }

  void init() {
    QApplication::setPalette(lightPalette());
    start();
    // The expected intro x of 100 + 400 - 175 = 325 relies on this position.
    window->move(100, 50);
  }

  void cleanup() {
    finish();  // takes the intro with it
    QApplication::setPalette(original);
  }

  void helpText_data() {
    QTest::addColumn<bool>("macOS");
    QTest::addColumn<QString>("undo");
    QTest::newRow("Linux and Windows") << false << QStringLiteral("Ctrl+Z");
    QTest::newRow("macOS") << true << QStringLiteral("\u2318Z");
  }

  void helpText() {
    QFETCH(bool, macOS);
    QFETCH(QString, undo);
    // The lines are joined by "\r", and the expected text is this prefix, then the platform's undo
    // shortcut, then a full stop.
    const QString expected = QStringLiteral(
        "You may display the symmetry elements, the equivalent positions, or both. Symmetry "
        "elements are represented using the International Tables symbols. Equivalent positions "
        "are shown by a circle (comma indicates inversion).\r\rFor all views, the origin is at "
        "the top left corner.\rFor monoclinic, b is the unique axis (\u03B2 \u2260 "
        "90\u00B0).\rSaving or printing produces ab, bc, and ac views.\r\rThere are multiple "
        "levels of File/Undo or ");
    QCOMPARE(QString::fromStdString(undo_shortcut(macOS)), undo);
    QCOMPARE(QString::fromStdString(help_text("\r", macOS)), expected + undo + '.');
  }

  // The text names the shortcut the Undo item really has here.
  void helpTextNamesTheMenuShortcut() {
    // Compared with the menu item's native text, so the check holds on whichever platform the test
    // runs.
    const QKeySequence shortcut = window->item(QStringLiteral("FileUndo"))->shortcut();
    QCOMPARE(QString::fromStdString(undo_shortcut(kMacOS)),
             shortcut.toString(QKeySequence::NativeText));
    QVERIFY(QString::fromStdString(help_text("\r"))
                .endsWith(shortcut.toString(QKeySequence::NativeText) + '.'));
  }

  void darkPalettes_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << lightPalette() << false;
    QTest::newRow("dark") << darkPalette() << true;
    QPalette white;
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    QTest::newRow("black on white") << white << false;
    QPalette contrast;
    contrast.setColor(QPalette::Window, Qt::black);
    contrast.setColor(QPalette::WindowText, Qt::yellow);
    QTest::newRow("yellow on black") << contrast << true;
  }

  void darkPalettes() {
    QFETCH(QPalette, palette);
    QFETCH(bool, dark);
    QCOMPARE(is_dark_palette(palette), dark);
  }

  // The expected values follow left + width / 2 - 175, with the half dropped and anything below 0
  // shown as 0. For example, 1 and 801 give 226.5, hence 226; 10 and 64 give -133, hence 0.
  void placement_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("expected");
    QTest::newRow("800 wide at 0") << 0 << 800 << 225;
    QTest::newRow("odd width drops the half") << 1 << 801 << 226;
    QTest::newRow("near the left edge") << -100 << 800 << 125;
    QTest::newRow("would be -0.5") << -226 << 801 << 0;
    QTest::newRow("narrow main window") << 10 << 64 << 0;
    QTest::newRow("far off the left") << -2000 << 800 << 0;
  }

  void placement() {
    QFETCH(int, left);
    QFETCH(int, width);
    QFETCH(int, expected);
    QCOMPARE(centred_edge(left, width, 350), expected);
  }

  // At start the intro shows while the main window stays hidden.
  void introInLightAndDark() {
    WindowIntro* intro = openIntro();
    QVERIFY(intro && intro->isVisible());
    QVERIFY(!window->isVisible());
    QCOMPARE(intro->windowTitle(), QStringLiteral("Tessarin Diagrams"));
    QCOMPARE(intro->size(), QSize(350, 370));
    QCOMPARE(intro->x(), 100 + 800 / 2 - 350 / 2);  // over the hidden main window at 100
    QCOMPARE(state().version, std::string("3.30 December 31, 2021"));
    QVERIFY(state().websource.rfind("https://", 0) == 0 ||
            state().websource.rfind("http://", 0) == 0);
    QVERIFY(state().websource.back() == '/');

    // Line breaks show as line breaks: the "\r" joints reach the label as "\n".
    QCOMPARE(intro->Label1->text(),
             QStringLiteral("Monoclinic and Orthorhombic \nTessarin Diagrams"));
    // label_text turns each "\r" joint into "\n", as the next check confirms.
    QCOMPARE(intro->Label2->text(), label_text(help_text("\r")));
    QVERIFY(!intro->Label2->text().contains(QLatin1Char('\r')));
    const QString light = intro->Label3->text();
    QVERIFY(light.contains(QStringLiteral("Tessarin")));
    QVERIFY(
        light.contains(QStringLiteral("\nVersion 3.30 December 31, 2021  (64 bit) HiDPI.\n\n")));
    // The light text ends with "\n\n." and the dark one with "\n\n dark mode.", which shows the
    // texts are redone for the appearance.
    QVERIFY(light.endsWith(QStringLiteral("\n\n.")));

    // About again while open: the same window, texts redone for the appearance now.
    QApplication::setPalette(darkPalette());
    QCOMPARE(openIntro(), intro);
    QVERIFY(intro->Label3->text().endsWith(QStringLiteral("\n\n dark mode.")));
    // Black on white in either appearance.
    for (QLabel* label : {intro->Label1, intro->Label2, intro->Label3, intro->Label7}) {
      // Both window text and window background are checked, so the labels stay black on white even
      // under the dark palette.
      QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
      QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
    }
  }

  void neverLeftOfTheScreen() {
    // The centred x would be -700 + 400 - 175 = -475, which is clamped to 0.
    window->move(-700, 40);
    QCOMPARE(openIntro()->x(), 0);
  }

  void returnHintFollowsActivation() {
    WindowIntro* intro = openIntro();
    // The hint label follows window activation, which arrives through the event loop, so each
    // change is polled with QTRY.
    QVERIFY(QTest::qWaitForWindowActive(intro));
    QTRY_VERIFY(intro->Label7->isVisible());
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTRY_VERIFY(!intro->Label7->isVisible());
    intro->activateWindow();
    QTRY_VERIFY(intro->Label7->isVisible());
  }

  void returnPressesOk() {
    QPointer<WindowIntro> intro = openIntro();
    // Return acts as OK: the main window appears at its 800 x 600 content size.
    QTest::keyClick(intro, Qt::Key_Return);
    QVERIFY(window->isVisible());
    QCOMPARE(window->contentSize(), QSize(800, 600));
    // The intro's deletion may finish in a later event-loop pass, so its QPointer is polled until
    // it is null.
    QTRY_VERIFY(intro.isNull());
    // The next About opens a fresh intro over the now visible main window.
    QPointer<WindowIntro> again = openIntro();
    QVERIFY(again && again->isVisible());
    // The new intro is centred on the visible main window's frame x and content width, by the same
    // function placement tests.
    QCOMPARE(again->x(), centred_edge(window->geometry().x(), window->contentSize().width(), 350));
  }

  void closingAtStartUpOpensTheMainWindow() {
    // With the menu bar inside the main window, a hidden main window would
    // leave nothing to come back to.
    QPointer<WindowIntro> intro = openIntro();
    intro->close();
    QTRY_VERIFY(intro.isNull());
    QVERIFY(window->isVisible());
  }

  void aboutMenuItemShowsTheIntro() {
    window->show();
    window->item(QStringLiteral("FileAbout"))->trigger();
    QVERIFY(introWindow() && introWindow()->isVisible());
  }

  void pictures() {
    // The key picture is 1490 x 1070 pixels, and the application picture must be square.
    QCOMPARE(keyPicture().size(), QSize(1490, 1070));
    QVERIFY(!applicationPicture().isNull());
    QCOMPARE(applicationPicture().width(), applicationPicture().height());
    // Kept, not reloaded.
    QCOMPARE(&applicationPicture(), &applicationPicture());
    QCOMPARE(keyPicture().cacheKey(), keyPicture().cacheKey());
    openIntro();
    // Opening the intro also leaves the application with a window icon.
    QVERIFY(!QApplication::windowIcon().isNull());
  }

  // Last: once the application has been told to quit, no later event loop
  // in this process would run.
  void quitEndsTheApplication() {
    WindowIntro* intro = openIntro();
    QEventLoop loop;
    // The click is posted with a zero timer so it runs inside loop.exec. Quitting ends that loop
    // with 0; otherwise the five-second timer exits with 99 and the comparison fails.
    QTimer::singleShot(0, intro->PushButton2, &QPushButton::click);
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(99); });
    QCOMPARE(loop.exec(), 0);
  }
};

// QTEST_MAIN creates the application and runs the private slots in declaration order, which keeps
// the quit test last.
QTEST_MAIN(TestAbout)
#include "test_about.moc"
