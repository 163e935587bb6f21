#include "shell/menu.hpp"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "shell/window1.hpp"

namespace tessarin {

namespace {

using W = Window1;
constexpr auto kNone = QAction::NoRole;

constexpr std::array<MenuRow, 3> kMenus{
    {{"FileMenu", "File"}, {"SymmetryMenu", "Symmetry"}, {"WindowMenu", "Display"}}};

constexpr std::array<MenuItemRow, 27> kItems{{
    {"FileMenu", "FileUndo", "Undo", "Cmd+Z", false, kNone, &W::FileUndo},
    {"FileMenu", "FileNew", "New", "Cmd+N", false, kNone, &W::FileNew},
    {"FileMenu", "FilePrint", "Print (3 pages)", "Cmd+P", false, kNone, &W::FilePrint},
    {"FileMenu", "FileSavePlot", "Save Plots (3 files)", "Cmd+S", false, kNone, &W::FileSavePlot},
    {"FileMenu", "UntitledItem", "-", nullptr, false, kNone, nullptr},
    {"FileMenu", "FileCheck", "Check for updates", "Cmd+U", false, kNone, &W::FileCheck},
    {"FileMenu", "FileAbout", "About this program", nullptr, false, QAction::AboutRole,
     &W::FileAbout},
    {"FileMenu", "FileQuit", "Quit", "Cmd+Q", false, QAction::QuitRole, &W::FileQuit},
    {"SymmetryMenu", "SymmetryMirror", "Mirror", "Cmd+M", false, kNone, &W::SymmetryMirror},
    {"SymmetryMenu", "SymmetryGlide", "Glide", "Cmd+G", false, kNone, &W::SymmetryGlide},
    {"SymmetryMenu", "SymmetryRotation", "Rotation", "Cmd+R", false, kNone, &W::SymmetryRotation},
    {"SymmetryMenu", "SymmetryScrew", "Screw", "Cmd+T", false, kNone, &W::SymmetryScrew},
    {"SymmetryMenu", "SymmetryInversion", "Inversion", "Cmd+I", false, kNone,
     &W::SymmetryInversion},
    {"SymmetryMenu", "SymmetryLatticecentering", "Lattice centering", "Cmd+L", false, kNone,
     &W::SymmetryLatticecentering},
    {"SymmetryMenu", "UntitledMenu1", "-", nullptr, false, kNone, nullptr},
    {"SymmetryMenu", "SymmetryMonoclinic", "Monoclinic", nullptr, true, kNone,
     &W::SymmetryMonoclinic},
    {"SymmetryMenu", "SymmetryOrthorhombic", "Orthorhombic", nullptr, true, kNone,
     &W::SymmetryOrthorhombic},
    {"WindowMenu", "Windowab", "ab plane", "Cmd+1", true, kNone, &W::Windowab},
    {"WindowMenu", "Windowbc", "bc plane", "Cmd+2", true, kNone, &W::Windowbc},
    {"WindowMenu", "Windowca", "ca plane", "Cmd+3", true, kNone, &W::Windowca},
    {"WindowMenu", "window3", "all three with key", "Cmd+4", true, kNone, &W::Window3},
    {"WindowMenu", "UntitledItem", "-", nullptr, false, kNone, nullptr},
    {"WindowMenu", "Windowsym", "symmetry elements", "Cmd+D", true, kNone, &W::Windowsym},
    {"WindowMenu", "Windowequ", "equivalent positions", "Cmd+E", true, kNone, &W::Windowequ},
    {"WindowMenu", "Windowloc", "position coordinates", nullptr, false, kNone, &W::Windowloc},
    {"WindowMenu", "UntitledSeparator", "-", nullptr, false, kNone, nullptr},
    {"WindowMenu", "Windowpref", "Preferences", "Cmd+Y", false, QAction::PreferencesRole,
     &W::Windowpref},
}};

constexpr bool same(const char* a, const char* b) {
  for (; *a && *a == *b; ++a, ++b) {
  }
  return *a == *b;
}

// A separator has no handler and every other item has one, in a menu of the
// bar: a slip in the table stops the build instead of leaving a dead item.
constexpr bool rowsAreWhole() {
  for (const MenuItemRow& row : kItems) {
    const bool separator = same(row.caption, "-");
    if (separator == (row.handler != nullptr)) return false;
    if (separator && (row.checkable || row.shortcut)) return false;
    bool inAMenu = false;
    for (const MenuRow& menu : kMenus) inAMenu = inAMenu || same(row.menu, menu.name);
    if (!inAMenu) return false;
  }
  return true;
}
// GCC 12 cannot compare member-function pointers in a constant expression
// under the sanitizers; the ordinary build checks the same table.
#if !defined(__SANITIZE_ADDRESS__)
static_assert(rowsAreWhole());
#endif

}  // namespace

const std::array<MenuRow, 3>& menuTable() { return kMenus; }

const std::array<MenuItemRow, 27>& menuItemTable() { return kItems; }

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
        action->setCheckable(item.checkable);
      }
      action->setObjectName(name);
      action->setMenuRole(item.role);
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
