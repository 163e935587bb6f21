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
  // A construction file named on the command line (as the desktop passes a
  // double-clicked file) opens after start-up. Developer switch: list the raw
  // command entries in "Symmetry Operations" as the views replay them.
  bool showCommands = false;
  QString construction;
  const QStringList arguments = QApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == QLatin1String("--show-commands"))
      showCommands = true;
    else if (!arguments[i].startsWith(QLatin1Char('-')) && construction.isEmpty())
      construction = arguments[i];
  }
  tessarin.open(showCommands, construction);
  return QApplication::exec();
}
