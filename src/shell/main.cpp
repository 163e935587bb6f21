// Tessarin: space-group diagrams of the monoclinic and orthorhombic systems.
#include <QApplication>
#include <QStringList>

#include "shell/application.hpp"
#include "shell/window1.hpp"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tessarin"));
  QApplication::setApplicationVersion(QStringLiteral("3.30"));
  // Lets docks and task bars match the window to the installed desktop entry.
  QGuiApplication::setDesktopFileName(QStringLiteral("tessarin"));

  tessarin::Window1 window;  // created hidden; start-up shows it
  tessarin::openApplication(window);

  // Developer switch: list the raw command entries in "Symmetry Operations"
  // as the views replay them.
  if (QApplication::arguments().contains(QStringLiteral("--show-commands"))) {
    tessarin::state().showcommands = 1;
    window.refresh();
  }
  return QApplication::exec();
}
