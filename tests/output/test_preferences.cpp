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

#include "window_test.hpp"
#include "shell/canvas.hpp"
#include "shell/window_preferences.hpp"

using namespace tessarin;

class TestPreferences : public test::WindowTest {
  Q_OBJECT

 private:
  WindowPreferences* open() {
    window->item("Windowpref")->trigger();
    return window->preferencesWindow();
  }

  void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

 private slots:
  void init() { startShown(); }

  void cleanup() {
    QPointer<WindowPreferences> palette = window->preferencesWindow();
    finish();
    QVERIFY(!palette);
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

  // Every control is there with its caption; the greyed notes are greyed;
  // group titles are bold and their radio buttons are not.
  void controls() {
    WindowPreferences* p = open();
    const struct {
      const char* name;
      int index;  // within a radio-button set, else 0
      const char* caption;
      bool greyed;
    } rows[] = {
        {"GroupBox1", 0, "Line thickness", false},
        {"RadioButton1", 4, "5", false},
        {"StaticText3", 0, "default", true},
        {"GroupBox2", 0, "Font size", false},
        {"RadioButton2", 2, "+0", false},
        {"Label2", 0, "Window size", true},
        {"GroupBox4", 0, "Saving size times window size", false},
        {"RadioButton4", 0, "1/2", false},
        {"CheckBoxTimestamp", 0, "Time stamp printing", false},
        {"CheckBoxStep", 0, "Show step index", false},
        {"StaticText8", 0, "Live Edit", true},
        {"PushButton1", 0, "Close", false},
    };
    for (const auto& row : rows) {
      const QList<QWidget*> found = p->findChildren<QWidget*>(QString::fromLatin1(row.name));
      QVERIFY2(row.index < found.size(), row.name);
      QWidget* w = found[row.index];
      QCOMPARE(!w->isEnabled(), row.greyed);
      QString text;
      if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
      if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
      if (auto* g = qobject_cast<QGroupBox*>(w)) {
        text = g->title();
        QVERIFY(g->font().bold());
      }
      QCOMPARE(text, QString::fromUtf8(row.caption));
      if (qobject_cast<QRadioButton*>(w)) QVERIFY(!w->font().bold());
    }
    // The pop-up offers the window sizes the palette can set, in order.
    QCOMPARE(p->PopupMenu1->count(), static_cast<int>(kWindowSizes.size()));
    for (std::size_t i = 0; i < kWindowSizes.size(); ++i)
      QCOMPARE(p->PopupMenu1->itemText(static_cast<int>(i)),
               QString::fromLatin1(kWindowSizes[i].caption));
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
    QVERIFY(!window->preferencesWindow());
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
