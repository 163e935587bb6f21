// The start and end every main-window test shares: a fresh program per test
// function, and after it no unexpected question and no window left behind.
#pragma once

#include <QtTest>
#include <memory>

#include "app.hpp"
#include "entry/entry_chain.hpp"

namespace tessarin::test {

class WindowTest : public QObject {
 protected:
  std::unique_ptr<App> app;
  Window1* window = nullptr;

  Module1& state() { return app->record; }
  QStringList entries() const { return app->entries(); }

  template <class D>
  D* dialog() {
    return qobject_cast<D*>(window->chain().dialog());
  }

  // A new program, not yet started up; see App for the arguments.
  void start(QSettings* settings = nullptr, bool keepRunning = false) {
    app = std::make_unique<App>(settings, keepRunning);
    window = app->window.get();
  }

  // A new program started up, the intro dismissed and the main window shown.
  void startShown(QSettings* settings = nullptr, bool keepRunning = false) {
    start(settings, keepRunning);
    QVERIFY(app->open());
  }

  // Closes the program; every question it asked must have been expected.
  void finish() {
    const bool unexpected = app && app->prompts.unexpected;
    window = nullptr;
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(!unexpected, "a question was asked that the test did not expect");
  }
};

}  // namespace tessarin::test
