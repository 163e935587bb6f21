// The application driven as a user drives it: menu items by name and by
// shortcut, dialogs answered with radio buttons and Return.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "entry/entry_chain.hpp"
#include "entry/window_center.hpp"
#include "entry/window_glide.hpp"
#include "entry/window_line.hpp"
#include "entry/window_location.hpp"
#include "entry/window_plane.hpp"
#include "entry/window_point.hpp"
#include "group/quiz.hpp"
#include "shell/canvas.hpp"
#include "shell/menu.hpp"
#include "shell/position_notice.hpp"
#include "shell/window1.hpp"
#include "shell/window_debug.hpp"
#include "shell/window_group.hpp"
#include "window_test.hpp"

using namespace tessarin;

class TestWindow1 : public test::WindowTest {
  Q_OBJECT

 private:
  void trigger(const char* name) {
    QAction* a = window->item(QString::fromLatin1(name));
    QVERIFY2(a, name);
    a->trigger();
  }

  // Selects the radio button called `radio` in the open dialog and presses
  // Return, as a user answering from the keyboard.
  void answer(const char* radio) {
    ElementDialog* d = window->chain().dialog();
    QVERIFY2(d, radio);
    if (radio) {
      auto* button = d->findChild<QRadioButton*>(QString::fromLatin1(radio));
      QVERIFY2(button, radio);
      QVERIFY(button->isVisibleTo(d));
      button->click();
    }
    QTest::keyClick(d, Qt::Key_Return);
    QCoreApplication::processEvents();
  }

  QRect geometryOf(int canvas) { return window->canvas(canvas)->geometry(); }

 private slots:
  void init() {
    start();
    // Start-up ends with the intro; its OK shows the main window.
    WindowIntro* intro = app->openWithIntro();
    QVERIFY(intro);
    QVERIFY(!window->isVisible());
    QTest::keyClick(intro, Qt::Key_Return);
    QVERIFY(QTest::qWaitForWindowExposed(window));
  }

  void cleanup() { finish(); }

  void startupState() {
    QCOMPARE(window->contentSize(), QSize(800, 600));
    QCOMPARE(window->centralWidget()->geometry(), QRect(0, window->menuBar()->height(), 800, 600));
    QCOMPARE(window->windowTitle(), QStringLiteral("P 1 (No. 1) \u2014 Tessarin"));
    QVERIFY(!window->isWindowModified());
    QStringList checked;
    for (const MenuItemRow& row : menuItemTable()) {
      QAction* a = findItem(*window->menuBar(), QString::fromLatin1(row.name));
      if (a && a->isChecked()) checked << a->objectName();
    }
    checked.sort();
    QCOMPARE(checked, (QStringList{"SymmetryOrthorhombic", "Windowcolour", "Windowname",
                                   "Windowsym", "window3"}));
    const Module1& m = state();
    QCOMPARE(m.canvaswidth, 400);
    QCOMPARE(m.canvasheight, 300);
    QCOMPARE(m.xbord, 40);
    QCOMPARE(m.ybord, 30);
    QCOMPARE(geometryOf(1), QRect(0, 0, 400, 300));
    QCOMPARE(geometryOf(2), QRect(400, 0, 400, 300));
    QCOMPARE(geometryOf(3), QRect(400, 300, 400, 300));
    QCOMPARE(geometryOf(4), QRect(0, 300, 400, 300));
  }

