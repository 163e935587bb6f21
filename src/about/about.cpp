#include "about/about.hpp"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QPointer>

#include "about/about_text.hpp"
#include "about/window_download.hpp"
#include "about/window_intro.hpp"
#include "shell/application.hpp"
#include "shell/pictures.hpp"

#ifndef TESSARIN_WEBSOURCE
#error "TESSARIN_WEBSOURCE (the download page, ending in /) is set by the build"
#endif

namespace tessarin {

namespace {
QPointer<WindowIntro> theIntro;
QPointer<WindowDownload> theUpdateWindow;
}  // namespace

bool darkAppearance() { return is_dark_palette(QGuiApplication::palette()); }

void about() {
  Module1& m = state();
  m.version = kVersion;
  m.websource = TESSARIN_WEBSOURCE;
  if (QGuiApplication::windowIcon().isNull() && !applicationPicture().isNull())
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(applicationPicture())));

  if (!theIntro) theIntro = new WindowIntro(mainWindow());
  theIntro->setTexts(help_text(m.CR), credit_text(m.version, m.CR, darkAppearance()));
  theIntro->show();
  theIntro->raise();
  theIntro->activateWindow();
}

void showUpdateWindow() {
  if (theUpdateWindow) {
    theUpdateWindow->show();
    theUpdateWindow->raise();
    theUpdateWindow->activateWindow();
    return;
  }
  theUpdateWindow = new WindowDownload(mainWindow());
  theUpdateWindow->Event_Opening();
}

WindowIntro* introWindow() { return theIntro.data(); }
WindowDownload* updateWindow() { return theUpdateWindow.data(); }

}  // namespace tessarin
