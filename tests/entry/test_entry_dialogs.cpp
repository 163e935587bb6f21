// The plane and glide dialogs of d-glides, in the running program: what they
// offer in which cell, and a d-glide entered from the keyboard alone.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "window_test.hpp"
#include "entry/entry_chain.hpp"
#include "entry/window_glide.hpp"
#include "entry/window_line.hpp"
#include "entry/window_location.hpp"
#include "entry/window_plane.hpp"
#include "model/construction.hpp"
#include "shell/window1.hpp"

using namespace tessarin;

class TestEntryDialogs : public test::WindowTest {
  Q_OBJECT

 private:
  // A key pressed in the open dialog, where its keyboard focus is.
  void press(Qt::Key key) {
    ElementDialog* d = window->chain().dialog();
    QVERIFY(d);
    QWidget* target = d->focusWidget() ? d->focusWidget() : d;
    QTest::keyClick(target, key);
    QCoreApplication::processEvents();
  }

  // The captions of the visible radio buttons, in the order they were added,
  // and the one selected.
  static QStringList shown(QWidget* d, QString* selected) {
    QStringList out;
    for (QRadioButton* b : d->findChildren<QRadioButton*>()) {
      if (!b->isVisibleTo(d)) continue;
      out << b->text();
      if (b->isChecked()) *selected = b->text();
    }
    return out;
  }

  static QRect rectOf(QWidget* d, const char* name) {
    QWidget* w = d->findChild<QWidget*>(QString::fromLatin1(name));
    return w ? QRect(w->mapTo(d, QPoint(0, 0)), w->size()) : QRect();
  }

 private slots:
  void init() { startShown(); }
  void cleanup() { finish(); }

  // F centring, then Symmetry > Glide (Cmd+G), axis c, 1/8 and d, each
  // dialog answered with arrow keys and Return.
  void dGlideFromTheKeyboard() {
    QVERIFY(apply_entry(state(), "L5"));
    QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QVERIFY(dialog<WindowLine>());
    press(Qt::Key_Right);  // a -> b
    press(Qt::Key_Right);  // b -> c
    QVERIFY(dialog<WindowLine>()->Radiobutton3->isChecked());
    press(Qt::Key_Return);

    auto* plane = dialog<WindowPlane>();
    QVERIFY(plane);
    QVERIFY(plane->RadioButton1->isChecked());
    press(Qt::Key_Down);  // 0 -> 1/8, the row below
    QVERIFY(plane->RadioButton4 && plane->RadioButton4->isChecked());
    QCOMPARE(plane->RadioButton4->text(), QStringLiteral("1/8"));
    press(Qt::Key_Return);
    QCOMPARE(entries(), (QStringList{"L5", "g33"}));

    auto* glide = dialog<WindowGlide>();
    QVERIFY(glide);
    QString selected;
    QCOMPARE(shown(glide, &selected), QStringList{"d"});
    QCOMPARE(selected, QStringLiteral("d"));
    press(Qt::Key_Return);

    QVERIFY(!window->chain().isOpen());
    QCOMPARE(entries(), (QStringList{"L5", "g334"}));
    const Module1& m = state();
    QCOMPARE(m.nsym, 4);
    QCOMPARE(m.fs[1][1][4], 1.0f);
    QCOMPARE(m.fs[2][2][4], 1.0f);
    QCOMPARE(m.fs[3][3][4], -1.0f);
    QCOMPARE(m.ts[1][4], 0.25f);
    QCOMPARE(m.ts[2][4], 0.25f);
    QCOMPARE(m.ts[3][4], 0.25f);
    QCOMPARE(m.ts[4][4], -1.0f);
    QCOMPARE(m.np, 8);
  }

  void whatTheDialogsOffer_data() {
    QTest::addColumn<QString>("setup");  // entries applied first, space-separated
    QTest::addColumn<bool>("monoclinic");
    QTest::addColumn<QString>("plane");           // the plane dialog's answer
    QTest::addColumn<QStringList>("positions");   // what the plane dialog shows
    QTest::addColumn<QStringList>("directions");  // what the glide dialog shows
    QTest::addColumn<QString>("selected");        // and selects
    QTest::addColumn<QString>("entry");           // after OK in the glide dialog
    const QStringList quarters{"0", "1/4", "1/2"};
    const QStringList all = quarters + QStringList{"1/8", "3/8", "5/8", "7/8"};
    QTest::addRow("primitive") << "" << false << "RadioButton3" << quarters
                               << QStringList{"a", "c", "n"} << "a"
                               << "g221";
    QTest::addRow("C-centred") << "L3" << false << "RadioButton1" << quarters
                               << QStringList{"a", "c", "n"} << "a"
                               << "g201";
    QTest::addRow("monoclinic C") << "L3" << true << "RadioButton2" << quarters
                                  << QStringList{"a", "c", "n"} << "a"
                                  << "g211";
    QTest::addRow("F, at 1/2") << "L5" << false << "RadioButton3" << all
                               << QStringList{"a", "c", "n", "d"} << "a"
                               << "g221";
    QTest::addRow("I: no d") << "L4" << false << "RadioButton1" << quarters
                             << QStringList{"a", "c", "n"} << "a"
                             << "g201";
    QTest::addRow("F, at 7/8") << "L5" << false << "RadioButton7" << all << QStringList{"d"} << "d"
                               << "g264";
    QTest::addRow("F, at 3/8") << "L5" << false << "RadioButton5" << all << QStringList{"d"} << "d"
                               << "g244";
  }