  void menuTableMatchesTheBar() {
    // Every item is there with its caption and shortcut; separators are not
    // looked up; names are found whatever their case.
    for (const MenuItemRow& row : menuItemTable()) {
      if (qstrcmp(row.caption, "-") == 0) continue;
      QAction* a = window->item(QString::fromLatin1(row.name).toUpper());
      QVERIFY2(a, row.name);
      QCOMPARE(a->text(), QString::fromUtf8(row.caption));
      if (row.standardKey != QKeySequence::UnknownKey) {
        QCOMPARE(a->shortcuts(), QKeySequence::keyBindings(row.standardKey));
        continue;
      }
      // Keys the platform gives a standard command (Redo's Ctrl+Y where
      // Windows' conventions hold) are that command's alone.
      QKeySequence expected =
          row.shortcut ? QKeySequence(portableShortcut(row.shortcut)) : QKeySequence();
      if (QKeySequence::keyBindings(QKeySequence::Redo).contains(expected)) expected = {};
      QCOMPARE(a->shortcut(), expected);
    }
    QCOMPARE(window->item("FileUndo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(window->item("FileRedo")
                ->shortcuts()
                .contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    const bool ctrlYIsRedo =
        QKeySequence::keyBindings(QKeySequence::Redo).contains(QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(window->item("Windowpref")->shortcut(),
             ctrlYIsRedo ? QKeySequence() : QKeySequence(Qt::CTRL | Qt::Key_Y));
    QVERIFY(window->item("FileAbout")->shortcut().isEmpty());
    QVERIFY(window->item("Windowloc")->shortcut().isEmpty());
    const QList<QMenu*> menus = window->menuBar()->findChildren<QMenu*>();
    QStringList titles;
    for (QAction* a : window->menuBar()->actions()) titles << a->text();
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Symmetry", "&Display"}));
  }

  void typicalGlideRequest() {
    trigger("SymmetryGlide");
    auto* line = dialog<WindowLine>();
    QVERIFY(line);
    QCOMPARE(line->windowTitle(), QStringLiteral("Select Axis"));
    QCOMPARE(line->size(), QSize(350, 130));
    QCOMPARE(line->Label1->text(), QStringLiteral("Which axis is normal to the glide plane?"));
    QCOMPARE(line->GroupBox1->title(), QStringLiteral("Glide"));
    QVERIFY(line->Radiobutton1->isChecked());
    QCOMPARE(entries(), QStringList{"g"});
    answer("Radiobutton2");
    QPointer<WindowPlane> plane = dialog<WindowPlane>();
    QVERIFY(plane);
    QCOMPARE(plane->Label1->text(),
             QStringLiteral("What is the fractional coordinate along axis b"));
    QCOMPARE(entries(), QStringList{"g2"});
    answer("RadioButton2");  // 1/4
    auto* glide = dialog<WindowGlide>();
    QVERIFY(glide);
    QCOMPARE(glide->RadioButton1->text(), QStringLiteral("a"));
    QCOMPARE(glide->RadioButton2->text(), QStringLiteral("c"));
    QCOMPARE(glide->RadioButton3->text(), QStringLiteral("n"));
    QCOMPARE(entries(), QStringList{"g21"});
    answer("RadioButton2");  // c
    QVERIFY(!window->chain().isOpen());
    QCOMPARE(entries(), QStringList{"g212"});
    const Module1& m = state();
    QCOMPARE(m.nsym, 2);
    QCOMPARE(m.fs[2][2][2], -1.0f);
    QCOMPARE(m.ts[2][2], 0.5f);
    QCOMPARE(m.ts[3][2], 0.5f);
    QCOMPARE(m.ts[4][2], -1.0f);
    QCOMPARE(m.np, 2);
    QCOMPARE(m.pos[2][2], 0.4f);
  }

  void chainsAndTheirDialogs_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("monoclinic");
    QTest::addColumn<QStringList>("answers");  // radio button per dialog, in order
    QTest::addColumn<QString>("entry");
    QTest::addRow("mirror") << "SymmetryMirror" << false
                            << QStringList{"Radiobutton3", "RadioButton3"} << "m32";
    QTest::addRow("rotation c") << "SymmetryRotation" << false
                                << QStringList{"Radiobutton3", "RadioButton3+RadioButton5"}
                                << "r3210";
    QTest::addRow("screw defaults") << "SymmetryScrew" << false << QStringList{"", ""} << "s1000";
    QTest::addRow("inversion") << "SymmetryInversion" << false
                               << QStringList{"RadioButton2+RadioButton5+RadioButton8"} << "i0111";
    QTest::addRow("monoclinic mirror")
        << "SymmetryMirror" << true << QStringList{"RadioButton3"} << "m22";
    QTest::addRow("monoclinic screw")
        << "SymmetryScrew" << true << QStringList{"RadioButton2"} << "s2100";
    QTest::addRow("monoclinic glide")
        << "SymmetryGlide" << true << QStringList{"RadioButton2", "RadioButton2"} << "g212";
    QTest::addRow("F centring") << "SymmetryLatticecentering" << false
                                << QStringList{"RadioButton6"} << "L5";
  }

  void chainsAndTheirDialogs() {
    QFETCH(QString, command);
    QFETCH(bool, monoclinic);
    QFETCH(QStringList, answers);
    QFETCH(QString, entry);
    if (monoclinic) trigger("SymmetryMonoclinic");  // empty diagram: no question
    QCOMPARE(state().aa > 0, monoclinic);
    trigger(command.toLatin1().constData());
    for (const QString& a : answers) {
      ElementDialog* d = window->chain().dialog();
      QVERIFY(d);
      for (const QString& radio : a.split('+', Qt::SkipEmptyParts)) {
        auto* button = d->findChild<QRadioButton*>(radio);
        QVERIFY2(button && button->isVisibleTo(d), qPrintable(radio));
        button->click();
      }
      QTest::keyClick(d, Qt::Key_Return);
      QCoreApplication::processEvents();
    }
    QVERIFY(!window->chain().isOpen());
    QCOMPARE(entries(), QStringList{entry});
    QCOMPARE(state().nsym, entry == "L5" ? 3 : 2);
  }

  void pointDialogHidesTheAxisCoordinate() {
    trigger("SymmetryRotation");
    answer("Radiobutton3");
    auto* point = dialog<WindowPoint>();
    QVERIFY(point);
    QCOMPARE(point->Label1->text(),
             QStringLiteral("What are the fractional coordinates in ab plane"));
    QCOMPARE(point->Label2->text(), QStringLiteral("for the intersection of the axis?"));
    QVERIFY(point->GroupBox1->isVisibleTo(point));
    QVERIFY(point->GroupBox2->isVisibleTo(point));
    QVERIFY(!point->GroupBox3->isVisibleTo(point));
    window->chain().abandon();

    trigger("SymmetryInversion");
    point = dialog<WindowPoint>();
    QVERIFY(point);
    QCOMPARE(point->Label1->text(),
             QStringLiteral("What are the fractional coordinates of the point?"));
    QCOMPARE(point->Label2->text(), QString());
    QVERIFY(point->GroupBox3->isVisibleTo(point));
  }

  void centringIsReplaced() {
    trigger("SymmetryLatticecentering");
    auto* center = dialog<WindowCenter>();
    QVERIFY(center);
    QCOMPARE(center->GroupBox1->title(), QStringLiteral("Centering"));
    QVERIFY(center->RadioButton[1]->isChecked());  // P in force
    answer("RadioButton4");                        // C
    QCOMPARE(state().prev, std::string("C"));
    QVERIFY(apply_entry(state(), "m10"));
    trigger("SymmetryLatticecentering");
    center = dialog<WindowCenter>();
    QVERIFY(center->RadioButton[4]->isChecked());  // C preselected
    answer("RadioButton5");                        // I
    QCOMPARE(entries(), (QStringList{"m10", "L4"}));
    QCOMPARE(state().nsym, 3);
    QCOMPARE(state().prev, std::string("I"));

    // Monoclinic: only P and C are offered.
    app->prompts.answers << 2;  // unsaved elements, so it asks: Erase
    trigger("SymmetryMonoclinic");
    QCOMPARE(state().aa, 0.05f);
    trigger("SymmetryLatticecentering");
    center = dialog<WindowCenter>();
    for (int i : {1, 4}) QVERIFY(center->RadioButton[i]->isVisibleTo(center));
    for (int i : {2, 3, 5, 6}) QVERIFY(!center->RadioButton[i]->isVisibleTo(center));
    window->chain().abandon();
  }

  void abandoningAChainLeavesNoTrace() {
    QVERIFY(apply_entry(state(), "m10"));
    trigger("SymmetryMirror");
    answer("Radiobutton1");
    QPointer<WindowPlane> plane = dialog<WindowPlane>();
    QVERIFY(plane);
    QCOMPARE(entries(), (QStringList{"m10", "m1"}));
    plane->close();  // the close box
    QCoreApplication::processEvents();
    QVERIFY(!window->chain().isOpen());
    QCOMPARE(entries(), QStringList{"m10"});
    QCOMPARE(state().nsym, 2);

    // Another element command while a chain is open abandons it first.
    trigger("SymmetryGlide");
    QPointer<ElementDialog> first = window->chain().dialog();
    trigger("SymmetryRotation");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull() || !first->isVisible());
    QCOMPARE(entries(), (QStringList{"m10", "r"}));
    QVERIFY(dialog<WindowLine>());
    QCOMPARE(dialog<WindowLine>()->Label1->text(),
             QStringLiteral("What axis is parallel to the rotation axis?"));

    // Undo while a chain is open: the chain goes, then the last step.
    trigger("FileUndo");
    QVERIFY(!window->chain().isOpen());
    QCOMPARE(entries(), QStringList{});
    QCOMPARE(state().nsym, 1);
    QCOMPARE(app->prompts.beeps, 1);
  }

  void repaintDuringAChainKeepsItsRoute() {
    trigger("SymmetryGlide");
    window->repaint();  // replays the unfinished "g"
    QCoreApplication::processEvents();
    answer("Radiobutton1");
    QVERIFY(dialog<WindowPlane>());
    window->repaint();
    answer("RadioButton1");
    QVERIFY(dialog<WindowGlide>());
    answer("RadioButton3");
    QCOMPARE(entries(), QStringList{"g103"});
  }

  void undo() {
    trigger("FileUndo");  // nothing to undo: no beep
    QCOMPARE(app->prompts.beeps, 0);
    QVERIFY(apply_entry(state(), "m10"));
    QVERIFY(apply_entry(state(), "L5"));
    window->refresh();  // as every change the program makes ends
    QCOMPARE(state().nsym, 4);
    trigger("FileUndo");
    QCOMPARE(app->prompts.beeps, 1);
    QCOMPARE(state().nsym, 2);
    QCOMPARE(state().prev, std::string("P"));
    QCOMPARE(state().cent, 0);
    QCOMPARE(state().np, 2);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(app->prompts.beeps, 2);
    QCOMPARE(state().nc, 0);
    QCOMPARE(state().np, 1);
  }

  // Desktop conventions: Alt opens the menus, dialogs are marked with an
  // ellipsis, exclusive choices are radio items, Undo is off when there is
  // nothing to undo, and the window does not shrink below legibility.
  void desktopConventions() {
    for (const MenuRow& menu : menuTable())
      QVERIFY2(QString::fromUtf8(menu.caption).startsWith(QLatin1Char('&')), menu.caption);
    for (const char* name :
         {"FilePrint", "FileSavePlot", "SymmetryGlide", "Windowloc", "Windowpref"})
      QVERIFY2(window->item(name)->text().endsWith(QChar(0x2026)), name);
    for (const char* name : {"Windowab", "window3", "SymmetryMonoclinic"}) {
      QVERIFY2(window->item(name)->actionGroup(), name);
      QVERIFY(window->item(name)->actionGroup()->isExclusive());
    }
    QVERIFY(!window->item("FileUndo")->isEnabled());
    trigger("SymmetryMirror");  // an entry is begun: Undo can take it back
    QVERIFY(window->item("FileUndo")->isEnabled());
    answer("Radiobutton1");
    answer("RadioButton1");
    QCOMPARE(entries(), QStringList{"m10"});
    QVERIFY(window->item("FileUndo")->isEnabled());
    trigger("FileUndo");
    QVERIFY(!window->item("FileUndo")->isEnabled());
    window->setContentSize(100, 80);
    QTRY_COMPARE(window->contentSize(), QSize(320, 240));
  }

  // The title names the group after every step, Undo and New; the "Space
  // group" window follows; the name can be hidden for exercises.
  void groupInTheTitleAndWindow() {
    const auto title = [&] { return window->windowTitle(); };
    trigger("SymmetryMonoclinic");
    trigger("SymmetryScrew");  // monoclinic: along b, at once the point dialog
    answer("RadioButton8");    // x = 0, z = 1/4: s2001
    QCOMPARE(title(), QStringLiteral("Untitled[*] \u2014 P 1 21 1 (No. 4) \u2014 Tessarin"));
    trigger("SymmetryGlide");
    answer("RadioButton2");  // y = 1/4
    answer("RadioButton2");  // c
    trigger("SymmetryInversion");
    answer(nullptr);
    QCOMPARE(entries(), (QStringList{"s2001", "g212", "i0000"}));
    QCOMPARE(title(), QStringLiteral("Untitled[*] \u2014 P 1 21/c 1 (No. 14) \u2014 Tessarin"));

    trigger("Windowgroup");
    QPointer<WindowGroup> group = window->groupWindow();
    QVERIFY(group);
    QCOMPARE(group->windowTitle(), QStringLiteral("Space group"));
    QVERIFY(group->TextArea1->toPlainText().startsWith(QStringLiteral("P 1 21/c 1 (No. 14)")));
    QVERIFY(group->TextArea1->toPlainText().contains(QStringLiteral("-x, y+1/2, -z+1/2")));

    trigger("FileUndo");  // the centre follows from the other two: the same group
    QCOMPARE(title(), QStringLiteral("Untitled[*] \u2014 P 1 21/c 1 (No. 14) \u2014 Tessarin"));
    trigger("FileUndo");
    QCOMPARE(title(), QStringLiteral("Untitled[*] \u2014 P 1 21 1 (No. 4) \u2014 Tessarin"));
    QVERIFY(group->TextArea1->toPlainText().startsWith(QStringLiteral("P 1 21 1 (No. 4)")));

    trigger("Windowname");  // hidden for an exercise
    QCOMPARE(title(), QStringLiteral("Untitled[*] \u2014 Tessarin"));
    QVERIFY(!group->TextArea1->toPlainText().contains(QStringLiteral("No. 4")));
    trigger("Windowname");

    app->prompts.answers << 2;  // Erase the unsaved steps
    trigger("FileNew");
    QCOMPARE(title(), QStringLiteral("P 1 (No. 1) \u2014 Tessarin"));

    // Today's symbol, with e, in the title; the window adds the former one.
    trigger("SymmetryOrthorhombic");
    for (const char* e : {"L3", "s3100", "r1000", "i0000"}) QVERIFY(apply_entry(state(), e));
    window->refresh();
    QCOMPARE(title(), QStringLiteral("Untitled[*] \u2014 C m c e (No. 64) \u2014 Tessarin"));
    QVERIFY(group->TextArea1->toPlainText().startsWith(
        QStringLiteral("C m c e (No. 64, formerly C m c a)")));
  }

  // A step that makes a translation no centring declares is named in a
  // notice that does not block anything; a correcting step takes it away.
  void undeclaredTranslationWarning() {
    QVERIFY(!window->groupWarning());
    // The three planes of P n m a, then its 2₁ along c typed at x = 0, where
    // the group has it at x = ¼.
    for (const char* e : {"g113", "m21", "g311"}) QVERIFY(apply_entry(state(), e));
    window->refresh();
    QVERIFY(!window->groupWarning());
    trigger("SymmetryScrew");
    answer("Radiobutton3");
    answer(nullptr);
    QCOMPARE(entries(), (QStringList{"g113", "m21", "g311", "s3000"}));
    QWidget* notice = window->groupWarning();
    QVERIFY(notice);
    const QString text = notice->findChild<QLabel*>()->text();
    QVERIFY2(text.contains(QStringLiteral("Step 4 (s3000)")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("(\u00bd, 0, 0)")), qPrintable(text));
    QCOMPARE(notice->geometry().top(), 0);
    QCOMPARE(notice->width(), window->contentSize().width());
    // The views make room for the notice: none lies under it, and the two
    // rows still share the rest of the content area.
    const int below = notice->geometry().bottom() + 1;
    QCOMPARE(geometryOf(1).top(), below);
    QCOMPARE(geometryOf(2).top(), below);
    QCOMPARE(geometryOf(3).bottom() + 1, below + 2 * ((600 - below) / 2));
    QCOMPARE(state().canvasheight, (600 - below) / 2);
    trigger("FileUndo");
    QVERIFY(!window->groupWarning());
    QCOMPARE(geometryOf(1), QRect(0, 0, 400, 300));
    QCOMPARE(state().canvasheight, 300);
  }

  void nameTheGroup_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("correct");
    QTest::addRow("short") << "P21/c" << true;
    QTest::addRow("underscore") << "P2_1/c" << true;
    QTest::addRow("full") << "P 1 21/c 1" << true;
    QTest::addRow("subscript") << QStringLiteral("P 2\u2081/c") << true;
    QTest::addRow("number") << "14" << true;
    QTest::addRow("wrong") << "P2/m" << false;
  }

