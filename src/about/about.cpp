/*
 * Opens the intro window and the update window over the main window, each created the first time
 * it is asked for and reused while it lives. QPointer fields become null when Qt deletes a window,
 * so the next request builds a new one, and the destructor deletes whichever still exists.
 */
#include "about/about.hpp"

#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QPalette>
#include <QPixmap>

#include "about/about_text.hpp"
#include "about/pictures.hpp"
#include "about/window_download.hpp"
#include "about/window_intro.hpp"
#include "tessarin/version.hpp"

namespace tessarin {

bool darkAppearance() { return is_dark_palette(QGuiApplication::palette()); }

AboutWindows::AboutWindows(Module1& record, const UpdateServices& services, QMainWindow* mainWindow,
                           std::function<void()> showMainWindow)
    : record_(record),
      services_(services),
      main_(mainWindow),
      showMain_(std::move(showMainWindow)) {}

// Both are the main window's children, but may outlive it when it is not.
AboutWindows::~AboutWindows() {
  // A QPointer already cleared by Qt's own deletion gives nullptr here, which delete ignores.
  delete intro_.data();
  delete update_.data();
}

void AboutWindows::about() {
  record_.version = kVersion;
  record_.websource = kWebSource;
  // The icon is set only when none is set yet and the picture exists.
  if (QGuiApplication::windowIcon().isNull() && !applicationPicture().isNull())
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(applicationPicture())));

  if (!intro_) intro_ = new WindowIntro(main_, showMain_);
  // The texts are rebuilt on every call, so the dark note follows the appearance at that moment.
  intro_->setTexts(help_text(record_.CR),
                   credit_text(record_.version, record_.CR, darkAppearance()));
  intro_->show();
  intro_->raise();
  intro_->activateWindow();
}

void AboutWindows::showUpdateWindow() {
  if (update_) {
    update_->show();
    update_->raise();
    update_->activateWindow();
    return;
  }
  update_ = new WindowDownload(main_, record_, services_);
  update_->Event_Opening();
}

WindowIntro* AboutWindows::introWindow() const { return intro_.data(); }
WindowDownload* AboutWindows::updateWindow() const { return update_.data(); }

}  // namespace tessarin
