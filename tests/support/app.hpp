// The program as a test drives it: one record, scripted dialogs, and the main
// window as the user first sees it (start-up run, intro dismissed).
#pragma once

#include <QtTest>
#include <memory>

#include "about/about.hpp"
#include "about/window_download.hpp"
#include "about/window_intro.hpp"
#include "model/module1.hpp"
#include "scripted_output_dialogs.hpp"
#include "scripted_prompts.hpp"
#include "shell/canvas.hpp"
#include "shell/window1.hpp"

namespace tessarin::test {

struct App {
  Module1 record;
  ScriptedPrompts prompts;
  ScriptedOutputDialogs dialogs;
  // The system's services; a test replaces what it must not reach.
  UpdateServices update = systemUpdateServices();
  // How often the program ended, when the test keeps it running.
  int quits = 0;
  std::unique_ptr<Window1> window;

  // `settings`: the test's own store (none: nothing is kept, and the
  // user's settings are never read). `keepRunning`: ending the program is
  // counted instead of ending the test.
  explicit App(QSettings* settings = nullptr, bool keepRunning = false) {
    Services services{prompts, dialogs, update, settings};
    if (keepRunning) services.quit = [this] { ++quits; };
    window = std::make_unique<Window1>(record, services);
  }

  // The command entries as they stand, in order.
  QStringList entries() const {
    QStringList out;
    for (Integer i = 1; i <= record.nc; ++i) out << QString::fromStdString(record.comm[i]);
    return out;
  }

  // Runs start-up and leaves the intro open over the hidden main window.
  WindowIntro* openWithIntro() {
    window->Event_Opening();
    return window->aboutWindows().introWindow();
  }

  // Runs start-up and dismisses the intro with Return, which shows the main
  // window. False when the window never showed.
  bool open() {
    if (WindowIntro* intro = openWithIntro()) QTest::keyClick(intro, Qt::Key_Return);
    if (!window->isVisible()) window->showAndRaise();
    return QTest::qWaitForWindowExposed(window.get());
  }
};

// The screen geometry that saving and printing must leave as they found it.
struct Screen {
  Integer canvaswidth, canvasheight, xbord, ybord;
  explicit Screen(const Module1& m)
      : canvaswidth(m.canvaswidth), canvasheight(m.canvasheight), xbord(m.xbord), ybord(m.ybord) {}
  bool operator==(const Screen&) const = default;
};

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace tessarin::test
