// Tessarin: space-group diagrams of the monoclinic and orthorhombic systems.
#include <QApplication>
#include <QStringList>

#include "shell/application.hpp"
#include "tessarin/version.hpp"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tessarin"));
  QApplication::setApplicationVersion(QString::fromLatin1(tessarin::kVersionNumber));
  // Lets docks and task bars match the window to the installed desktop entry.
  QGuiApplication::setDesktopFileName(QStringLiteral("tessarin"));

  tessarin::Application tessarin;  // the main window is created hidden
  // Developer switch: list the raw command entries in "Symmetry Operations"
  // as the views replay them.
  tessarin.open(QApplication::arguments().contains(QStringLiteral("--show-commands")));
  return QApplication::exec();
}