  void whatTheDialogsOffer() {
    QFETCH(QString, setup);
    QFETCH(bool, monoclinic);
    QFETCH(QString, plane);
    QFETCH(QStringList, positions);
    QFETCH(QStringList, directions);
    QFETCH(QString, selected);
    QFETCH(QString, entry);
    if (monoclinic) set_lattice_system(state(), true);
    for (const QString& e : setup.split(' ', Qt::SkipEmptyParts))
      QVERIFY(apply_entry(state(), e.toStdString()));
    const Integer before = state().nsym;
    window->item(QStringLiteral("SymmetryGlide"))->trigger();
    if (!monoclinic) {
      QVERIFY(dialog<WindowLine>());
      dialog<WindowLine>()->Radiobutton2->click();
      press(Qt::Key_Return);
    }
    auto* p = dialog<WindowPlane>();
    QVERIFY(p);
    QString preselected;
    QCOMPARE(shown(p, &preselected), positions);
    QCOMPARE(preselected, QStringLiteral("0"));
    // The first row and the group's top stay where they always are; only
    // the second row makes the window taller.
    const bool eighths = positions.size() > 3;
    QCOMPARE(p->size(), QSize(325, eighths ? 155 : 130));
    QCOMPARE(rectOf(p, "RadioButton3"), QRect(197, 64, 50, 20));
    QCOMPARE(rectOf(p, "GroupBox1").topLeft(), QPoint(50, 43));
    p->findChild<QRadioButton*>(plane)->click();
    press(Qt::Key_Return);

    auto* g = dialog<WindowGlide>();
    QVERIFY(g);
    QString chosen;
    QCOMPARE(shown(g, &chosen), directions);
    QCOMPARE(chosen, selected);
    QCOMPARE(g->size(), QSize(325, 130));
    QCOMPARE(rectOf(g, "PushButton1"), QRect(219, 96, 80, 20));
    if (directions.size() > 1) QCOMPARE(rectOf(g, "RadioButton3"), QRect(180, 60, 38, 20));
    press(Qt::Key_Return);
    QVERIFY(!window->chain().isOpen());
    QCOMPARE(entries().last(), entry);
    QCOMPARE(state().nsym, before + 1);
  }

  // "Use a clear general position" fills the fields with the clear position
  // nearest what is typed, or the position as it is; only OK applies it.
  void clearPositionInTheDialog() {
    for (const char* e : {"L5", "g134", "g234", "g334"}) QVERIFY(apply_entry(state(), e));
    window->item(QStringLiteral("Windowloc"))->trigger();
    WindowLocation* loc = window->locationWindow();
    QVERIFY(loc);
    QCOMPARE(loc->size(), QSize(325, 170));
    QCOMPARE(rectOf(loc, "PushButton3"), QRect(47, 137, 257, 22));
    QCOMPARE(loc->PushButton3->text(), QStringLiteral("Use a clear general position"));
    const auto fields = [&] {
      return QStringList{loc->textfield1->text(), loc->textfield2->text(), loc->textfield3->text()};
    };
    loc->PushButton3->click();
    QCOMPARE(fields(), (QStringList{"0.055", "0.055", "0.055"}));
    QCOMPARE(state().pos[1][1], 0.1f);

    loc->textfield1->setText("0.9");
    loc->textfield2->setText("0.9");
    loc->textfield3->setText("not yet");  // near the position as it is
    loc->PushButton3->click();
    QCOMPARE(fields(), (QStringList{"0.945", "0.945", "0.055"}));
    QCOMPARE(state().pos[1][1], 0.1f);
    loc->PushButton1->click();
    QCOMPARE(state().pos[1][1], 0.945f);
    QCOMPARE(state().pos[3][1], 0.055f);
    QVERIFY(app->prompts.messages.isEmpty());
  }
};

QTEST_MAIN(TestEntryDialogs)
#include "test_entry_dialogs.moc"
