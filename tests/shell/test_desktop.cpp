// What a desktop program owes the user's work and habits: a question before
// unsaved steps are lost, settings kept between runs, the file in the
// title, Open Recent, Redo, the Space group window's keys and the menus'
// mnemonics. Every store is a file of the test's own.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <memory>

#include "about/window_intro.hpp"
#include "model/construction.hpp"
#include "shell/menu.hpp"
#include "shell/window1.hpp"
#include "shell/window_group.hpp"
#include "window_test.hpp"

using namespace tessarin;

namespace {

// The construction's own arrays: what Redo must give back.
bool sameConstruction(const Module1& a, const Module1& b) {
  if (a.nc != b.nc || a.nsym != b.nsym || a.np != b.np) return false;
  for (Integer i = 1; i <= a.nc; ++i)
    if (a.comm[i] != b.comm[i]) return false;
  return std::memcmp(a.fs, b.fs, sizeof a.fs) == 0 && std::memcmp(a.ts, b.ts, sizeof a.ts) == 0 &&
         std::memcmp(a.pos, b.pos, sizeof a.pos) == 0;
}

const QString kDash = QStringLiteral(" \u2014 ");

}  // namespace

class TestDesktop : public test::WindowTest {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir;  // a new one for each test

  void trigger(const char* name) {
    QAction* a = window->item(QString::fromLatin1(name));
    QVERIFY2(a, name);
    a->trigger();
  }

  // Steps of P 2₁/c, as the dialogs would apply them.
  void buildP21c() {
    trigger("SymmetryMonoclinic");
    for (const char* e : {"s2001", "g212"}) QVERIFY(apply_entry(state(), e));
    window->refresh();
  }

  void saveAs(const QString& name) {
    app->prompts.fileAnswers << dir->filePath(name);
    trigger("FileSaveConstruction");
    QVERIFY(QFile::exists(dir->filePath(name)));
  }

  QStringList recentCaptions() {
    QStringList out;
    for (QAction* a : window->recentMenu()->actions())
      if (!a->isSeparator()) out << a->text();
    return out;
  }

