#include "shell/menu.hpp"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace tessarin {

namespace {

// Items whose check mark the program sets.
bool checkable(const QString& name) {
  static const QStringList names = {"SymmetryMonoclinic", "SymmetryOrthorhombic",
                                    "Windowab",           "Windowbc",
                                    "Windowca",           "window3",
                                    "Windowsym",          "Windowequ"};
  return names.contains(name);
}

}  // namespace

const std::vector<MenuRow>& menuTable() {
  static const std::vector<MenuRow> menus = {
      {"FileMenu", "File"}, {"SymmetryMenu", "Symmetry"}, {"WindowMenu", "Display"}};
  return menus;
}

const std::vector<MenuItemRow>& menuItemTable() {
  static const std::vector<MenuItemRow> items = {
      {"FileMenu", "FileUndo", "Undo", "Cmd+Z"},
      {"FileMenu", "FileNew", "New", "Cmd+N"},
      {"FileMenu", "FilePrint", "Print (3 pages)", "Cmd+P"},
      {"FileMenu", "FileSavePlot", "Save Plots (3 files)", "Cmd+S"},
      {"FileMenu", "UntitledItem", "-", nullptr},
      {"FileMenu", "FileCheck", "Check for updates", "Cmd+U"},
      {"FileMenu", "FileAbout", "About this program", nullptr},
      {"FileMenu", "FileQuit", "Quit", "Cmd+Q"},
      {"SymmetryMenu", "SymmetryMirror", "Mirror", "Cmd+M"},
      {"SymmetryMenu", "SymmetryGlide", "Glide", "Cmd+G"},
      {"SymmetryMenu", "SymmetryRotation", "Rotation", "Cmd+R"},
      {"SymmetryMenu", "SymmetryScrew", "Screw", "Cmd+T"},
      {"SymmetryMenu", "SymmetryInversion", "Inversion", "Cmd+I"},
      {"SymmetryMenu", "SymmetryLatticecentering", "Lattice centering", "Cmd+L"},
      {"SymmetryMenu", "UntitledMenu1", "-", nullptr},
      {"SymmetryMenu", "SymmetryMonoclinic", "Monoclinic", nullptr},
      {"SymmetryMenu", "SymmetryOrthorhombic", "Orthorhombic", nullptr},
      {"WindowMenu", "Windowab", "ab plane", "Cmd+1"},
      {"WindowMenu", "Windowbc", "bc plane", "Cmd+2"},
      {"WindowMenu", "Windowca", "ca plane", "Cmd+3"},
      {"WindowMenu", "window3", "all three with key", "Cmd+4"},
      {"WindowMenu", "UntitledItem", "-", nullptr},
      {"WindowMenu", "Windowsym", "symmetry elements", "Cmd+D"},
      {"WindowMenu", "Windowequ", "equivalent positions", "Cmd+E"},
      {"WindowMenu", "Windowloc", "position coordinates", nullptr},
      {"WindowMenu", "UntitledSeparator", "-", nullptr},
      {"WindowMenu", "Windowpref", "Preferences", "Cmd+Y"},
  };
  return items;
}

QString portableShortcut(const char* shortcut) {
  QString text = QString::fromLatin1(shortcut);
  if (text.startsWith(QLatin1String("Cmd+"))) text.replace(0, 3, QStringLiteral("Ctrl"));
  return text;
}

void buildMenuBar(QMenuBar& bar) {
  for (const MenuRow& menuRow : menuTable()) {
    QMenu* menu = bar.addMenu(QString::fromUtf8(menuRow.caption));
    menu->setObjectName(QString::fromLatin1(menuRow.name));
    for (const MenuItemRow& item : menuItemTable()) {
      if (qstrcmp(item.menu, menuRow.name) != 0) continue;
      const QString name = QString::fromLatin1(item.name);
      QAction* action = nullptr;
      if (qstrcmp(item.caption, "-") == 0) {
        action = menu->addSeparator();
      } else {
        action = menu->addAction(QString::fromUtf8(item.caption));
        if (item.shortcut) action->setShortcut(QKeySequence(portableShortcut(item.shortcut)));
        action->setCheckable(checkable(name));
      }
      action->setObjectName(name);
      if (name == QLatin1String("FileQuit"))
        action->setMenuRole(QAction::QuitRole);
      else if (name == QLatin1String("FileAbout"))
        action->setMenuRole(QAction::AboutRole);
      else if (name == QLatin1String("Windowpref"))
        action->setMenuRole(QAction::PreferencesRole);
      else
        action->setMenuRole(QAction::NoRole);
    }
  }
}

QAction* findItem(const QMenuBar& bar, const QString& name) {
  for (QMenu* menu : bar.findChildren<QMenu*>()) {
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator() && action->objectName().compare(name, Qt::CaseInsensitive) == 0)
        return action;
    }
  }
  return nullptr;
}

}  // namespace tessarin
