// The main window as the user first sees it: start-up run, intro dismissed.
#pragma once

#include <QtTest>
#include <memory>

#include "about/about.hpp"
#include "about/window_intro.hpp"
#include "shell/application.hpp"
#include "shell/canvas.hpp"
#include "shell/window1.hpp"

namespace tessarin::test {

inline std::unique_ptr<Window1> startMainWindow() {
  state() = Module1{};
  auto window = std::make_unique<Window1>();
  openApplication(*window);
  if (WindowIntro* intro = introWindow()) QTest::keyClick(intro, Qt::Key_Return);
  if (!window->isVisible()) showMainWindow(*window);
  if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
  return window;
}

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