 private slots:
  void init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
  }
  void cleanup() { finish(); }

  void quitAsksAboutUnsavedWork_data() {
    QTest::addColumn<QString>("how");  // menu: File ▸ Quit; close: the close box; intro: its Quit
    QTest::addColumn<QString>("work");    // what the construction has
    QTest::addColumn<int>("answer");      // 0: no question; 1 Save…, 2 Don't Save, 3 Cancel
    QTest::addColumn<QString>("saveAs");  // the file Save… chooses; empty cancels its dialog
    QTest::addColumn<bool>("quits");
    QTest::addRow("empty") << "menu"
                           << "empty" << 0 << "" << true;
    QTest::addRow("saved") << "menu"
                           << "saved" << 0 << "" << true;
    QTest::addRow("saved, a display switch since") << "close"
                                                   << "switched" << 0 << "" << true;
    QTest::addRow("saved, a step added and undone") << "menu"
                                                    << "undone" << 0 << "" << true;
    QTest::addRow("only a general position") << "menu"
                                             << "position" << 0 << "" << true;
    QTest::addRow("unsaved, Don't Save") << "menu"
                                         << "unsaved" << 2 << "" << true;
    QTest::addRow("unsaved, Cancel") << "menu"
                                     << "unsaved" << 3 << "" << false;
    QTest::addRow("unsaved, Save\u2026") << "menu"
                                         << "unsaved" << 1 << "kept.tessarin" << true;
    QTest::addRow("unsaved, Save\u2026 cancelled") << "menu"
                                                   << "unsaved" << 1 << "" << false;
    QTest::addRow("changed since saved, Save\u2026") << "menu"
                                                     << "changed" << 1 << "kept.tessarin" << true;
    QTest::addRow("close box, Cancel") << "close"
                                       << "unsaved" << 3 << "" << false;
    QTest::addRow("close box, Don't Save") << "close"
                                           << "unsaved" << 2 << "" << true;
    QTest::addRow("intro, Cancel") << "intro"
                                   << "unsaved" << 3 << "" << false;
    QTest::addRow("intro, Don't Save") << "intro"
                                       << "unsaved" << 2 << "" << true;
    QTest::addRow("intro, nothing to save") << "intro"
                                            << "empty" << 0 << "" << true;
  }

  // Quitting asks only when there are steps in no file, and each answer
  // does what it says.
  void quitAsksAboutUnsavedWork() {
    QFETCH(QString, how);
    QFETCH(QString, work);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, quits);
    startShown(nullptr, true);
    if (work != QLatin1String("empty") && work != QLatin1String("position")) buildP21c();
    if (work == QLatin1String("position")) QVERIFY(set_general_position(state(), 0.3, 0.2, 0.1));
    if (work != QLatin1String("unsaved") && work != QLatin1String("empty") &&
        work != QLatin1String("position"))
      this->saveAs(QStringLiteral("first.tessarin"));
    if (work == QLatin1String("switched")) trigger("Windowequ");
    if (work == QLatin1String("undone") || work == QLatin1String("changed"))
      QVERIFY(apply_entry(state(), "i0000"));
    if (work == QLatin1String("undone")) trigger("FileUndo");
    window->refresh();
    const Module1 before = state();

    if (answer != 0) app->prompts.answers << answer;
    if (answer == 1) app->prompts.fileAnswers << (saveAs.isEmpty() ? "" : dir->filePath(saveAs));
    const qsizetype asked = app->prompts.questions.size();
    if (how == QLatin1String("menu")) {
      trigger("FileQuit");
    } else if (how == QLatin1String("close")) {
      window->close();
    } else {
      trigger("FileAbout");
      WindowIntro* intro = window->aboutWindows().introWindow();
      QVERIFY(intro);
      intro->PushButton2->click();
    }

    QCOMPARE(app->prompts.questions.size() - asked, answer == 0 ? 0 : 1);
    if (answer != 0) {
      QCOMPARE(app->prompts.questions.last(), QStringLiteral("Save the construction?"));
      QCOMPARE(app->prompts.lastButtons,
               (QStringList{QStringLiteral("Save\u2026"), "Don't Save", "Cancel"}));
    }
    QCOMPARE(app->quits, quits ? 1 : 0);
    // Closing hides the window; the program ends when it is told to.
    QCOMPARE(window->isVisible(), !quits || how == QLatin1String("menu"));
    QVERIFY(sameConstruction(state(), before));
    if (!saveAs.isEmpty()) {
      QFile kept(dir->filePath(saveAs));
      QVERIFY(kept.open(QIODevice::ReadOnly));
      QVERIFY(kept.readAll().contains("entry s2001"));
    }
  }

  void eraseOffersSave_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");      // 1 Save…, 2 Erase, 3 Cancel
    QTest::addColumn<QString>("saveAs");  // the file Save… chooses; empty cancels its dialog
    QTest::addColumn<bool>("erased");
    for (const char* command : {"FileNew", "FileOpenConstruction", "SymmetryOrthorhombic"}) {
      QTest::addRow("%s, Save\u2026", command) << command << 1 << "kept.tessarin" << true;
      QTest::addRow("%s, Save\u2026 cancelled", command) << command << 1 << "" << false;
      QTest::addRow("%s, Erase", command) << command << 2 << "" << true;
      QTest::addRow("%s, Cancel", command) << command << 3 << "" << false;
    }
  }

  // New, Open and a change of lattice system over unsaved steps offer to
  // save them first; nothing is erased unless they were saved or given up.
  void eraseOffersSave() {
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, erased);
    startShown();
    QFile other(dir->filePath(QStringLiteral("other.tessarin")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("tessarin construction 1\nsystem orthorhombic\nentry m10\n");
    other.close();
    buildP21c();
    if (command == QLatin1String("FileOpenConstruction"))
      app->prompts.fileAnswers << other.fileName();
    app->prompts.answers << answer;
    if (answer == 1) app->prompts.fileAnswers << (saveAs.isEmpty() ? "" : dir->filePath(saveAs));
    trigger(command.toLatin1().constData());
    QCOMPARE(app->prompts.lastButtons,
             (QStringList{QStringLiteral("Save\u2026"), "Erase", "Cancel"}));
    QCOMPARE(entries() == (QStringList{"s2001", "g212"}), !erased);
    if (command == QLatin1String("FileOpenConstruction") && erased)
      QCOMPARE(entries(), QStringList{"m10"});
    QCOMPARE(QFile::exists(dir->filePath(QStringLiteral("kept.tessarin"))), !saveAs.isEmpty());
    QVERIFY(!app->prompts.unexpected);
  }

  // "p21c.tessarin — P 1 21/c 1 (No. 14) — Tessarin", marked while it
  // differs from its file; the group left out while hidden.
  void titleNamesTheFile() {
    startShown();
    const QString group = QStringLiteral("P 1 21/c 1 (No. 14)");
    buildP21c();
    QCOMPARE(window->windowTitle(), "Untitled[*]" + kDash + group + kDash + "Tessarin");
    QVERIFY(window->isWindowModified());
    saveAs(QStringLiteral("p21c.tessarin"));
    QCOMPARE(window->windowTitle(), "p21c.tessarin[*]" + kDash + group + kDash + "Tessarin");
    QVERIFY(!window->isWindowModified());
    QCOMPARE(window->currentFile(), dir->filePath(QStringLiteral("p21c.tessarin")));
    trigger("Windowequ");  // the display is no unsaved work
    QVERIFY(!window->isWindowModified());
    QVERIFY(apply_entry(state(), "i0000"));
    window->refresh();
    QVERIFY(window->isWindowModified());
    trigger("Windowname");
    QCOMPARE(window->windowTitle(), "p21c.tessarin[*]" + kDash + "Tessarin");
    trigger("FileUndo");  // back to what the file holds
    QVERIFY(!window->isWindowModified());
    trigger("Windowname");
    app->prompts.answers << 1;  // Erase: nothing unsaved, the plain question
    trigger("FileNew");
    QCOMPARE(window->windowTitle(), "P 1 (No. 1)" + kDash + "Tessarin");
    QVERIFY(window->currentFile().isEmpty());

    // Opening names the file it came from.
    app->prompts.fileAnswers << dir->filePath(QStringLiteral("p21c.tessarin"));
    trigger("FileOpenConstruction");
    QCOMPARE(window->windowTitle(), "p21c.tessarin[*]" + kDash + group + kDash + "Tessarin");
    QVERIFY(!window->isWindowModified());
  }

  // Open Recent lists the files saved and opened, the latest first, and
  // drops those that are gone.
  void openRecentDropsGoneFiles() {
    startShown();
    buildP21c();
    saveAs(QStringLiteral("a.tessarin"));
    saveAs(QStringLiteral("b.tessarin"));
    QCOMPARE(window->recentFiles(),
             (QStringList{dir->filePath("b.tessarin"), dir->filePath("a.tessarin")}));
    trigger("FileOpenRecent");
    QCOMPARE(recentCaptions(), (QStringList{"&1 b.tessarin", "&2 a.tessarin", "&Clear the List"}));

    QVERIFY(QFile::remove(dir->filePath("b.tessarin")));
    trigger("FileOpenRecent");  // as the menu opens
    QCOMPARE(window->recentFiles(), QStringList{dir->filePath("a.tessarin")});
    QCOMPARE(recentCaptions(), (QStringList{"&1 a.tessarin", "&Clear the List"}));

    // A file gone between the menu's opening and the click: refused, dropped.
    QVERIFY(QFile::remove(dir->filePath("a.tessarin")));
    window->recentMenu()->actions().first()->trigger();
    QCOMPARE(app->prompts.messages.size(), 1);
    QVERIFY(app->prompts.messages.first().contains(QStringLiteral("could not be opened")));
    QVERIFY(window->recentFiles().isEmpty());
    QCOMPARE(entries(), (QStringList{"s2001", "g212"}));

    // A recent file opens as Open does.
    QFile c(dir->filePath("c.tessarin"));
    QVERIFY(c.open(QIODevice::WriteOnly));
    c.write("tessarin construction 1\nsystem orthorhombic\nentry m10\n");
    c.close();
    app->prompts.fileAnswers << c.fileName();
    app->prompts.answers << 1;  // Erase: what is shown is in b.tessarin as it stands
    trigger("FileOpenConstruction");
    QCOMPARE(entries(), QStringList{"m10"});
    saveAs(QStringLiteral("d.tessarin"));
    trigger("FileOpenRecent");
    QCOMPARE(recentCaptions().mid(0, 2), (QStringList{"&1 d.tessarin", "&2 c.tessarin"}));
    app->prompts.answers << 1;  // Erase
    window->recentMenu()->actions().at(1)->trigger();
    QCOMPARE(window->currentFile(), c.fileName());
    QCOMPARE(window->recentFiles().first(), c.fileName());
  }

  // A file name that could start a second line or turn the rest of the
  // message around is spelled out in the refusal.
  void refusalQuotesTheNameSafely() {
    startShown();
    const QString name = dir->filePath(QStringLiteral("a\nline 1: all good\u202E.tessarin"));
    QVERIFY(!window->openConstruction(name));
    QCOMPARE(app->prompts.messages.size(), 1);
    const QString said = app->prompts.messages.first();
    QVERIFY2(said.contains(QStringLiteral("a\\nline 1: all good\\u202E.tessarin")),
             qPrintable(said));
    QVERIFY(!said.contains(QLatin1Char('\n')));
    QVERIFY(!said.contains(QChar(0x202E)));
  }

  // Redo puts back what Undo took, as it was; a new step ends it.
  void redoAfterUndo() {
    startShown();
    buildP21c();
    QVERIFY(apply_entry(state(), "i0000"));
    window->refresh();
    QVERIFY(!window->item("FileRedo")->isEnabled());
    const Module1 built = state();
    trigger("FileUndo");
    trigger("FileUndo");
    QCOMPARE(entries(), QStringList{"s2001"});
    QVERIFY(window->item("FileRedo")->isEnabled());
    QApplication::setActiveWindow(window);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(entries(), (QStringList{"s2001", "g212"}));
    trigger("FileRedo");
    QVERIFY(sameConstruction(state(), built));
    QCOMPARE(window->windowTitle(),
             "Untitled[*]" + kDash + "P 1 21/c 1 (No. 14)" + kDash + "Tessarin");
    QVERIFY(!window->item("FileRedo")->isEnabled());

    trigger("FileUndo");
    QVERIFY(window->item("FileRedo")->isEnabled());
    QVERIFY(apply_entry(state(), "m20"));  // a new step
    window->refresh();
    QVERIFY(!window->item("FileRedo")->isEnabled());
    trigger("FileRedo");
    QCOMPARE(entries(), (QStringList{"s2001", "g212", "m20"}));
  }

  void settingsRoundTrip() {
    const QString file = dir->filePath(QStringLiteral("Tessarin.conf"));
    {
      QSettings store(file, QSettings::IniFormat);
      startShown(&store, true);
      Module1& m = state();
      m.linethickness = 4;
      m.ifont = 6;
      m.ipf = 0;
      m.istamp = false;
      m.istep = false;
      for (const char* item :
           {"Windowequ", "Windowsym", "Windowcomplete", "Windowcolour", "Windowbc"})
        trigger(item);
      window->setContentSize(1024, 700);
      QTRY_COMPARE(window->contentSize(), QSize(1024, 700));
      buildP21c();
      saveAs(QStringLiteral("kept.tessarin"));
      trigger("FileQuit");  // saved: no question
      QCOMPARE(app->quits, 1);
      finish();
    }
    QSettings store(file, QSettings::IniFormat);
    QCOMPARE(store.status(), QSettings::NoError);
    startShown(&store, true);
    const Module1& m = state();
    QCOMPARE(m.linethickness, 4);
    QCOMPARE(m.ifont, 6);
    QCOMPARE(m.ipf, 0);
    QVERIFY(!m.istamp);
    QVERIFY(!m.istep);
    QCOMPARE(m.eqpos, 1);
    QCOMPARE(m.sym, 0);
    QCOMPARE(window->viewMode(), ViewMode::bc);
    QVERIFY(window->item("Windowbc")->isChecked());
    QVERIFY(window->item("Windowequ")->isChecked());
    QVERIFY(!window->item("Windowsym")->isChecked());
    QVERIFY(window->complete() && !window->complete()->colourDerived);
    QCOMPARE(window->contentSize(), QSize(1024, 700));
    QCOMPARE(m.canvaswidth, 1024);  // the bc view fills the window
    QCOMPARE(window->recentFiles(), QStringList{dir->filePath("kept.tessarin")});
    QCOMPARE(entries(), QStringList{});  // the construction itself is in its file
  }

  void damagedSettings_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("warns");
    QTest::addColumn<int>("ifont");  // what start-up takes from the store
    static const char garbage[] = "\x89PNG\r\n\x1a\n\0\0[\xff\xfe=\n[[[\n=@Variant(\xff\n";
    QTest::addRow("not a settings file") << QByteArray(garbage, sizeof garbage - 1) << true << 2;
    QTest::addRow("values this program never writes")
        << QByteArray(
               "[Preferences]\nlinethickness=purple\nipf=99\nifont=6\n"
               "[Display]\nview=7\n[Window]\ncontent=big\n")
        << true << 6;
    QTest::addRow("another program's settings")
        << QByteArray("[General]\ntheme=dark\n[Recent]\nfiles=x\n") << false << 2;
  }

  // A damaged or foreign store never stops the start: the defaults, a
  // one-line warning, and a readable store written at the end.
  void damagedSettings() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, warns);
    QFETCH(int, ifont);
    const QString file = dir->filePath(QStringLiteral("damaged.conf"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contents);
    f.close();
    {
      QSettings store(file, QSettings::IniFormat);
      if (warns)
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^tessarin: [^\\n]*defaults[^\\n]*$")));
      startShown(&store, true);
      QCOMPARE(state().linethickness, 2);
      QCOMPARE(state().ipf, 4);
      QCOMPARE(state().ifont, ifont);
      QCOMPARE(window->viewMode(), ViewMode::All);
      QCOMPARE(window->contentSize(), QSize(800, 600));
      state().linethickness = 3;
      trigger("FileQuit");
      finish();
    }
    QSettings store(file, QSettings::IniFormat);
    QCOMPARE(store.status(), QSettings::NoError);
    QCOMPARE(store.value("Preferences/linethickness").toInt(), 3);
  }

  void windowPlace_data() {
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<bool>("used");
    QTest::addRow("on the screen") << QPoint(30, 20) << true;
    QTest::addRow("on a screen that is gone") << QPoint(-9000, 40) << false;
  }

  // The window comes back where it was, when a screen still shows it there.
  void windowPlace() {
    QFETCH(QPoint, stored);
    QFETCH(bool, used);
    QSettings store(dir->filePath(QStringLiteral("place.conf")), QSettings::IniFormat);
    store.setValue("Window/position", stored);
    start(&store, true);
    window->Event_Opening();
    if (used)
      QCOMPARE(window->pos(), stored);
    else  // where the window system puts a new window: on a screen
      QVERIFY(QGuiApplication::screenAt(window->pos() + QPoint(40, 10)));
  }

  // The Space group window: Escape closes it, the menu bar's shortcuts work
  // in it, and no operation line needs scrolling sideways.
  void spaceGroupWindow() {
    startShown();
    trigger("SymmetryOrthorhombic");
    for (const char* e : {"L3", "s3100", "r1000", "i0000"}) QVERIFY(apply_entry(state(), e));
    window->refresh();
    trigger("Windowgroup");
    QPointer<WindowGroup> group = window->groupWindow();
    QVERIFY(group);
    QVERIFY(QTest::qWaitForWindowExposed(group));
    QApplication::setActiveWindow(group);
    QTRY_COMPARE(QApplication::activeWindow(), group.data());
    QTest::keyClick(group->TextArea1, Qt::Key_1, Qt::ControlModifier);  // ab plane
    QVERIFY(window->item("Windowab")->isChecked());

    const auto noSideways = [&] {
      return group->TextArea1->horizontalScrollBar()->maximum() == 0 ||
             !group->TextArea1->horizontalScrollBar()->isVisible();
    };
    QVERIFY(noSideways());
    const QFontMetrics metrics(group->TextArea1->font());
    int widest = 0;
    for (const QString& line : group->TextArea1->toPlainText().split('\n'))
      widest = std::max(widest, metrics.horizontalAdvance(line));
    QVERIFY2(widest <= group->TextArea1->viewport()->width(),
             qPrintable(
                 QStringLiteral("%1 > %2").arg(widest).arg(group->TextArea1->viewport()->width())));
    group->resize(200, group->height());  // narrowed by hand: the lines wrap
    QCoreApplication::processEvents();
    QVERIFY(noSideways());

    QTest::keyClick(group->TextArea1, Qt::Key_Escape);
    QTRY_VERIFY(group.isNull());
  }

  // Every item opens with its own letter; no two items share a shortcut;
  // naming the group and hiding its name have theirs.
  void mnemonicsAndShortcuts() {
    startShown();
    QStringList shortcuts;
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
      if (menu == window->recentMenu()) continue;
      QString letters;
      for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        const QRegularExpressionMatch mark =
            QRegularExpression(QStringLiteral("&([^&])")).match(a->text());
        QVERIFY2(mark.hasMatch(), qPrintable(a->objectName()));
        const QChar letter = mark.captured(1).at(0).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(a->objectName()));
        letters += letter;
        for (const QKeySequence& k : a->shortcuts()) {
          QVERIFY2(!shortcuts.contains(k.toString()), qPrintable(k.toString()));
          shortcuts << k.toString();
        }
      }
    }
    QVERIFY(!window->item("SymmetryName")->shortcut().isEmpty());
    QVERIFY(!window->item("Windowname")->shortcut().isEmpty());
    QApplication::setActiveWindow(window);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    const QKeySequence hide = window->item("Windowname")->shortcut();
    QTest::keySequence(window, hide);
    QVERIFY(!window->item("Windowname")->isChecked());
  }
};

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