  void nameTheGroup() {
    QFETCH(QString, typed);
    trigger("SymmetryMonoclinic");
    for (const char* e : {"s2001", "g212", "i0000"}) QVERIFY(apply_entry(state(), e));
    window->refresh();
    app->prompts.textAnswers << typed;
    trigger("SymmetryName");
    QCOMPARE(app->prompts.textQuestions.size(), 1);
    QCOMPARE(app->prompts.messages.size(), 1);
    const QuizAnswer expected = check_group_name(window->group(), typed.toStdString());
    QCOMPARE(app->prompts.messages.first(), QString::fromStdString(expected.message));
    QFETCH(bool, correct);
    QCOMPARE(expected.verdict == QuizVerdict::Correct, correct);
  }

  // A construction saved from the window opens again as it was; a bad file
  // is refused with its line named and changes nothing; opening over a
  // construction asks as New does.
  void constructionFiles() {
    QTemporaryDir dir;
    trigger("SymmetryMonoclinic");
    for (const char* e : {"s2001", "g212"}) QVERIFY(apply_entry(state(), e));
    QVERIFY(set_general_position(state(), 0.3, 0.25, 0.6));
    trigger("Windowequ");
    const Module1 built = state();
    app->prompts.fileAnswers << dir.filePath("p21c");  // the extension is added
    trigger("FileSaveConstruction");
    QVERIFY(QFile::exists(dir.filePath("p21c.tessarin")));

    app->prompts.answers << 1;
    trigger("FileNew");
    trigger("SymmetryOrthorhombic");
    app->prompts.fileAnswers << dir.filePath("p21c.tessarin");
    trigger("FileOpenConstruction");  // nothing to lose: no question
    QVERIFY(app->prompts.questions.size() == 1);
    QCOMPARE(entries(), (QStringList{"s2001", "g212"}));
    QCOMPARE(state().np, built.np);
    QCOMPARE(state().pos[1][1], 0.3f);
    QVERIFY(window->item("SymmetryMonoclinic")->isChecked());
    QVERIFY(window->item("Windowequ")->isChecked());
    QCOMPARE(window->windowTitle(),
             QStringLiteral("p21c.tessarin[*] \u2014 P 1 21/c 1 (No. 14) \u2014 Tessarin"));
    QVERIFY(!window->isWindowModified());

    QFile bad(dir.filePath("bad.tessarin"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("tessarin construction 1\nsystem orthorhombic\nentry m10\nentry q7\n");
    bad.close();
    app->prompts.fileAnswers << bad.fileName();
    trigger("FileOpenConstruction");
    QCOMPARE(app->prompts.messages.size(), 1);
    QVERIFY2(app->prompts.messages.first().contains(QStringLiteral("line 4")),
             qPrintable(app->prompts.messages.first()));
    QCOMPARE(entries(), (QStringList{"s2001", "g212"}));

    app->prompts.answers << 3;  // Cancel: the construction stays
    app->prompts.fileAnswers << dir.filePath("p21c.tessarin");
    trigger("FileOpenConstruction");
    QCOMPARE(app->prompts.questions.last(), QStringLiteral("Start a new diagram?"));
    QCOMPARE(entries(), (QStringList{"s2001", "g212"}));
  }

  // Edit > Copy puts what the window shows on the clipboard, as a picture and
  // as SVG: the three views side by side, or the enlarged one.
  void copyTheViews() {
    QVERIFY(apply_entry(state(), "m10"));
    trigger("EditCopy");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasImage());
    QVERIFY(data->hasFormat(QStringLiteral("image/svg+xml")));
    // Twice the canvases' size, for a sharp picture where it is pasted.
    QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), QSize(2400, 600));
    QSvgRenderer svg(data->data(QStringLiteral("image/svg+xml")));
    QVERIFY(svg.isValid());
    QVERIFY(data->data(QStringLiteral("image/svg+xml")).contains("<text"));  // text stays text
    trigger("Windowbc");
    trigger("EditCopy");
    QCOMPARE(qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData()).size(),
             QSize(1600, 1200));
  }

  // The complete diagram: off by default; on, the views draw the group's
  // elements, which follow every change; the colour switch is its own.
  void completeDiagramMode() {
    QVERIFY(!window->complete());
    QVERIFY(!window->item("Windowcolour")->isEnabled());  // nothing to colour yet
    for (const char* e : {"m10", "m20", "m30"}) QVERIFY(apply_entry(state(), e));
    trigger("Windowcomplete");
    QVERIFY(window->item("Windowcolour")->isEnabled());
    QVERIFY(window->item("Windowcomplete")->isChecked());
    const CompleteDiagram* complete = window->complete();
    QVERIFY(complete && complete->elements.exact);
    QVERIFY(complete->colourDerived);
    const std::size_t primitive = complete->elements.planes.size();
    trigger("SymmetryLatticecentering");
    answer("RadioButton5");  // I
    QVERIFY(window->complete()->elements.planes.size() > primitive);
    trigger("Windowcolour");
    QVERIFY(!window->complete()->colourDerived);
    QVERIFY(!window->item("Windowcolour")->isChecked());
    trigger("Windowcomplete");
    QVERIFY(!window->complete());
  }

  void newAsksFirst() {
    QVERIFY(apply_entry(state(), "m10"));
    QVERIFY(set_general_position(state(), 0.3, 0.25, 0.6));
    app->prompts.answers << 3;  // Cancel
    trigger("FileNew");
    QCOMPARE(app->prompts.questions, QStringList{"Start a new diagram?"});
    // The step is in no file: Save… is offered first.
    QCOMPARE(app->prompts.lastButtons, (QStringList{"Save\u2026", "Erase", "Cancel"}));
    QCOMPARE(entries(), QStringList{"m10"});
    app->prompts.answers << 2;  // Erase
    trigger("FileNew");
    QCOMPARE(state().nc, 0);
    QCOMPARE(state().nsym, 1);
    QCOMPARE(state().np, 1);
    QCOMPARE(state().pos[1][1], 0.3f);
  }

  void latticeSystemCommands() {
    // Empty diagram: switches at once, no question.
    trigger("SymmetryMonoclinic");
    QVERIFY(app->prompts.questions.isEmpty());
    QVERIFY(window->item("SymmetryMonoclinic")->isChecked());
    QVERIFY(!window->item("SymmetryOrthorhombic")->isChecked());
    trigger("SymmetryOrthorhombic");
    QCOMPARE(state().aa, 0.0f);
    QVERIFY(apply_entry(state(), "m10"));

    // Already orthorhombic with elements: nothing but a repaint.
    trigger("SymmetryOrthorhombic");
    QVERIFY(app->prompts.questions.isEmpty());
    QVERIFY(window->item("SymmetryOrthorhombic")->isChecked());

    app->prompts.answers << 3;  // Cancel keeps the mirror and the marks
    trigger("SymmetryMonoclinic");
    QCOMPARE(app->prompts.questions, QStringList{"Changing lattice types requires starting over."});
    QCOMPARE(entries(), QStringList{"m10"});
    QVERIFY(!window->item("SymmetryMonoclinic")->isChecked());
    QVERIFY(window->item("SymmetryOrthorhombic")->isChecked());

    app->prompts.answers << 2;  // Erase
    trigger("SymmetryMonoclinic");
    QCOMPARE(state().aa, 0.05f);
    QCOMPARE(state().nc, 0);
    QVERIFY(window->item("SymmetryMonoclinic")->isChecked());
    QVERIFY(!window->item("SymmetryOrthorhombic")->isChecked());
  }

  void viewModes_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QList<QRect>>("rects");  // of the visible canvases, in canvas order
    QTest::addColumn<QList<int>>("borders");
    const QList<QRect> quadrants800 = {
        {0, 0, 400, 300}, {400, 0, 400, 300}, {400, 300, 400, 300}, {0, 300, 400, 300}};
    QTest::addRow("800x600 all") << QSize(800, 600) << "window3" << quadrants800
                                 << QList<int>{40, 30};
    QTest::addRow("801x601 all") << QSize(801, 601) << "window3" << quadrants800
                                 << QList<int>{40, 30};
    QTest::addRow("1920x1080 all") << QSize(1920, 1080) << "window3"
                                   << QList<QRect>{{0, 0, 960, 540},
                                                   {960, 0, 960, 540},
                                                   {960, 540, 960, 540},
                                                   {0, 540, 960, 540}}
                                   << QList<int>{96, 54};
    QTest::addRow("320x240 all, the smallest") << QSize(320, 240) << "window3"
                                               << QList<QRect>{{0, 0, 160, 120},
                                                               {160, 0, 160, 120},
                                                               {160, 120, 160, 120},
                                                               {0, 120, 160, 120}}
                                               << QList<int>{16, 12};
    QTest::addRow("ab") << QSize(800, 600) << "Windowab" << QList<QRect>{{0, 0, 800, 600}}
                        << QList<int>{80, 60};
    QTest::addRow("bc 1440x900") << QSize(1440, 900) << "Windowbc"
                                 << QList<QRect>{{0, 0, 1440, 900}} << QList<int>{144, 90};
    QTest::addRow("ca") << QSize(1024, 768) << "Windowca" << QList<QRect>{{0, 0, 1024, 768}}
                        << QList<int>{102, 76};
  }

  void viewModes() {
    QFETCH(QSize, size);
    QFETCH(QString, mode);
    QFETCH(QList<QRect>, rects);
    QFETCH(QList<int>, borders);
    // Switch mode first, then resize, then back: every path must agree.
    trigger(mode.toLatin1().constData());
    window->setContentSize(size.width(), size.height());
    QTRY_COMPARE(window->contentSize(), size);
    trigger(mode.toLatin1().constData());
    QList<QRect> visible;
    for (int i = 1; i <= 4; ++i)
      if (window->canvas(i)->isVisible()) visible << window->canvas(i)->geometry();
    QCOMPARE(visible, rects);
    QCOMPARE(state().xbord, borders[0]);
    QCOMPARE(state().ybord, borders[1]);
    QCOMPARE(state().canvaswidth, rects.first().width());
    QCOMPARE(state().canvasheight, rects.first().height());
    int marks = 0;
    for (const char* name : {"Windowab", "Windowbc", "Windowca", "window3"})
      marks += window->item(name)->isChecked() ? 1 : 0;
    QCOMPARE(marks, 1);
    QVERIFY(window->item(mode)->isChecked());
  }

  void resizingKeepsTheMode() {
    trigger("Windowbc");
    window->setContentSize(1000, 500);
    QTRY_COMPARE(window->contentSize(), QSize(1000, 500));
    QCOMPARE(geometryOf(2), QRect(0, 0, 1000, 500));
    for (int i = 1; i <= 4; ++i) QCOMPARE(window->canvas(i)->size(), QSize(1000, 500));
    QVERIFY(!window->canvas(1)->isVisible());
    QCOMPARE(state().xbord, 100);
    trigger("window3");  // back to quadrants for the current size
    QCOMPARE(geometryOf(3), QRect(500, 250, 500, 250));
    QCOMPARE(geometryOf(4), QRect(0, 250, 500, 250));
  }

  void shortcutOfTheCurrentViewMode() {
    QApplication::setActiveWindow(window);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QTest::keyClick(window, Qt::Key_4, Qt::ControlModifier);
    QVERIFY(window->item("window3")->isChecked());
    QCOMPARE(geometryOf(2), QRect(400, 0, 400, 300));
    QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);
    QVERIFY(window->item("Windowab")->isChecked());
    QVERIFY(!window->item("window3")->isChecked());
    QCOMPARE(geometryOf(1), QRect(0, 0, 800, 600));
    QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
    QVERIFY(dialog<WindowLine>());
    window->chain().abandon();
  }

  void displaySwitches() {
    trigger("Windowequ");
    QCOMPARE(state().eqpos, 1);
    QVERIFY(window->item("Windowequ")->isChecked());
    trigger("Windowequ");
    QCOMPARE(state().eqpos, 0);
    QVERIFY(!window->item("Windowequ")->isChecked());
    trigger("Windowsym");
    QCOMPARE(state().sym, 0);
    QVERIFY(!window->item("Windowsym")->isChecked());
  }

  void generalPosition() {
    QVERIFY(apply_entry(state(), "m10"));
    trigger("Windowloc");
    QPointer<WindowLocation> loc = window->locationWindow();
    QVERIFY(loc);
    QCOMPARE(loc->windowTitle(), QStringLiteral("Select Point"));
    QCOMPARE(loc->size(), QSize(325, 170));
    QCOMPARE(loc->textfield1->text(), QStringLiteral("0.1"));
    trigger("Windowloc");  // the same window comes forward
    QCOMPARE(window->locationWindow(), loc.data());

    // Each field opens selected: typing replaces the old value.
    QVERIFY(loc->textfield1->hasSelectedText());
    QCOMPARE(loc->textfield1->selectedText(), QStringLiteral("0.1"));
    loc->textfield1->setFocus();
    QTest::keyClicks(loc->textfield1, "0.3");
    QCOMPARE(loc->textfield1->text(), QStringLiteral("0.3"));
    loc->textfield3->setText(" 0.6 ");  // blanks around a number are fine

    // A field that is not a number is refused by name; nothing changes.
    const std::pair<const char*, const char*> refused[] = {
        {"abc", "y"}, {"nan", "y"}, {"0,3", "y"}, {"", "y"}, {"0.10.3", "y"}};
    for (const auto& [text, field] : refused) {
      loc->textfield2->setText(QString::fromLatin1(text));
      app->prompts.messages.clear();
      QTest::keyClick(loc.data(), Qt::Key_Return);
      QCOMPARE(app->prompts.messages,
               QStringList{QStringLiteral("%1 must be a number such as 0.1").arg(field)});
      QVERIFY(loc);
      QCOMPARE(state().pos[1][1], 0.1f);
    }
    app->prompts.messages.clear();
    loc->textfield2->setText("0");
    QTest::keyClick(loc.data(), Qt::Key_Return);
    QTRY_VERIFY(loc.isNull());
    QCOMPARE(state().pos[1][1], 0.3f);
    QCOMPARE(state().pos[2][1], 0.0f);
    QCOMPARE(state().np, 2);
    QCOMPARE(state().pos[1][2], 0.7f);
    QCOMPARE(entries(), QStringList{"m10"});

    trigger("Windowloc");
    loc = window->locationWindow();
    QCOMPARE(loc->textfield1->text(), QStringLiteral("0.3"));
    QCOMPARE(loc->textfield2->text(), QStringLiteral("0"));
    loc->textfield2->setText("1e39");  // beyond single precision: refused
    loc->PushButton1->click();
    QCOMPARE(app->prompts.messages.size(), 1);
    QVERIFY(loc);
    QCOMPARE(state().pos[2][1], 0.0f);
    loc->PushButton2->click();  // Default
    QCOMPARE(loc->textfield2->text(), QStringLiteral(".1"));
    loc->close();  // closing applies nothing
    QTRY_VERIFY(loc.isNull());
    QCOMPARE(state().pos[1][1], 0.3f);
  }

  void aFullDiagramRefusesBeforeAnyDialog() {
    for (int i = 0; i < 19; ++i) QVERIFY(apply_entry(state(), "m10"));
    trigger("SymmetryRotation");
    QVERIFY(!window->chain().isOpen());
    QCOMPARE(app->prompts.messages.size(), 1);
    QCOMPARE(app->prompts.messages.first(), QString::fromLatin1(kTooManyOperations));
    QCOMPARE(state().nc, 19);
  }

  void fCentringOverflowsOnlyAtOk() {
    for (int i = 0; i < 18; ++i) QVERIFY(apply_entry(state(), "m10"));
    trigger("SymmetryLatticecentering");
    QVERIFY(dialog<WindowCenter>());
    answer("RadioButton6");  // F needs two slots, one is left
    QVERIFY(!window->chain().isOpen());
    QCOMPARE(app->prompts.messages.size(), 1);
    QCOMPARE(state().nc, 18);
    QCOMPARE(state().nsym, 19);
  }

  void symmetryOperationsWindow() {
    QVERIFY(apply_entry(state(), "m10"));
    QVERIFY(apply_entry(state(), "s2102"));
    QVERIFY(!window->debugWindow());
    state().showcommands = 1;
    window->refresh();
    QTRY_VERIFY(window->debugWindow() && window->debugWindow()->isVisible());
    QTRY_COMPARE(window->debugWindow()->list()->count(), 2);
    QCOMPARE(window->debugWindow()->windowTitle(), QStringLiteral("Symmetry Operations"));
    QCOMPARE(window->debugWindow()->list()->item(1)->text(), QStringLiteral("s2102"));
  }

  // While the positions show, circles that overlap one another or touch an
  // element are named in a notice that takes the top of the content area;
  // its button moves the general position to a clear one as the dialog
  // would, and nothing moves before.
  void positionNotice_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("shown");
    QTest::addRow("P 21/c") << QStringList{"s2001", "g212", "i0000"} << false;
    QTest::addRow("F d d d") << QStringList{"L5", "g134", "g234", "g334"} << true;
  }

  void positionNotice() {
    QFETCH(QStringList, steps);
    QFETCH(bool, shown);
    for (const QString& e : steps) QVERIFY(apply_entry(state(), e.toStdString()));
    window->refresh();
    PositionNotice* notice = window->positionNotice();
    QVERIFY(notice->isHidden());  // no circles drawn, none in the way
    trigger("Windowequ");
    QCOMPARE(notice->isVisible(), shown);
    if (!shown) {
      QCOMPARE(geometryOf(1), QRect(0, 0, 400, 300));
      return;
    }
    const QString text = notice->text()->text();
    QVERIFY2(text.startsWith(QStringLiteral("The circles of the general position overlap one "
                                            "another and touch symmetry elements in all three "
                                            "views.")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("0.055, 0.055, 0.055")), qPrintable(text));
    // The views make room for it.
    QCOMPARE(notice->geometry().top(), 0);
    QCOMPARE(notice->width(), 800);
    const int below = notice->geometry().bottom() + 1;
    QCOMPARE(geometryOf(1).top(), below);
    QCOMPARE(geometryOf(2).top(), below);
    QCOMPARE(state().canvasheight, (600 - below) / 2);

    // Dismissed, it gives the room back until the display or the
    // construction changes.
    notice->findChild<QToolButton*>()->click();
    QVERIFY(notice->isHidden());
    QCOMPARE(geometryOf(1), QRect(0, 0, 400, 300));
    trigger("Windowequ");
    trigger("Windowequ");
    QVERIFY(notice->isVisible());

    const std::uint64_t revision = state().revision;
    QCOMPARE(state().pos[1][1], 0.1f);
    notice->useButton()->click();
    for (int k = 1; k <= 3; ++k) QCOMPARE(state().pos[k][1], 0.055f);
    QVERIFY(state().revision != revision);
    QCOMPARE(entries(), steps);
    QVERIFY(notice->isHidden());
    QCOMPARE(geometryOf(1), QRect(0, 0, 400, 300));
    // Undo takes back the last step, not the position.
    trigger("FileUndo");
    QCOMPARE(entries(), steps.mid(0, steps.size() - 1));
    QCOMPARE(state().pos[1][1], 0.055f);
  }

  // Both notices at once: the position's beneath the translation's, the
  // views beneath both.
  void noticesStack() {
    for (const char* e : {"g113", "m21", "g311", "s3000"}) QVERIFY(apply_entry(state(), e));
    QVERIFY(set_general_position(state(), 0.26, 0.3, 0.3));
    trigger("Windowequ");
    QWidget* warning = window->groupWarning();
    PositionNotice* notice = window->positionNotice();
    QVERIFY(warning);
    QVERIFY(notice->isVisible());
    QCOMPARE(warning->geometry().top(), 0);
    QCOMPARE(notice->geometry().top(), warning->geometry().bottom() + 1);
    const int below = notice->geometry().bottom() + 1;
    QCOMPARE(geometryOf(1).top(), below);
    QCOMPARE(geometryOf(4).bottom() + 1, below + 2 * ((600 - below) / 2));
  }

  // The complete diagram's positions are the orbit of the general position:
  // moving it through Select Point moves them on the canvases, the group
  // being the same.
  void completeDiagramFollowsTheGeneralPosition() {
    for (const char* e : {"m10", "m20"}) QVERIFY(apply_entry(state(), e));
    trigger("Windowequ");
    trigger("Windowcomplete");
    QVERIFY(window->complete());
    const QImage before = window->canvas(1)->grab().toImage();

    trigger("Windowloc");
    QPointer<WindowLocation> loc = window->locationWindow();
    QVERIFY(loc);
    loc->textfield1->setText("0.3");
    loc->textfield2->setText("0.35");
    loc->textfield3->setText("0.2");
    QTest::keyClick(loc.data(), Qt::Key_Return);
    QTRY_VERIFY(loc.isNull());

    const auto at = [&](double x, double y, double z) {
      const std::vector<OrbitPoint>& orbit = window->complete()->orbit;
      return std::any_of(orbit.begin(), orbit.end(), [&](const OrbitPoint& p) {
        return std::abs(p.x - x) < 1e-6 && std::abs(p.y - y) < 1e-6 && std::abs(p.z - z) < 1e-6;
      });
    };
    QVERIFY(at(0.3, 0.35, 0.2));
    QVERIFY(!at(0.1, 0.1, 0.1));
    QVERIFY(window->canvas(1)->grab().toImage() != before);
  }
};

QTEST_MAIN(TestWindow1)
#include "test_window1.moc"
