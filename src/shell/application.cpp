#include "shell/application.hpp"

#include <QAction>

#include "shell/window1.hpp"

namespace tessarin {

namespace {
Window1* theMainWindow = nullptr;
}

Module1& state() {
  static Module1 record;
  return record;
}

Window1* mainWindow() { return theMainWindow; }

void setMainWindow(Window1* window) { theMainWindow = window; }

void openApplication(Window1& window) {
  window.item(QStringLiteral("Windowab"))->setChecked(false);
  window.item(QStringLiteral("Windowbc"))->setChecked(false);
  window.item(QStringLiteral("Windowca"))->setChecked(false);
  window.item(QStringLiteral("window3"))->setChecked(true);
  window.item(QStringLiteral("SymmetryOrthorhombic"))->setChecked(true);
  window.item(QStringLiteral("SymmetryMonoclinic"))->setChecked(false);
  window.item(QStringLiteral("Windowsym"))->setChecked(true);
  window.item(QStringLiteral("Windowequ"))->setChecked(false);
  const QSize content = window.contentSize();
  startup(state(), content.width(), content.height());
  window.refresh();
  window.presentAtStartup();
}

}  // namespace tessarin
