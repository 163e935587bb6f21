// The preferences palette: its controls, what each choice writes, the
// window-size pop-up, its placement, and which changes repaint.
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include "main_window.hpp"
#include "shell/canvas.hpp"
#include "shell/window_preferences.hpp"

using namespace tessarin;

class TestPreferences : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Window1> window;

  WindowPreferences* open() {
    window->item("Windowpref")->trigger();
    return WindowPreferences::current();
  }

  void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

 private slots:
  void init() {
    window = test::startMainWindow();
    QVERIFY(window);
  }

  void cleanup() {
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!WindowPreferences::current());
  }

  void openingWithDefaults() {
    WindowPreferences* p = open();
    QVERIFY(p);
    QVERIFY(p->isVisible());
    QCOMPARE(p->windowTitle(), QStringLiteral("Preferences"));
    QCOMPARE(p->size(), QSize(275, 290));
    QCOMPARE(p->minimumSize(), p->maximumSize());
    QVERIFY(p->RadioButton1[1]->isChecked());
    QVERIFY(p->RadioButton2[2]->isChecked());
    QCOMPARE(p->PopupMenu1->currentText(), QStringLiteral("800x600 (16:12)"));
    QVERIFY(p->RadioButton4[4]->isChecked());
    QVERIFY(p->CheckBoxTimestamp->isChecked());
    QVERIFY(p->CheckBoxStep->isChecked());
    QVERIFY(p->PushButton1->isDefault());
    // Choosing the command again brings up the same palette.
    QCOMPARE(open(), p);
    QCOMPARE(window->findChildren<WindowPreferences*>().size(), 1);
  }

  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");  // within a radio-button set, else 0
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("greyed");
    auto row = [](const char* name, int index, QRect rect, const char* caption, bool greyed) {
      QTest::addRow("%s %d", name, index)
          << QString(name) << index << rect << QString(caption) << greyed;
    };
    row("GroupBox1", 0, {9, 5, 257, 64}, "Line thickness", false);
    row("RadioButton1", 0, {15, 29, 32, 20}, "1", false);
    row("RadioButton1", 4, {220, 29, 32, 20}, "5", false);
    row("StaticText3", 0, {64, 49, 59, 20}, "default", true);
    row("GroupBox2", 0, {9, 74, 257, 64}, "Font size", false);
    row("RadioButton2", 0, {15, 98, 43, 20}, "-2", false);
    row("RadioButton2", 2, {112, 98, 50, 20}, "+0", false);
    row("RadioButton2", 3, {160, 98, 45, 20}, "+1", false);
    row("StaticText4", 0, {108, 118, 59, 20}, "default", true);
    row("Label2", 0, {20, 146, 88, 20}, "Window size", true);
    row("PopupMenu1", 0, {111, 145, 150, 20}, "", false);
    row("GroupBox4", 0, {9, 173, 257, 64}, "Saving size times window size", false);
    row("RadioButton4", 0, {15, 197, 43, 20}, "1/2", false);
    row("RadioButton4", 5, {220, 197, 43, 20}, "5", false);
    row("Label8", 0, {176, 217, 59, 20}, "default", true);
    row("CheckBoxTimestamp", 0, {9, 241, 163, 20}, "Time stamp printing", false);
    row("CheckBoxStep", 0, {10, 264, 163, 20}, "Show step index", false);
    row("StaticText8", 0, {168, 244, 36, 36}, "Live Edit", true);
    row("PushButton1", 0, {206, 252, 60, 20}, "Close", false);
  }

  // Every control at its place, in window coordinates, with its caption.
  void controls() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QRect, rect);
    QFETCH(QString, caption);
    QFETCH(bool, greyed);
    WindowPreferences* p = open();
    const QList<QWidget*> found = p->findChildren<QWidget*>(name);
    QVERIFY(index < found.size());
    QWidget* w = found[index];
    QCOMPARE(QRect(w->mapTo(p, QPoint(0, 0)), w->size()), rect);
    QCOMPARE(!w->isEnabled(), greyed);
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
      text = g->title();
      QVERIFY(g->font().bold());
    }
    QCOMPARE(text, caption);
    if (qobject_cast<QRadioButton*>(w)) QVERIFY(!w->font().bold());
  }

  void popupRows() {
    WindowPreferences* p = open();
    QCOMPARE(p->PopupMenu1->count(), 8);
    const char* captions[] = {"640x480 (16:12)",  "800x600 (16:12)",  "1024x768 (16:12)",
                              "1200x800 (16:10)", "1440x900 (16:10)", "1280x720 (16:9)",
                              "1920x1080 (16:9)", "1200x600 (16:8)"};
    for (int i = 0; i < 8; ++i) QCOMPARE(p->PopupMenu1->itemText(i), QString(captions[i]));
  }

  void windowSizeRow_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("row");
    QTest::addRow("640x480") << QSize(640, 480) << 0;
    QTest::addRow("640 wide, any height") << QSize(640, 1000) << 0;
    QTest::addRow("800x600") << QSize(800, 600) << 1;
    QTest::addRow("1024x768") << QSize(1024, 768) << 2;
    QTest::addRow("1200x800") << QSize(1200, 800) << 3;
    QTest::addRow("1200x750") << QSize(1200, 750) << 3;
    QTest::addRow("1200x600") << QSize(1200, 600) << 7;
    QTest::addRow("1440x900") << QSize(1440, 900) << 4;
    QTest::addRow("1280x720") << QSize(1280, 720) << 5;
    QTest::addRow("1920x1080") << QSize(1920, 1080) << 6;
    QTest::addRow("unlisted width") << QSize(1000, 700) << 2;
    QTest::addRow("unlisted, 600 high") << QSize(1000, 600) << 2;
  }

  void windowSizeRow() {
    QFETCH(QSize, size);
    QFETCH(int, row);
    QCOMPARE(window_size_row(size.width(), size.height()), row);
  }

  void openingSelectsWithoutSideEffects_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("shown");
    QTest::addRow("1200x600") << QSize(1200, 600) << "1200x600 (16:8)";
    QTest::addRow("1200x750") << QSize(1200, 750) << "1200x800 (16:10)";
    QTest::addRow("unlisted width") << QSize(1000, 700) << "1024x768 (16:12)";
  }

  // The pop-up shows the nearest row, but the main window keeps its size,
  // and nothing is repainted for the settings the controls are set from.
  void openingSelectsWithoutSideEffects() {
    QFETCH(QSize, size);
    QFETCH(QString, shown);
    window->setContentSize(size.width(), size.height());
    QTRY_COMPARE(window->contentSize(), size);
    Module1& m = state();
    m.linethickness = 5;
    m.ifont = -2;
    m.ipf = 0;
    m.istamp = false;
    m.istep = false;
    settle();
    test::PaintCounter canvas(window->canvas(1));
    WindowPreferences* p = open();
    settle();
    QCOMPARE(p->PopupMenu1->currentText(), shown);
    QVERIFY(p->RadioButton1[4]->isChecked());
    QVERIFY(p->RadioButton2[0]->isChecked());
    QVERIFY(p->RadioButton4[0]->isChecked());
    QVERIFY(!p->CheckBoxTimestamp->isChecked());
    QVERIFY(!p->CheckBoxStep->isChecked());
    QCOMPARE(window->contentSize(), size);
    QCOMPARE(canvas.paints, 0);
    QCOMPARE(m.linethickness, 5);
    QCOMPARE(m.ifont, -2);
    QCOMPARE(m.ipf, 0);
  }

  void encodings_data() {
    QTest::addColumn<QString>("set");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");
    for (int i = 0; i < 5; ++i)
      QTest::addRow("line thickness %d", i) << "RadioButton1" << i << i + 1;
    const int fonts[] = {-2, 0, 2, 4, 6};
    for (int i = 0; i < 5; ++i) QTest::addRow("font %d", i) << "RadioButton2" << i << fonts[i];
    for (int i = 0; i < 6; ++i) QTest::addRow("saving size %d", i) << "RadioButton4" << i << i;
  }

  // What a click writes, that it repaints, and that a reopened palette
  // selects the same button again.
  void encodings() {
    QFETCH(QString, set);
    QFETCH(int, index);
    QFETCH(int, value);
    Module1& m = state();
    auto field = [&]() -> Integer& {
      return set == "RadioButton1" ? m.linethickness : set == "RadioButton2" ? m.ifont : m.ipf;
    };
    auto button = [&](WindowPreferences* p) {
      return set == "RadioButton1"   ? p->RadioButton1[std::size_t(index)]
             : set == "RadioButton2" ? p->RadioButton2[std::size_t(index)]
                                     : p->RadioButton4[std::size_t(index)];
    };
    field() = 99;  // so that even the default choice shows as a change
    WindowPreferences* p = open();
    settle();
    test::PaintCounter canvas(window->canvas(1));
    QTest::mouseClick(button(p), Qt::LeftButton);
    QCOMPARE(field(), Integer(value));
    QTRY_VERIFY(canvas.paints > 0);

    p->PushButton1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!WindowPreferences::current());
    p = open();
    QVERIFY(button(p)->isChecked());
  }

  void checkBoxes_data() {
    QTest::addColumn<bool>("timestamp");  // else the step-index box
    QTest::addRow("time stamp") << true;
    QTest::addRow("step index") << false;
  }

  // The step index shows on screen, so it repaints; the time stamp does not.
  void checkBoxes() {
    QFETCH(bool, timestamp);
    WindowPreferences* p = open();
    settle();
    test::PaintCounter canvas(window->canvas(1));
    QCheckBox* box = timestamp ? p->CheckBoxTimestamp : p->CheckBoxStep;
    QTest::mouseClick(box, Qt::LeftButton);
    const bool value = timestamp ? state().istamp : state().istep;
    QVERIFY(!value);
    if (timestamp) {
      QTest::qWait(50);
      QCOMPARE(canvas.paints, 0);
    } else {
      QTRY_VERIFY(canvas.paints > 0);
    }
    // Closing and reopening shows the box as it was left.
    p->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!(timestamp ? open()->CheckBoxTimestamp : open()->CheckBoxStep)->isChecked());
  }

  // Choosing a row resizes the main window, whose views follow its mode.
  void choosingAWindowSize() {
    WindowPreferences* p = open();
    settle();
    test::PaintCounter canvas(window->canvas(1));
    for (int i = 0; i < 3; ++i) QTest::keyClick(p->PopupMenu1, Qt::Key_Down);  // row 1 -> 4
    QCOMPARE(p->PopupMenu1->currentText(), QStringLiteral("1440x900 (16:10)"));
    QTRY_COMPARE(window->contentSize(), QSize(1440, 900));
    const Module1& m = state();
    QCOMPARE(m.canvaswidth, 720);
    QCOMPARE(m.canvasheight, 450);
    QCOMPARE(m.xbord, 72);
    QCOMPARE(m.ybord, 45);
    QCOMPARE(window->canvas(3)->geometry(), QRect(720, 450, 720, 450));
    QTRY_VERIFY(canvas.paints > 0);
  }

  void placement_data() {
    QTest::addColumn<QRect>("main");
    QTest::addColumn<int>("screenRight");
    QTest::addColumn<QPoint>("at");
    QTest::addRow("beside") << QRect(100, 80, 800, 600) << 1920 << QPoint(915, 390);
    QTest::addRow("near the right edge") << QRect(1500, 50, 800, 600) << 1920 << QPoint(1645, 360);
    QTest::addRow("just fits") << QRect(0, 0, 1630, 290) << 1920 << QPoint(1645, 0);
  }

  void placement() {
    QFETCH(QRect, main);
    QFETCH(int, screenRight);
    QFETCH(QPoint, at);
    QCOMPARE(preferences_position(main, screenRight, QSize(275, 290)), at);
  }

  // Opened, the palette sits where the placement says, beside the main
  // window's content area.
  void placedBesideTheMainWindow() {
    WindowPreferences* p = open();
    const QRect content(window->centralWidget()->mapToGlobal(QPoint(0, 0)), window->contentSize());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(p->geometry().topLeft(),
             preferences_position(content, screen.x() + screen.width(), QSize(275, 290)));
  }
};

QTEST_MAIN(TestPreferences)
#include "test_preferences.moc"
