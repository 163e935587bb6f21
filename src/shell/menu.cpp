/*
 * Builds the menu bar from two constant tables: kMenus gives the menus in bar order, and kItems
 * gives one row per item with its menu, name, caption, shortcut, check mark, choice set, role and
 * handler. A compile-time check rejects rows that do not fit together. buildMenuBar walks the
 * menus in order and, for each one, takes the items of that menu in table order. Items with the
 * same non-zero choice set share one action group. findItem later finds an action by its object
 * name, which buildMenuBar sets from the row.
 */
#include "shell/menu.hpp"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <map>

#include "shell/window1.hpp"

namespace tessarin {

namespace {

using W = Window1;
constexpr auto kNone = QAction::NoRole;

// The order here is the order on the bar. Items refer to a menu by its name, not by its caption,
// so "WindowMenu" is shown as Display.
constexpr std::array<MenuRow, 4> kMenus{{{"FileMenu", "&File"},
                                         {"EditMenu", "&Edit"},
                                         {"SymmetryMenu", "&Symmetry"},
                                         {"WindowMenu", "&Display"}}};

// Choice-set numbers: the four view items share kView and the two lattice systems share kSystem.
// They must differ from each other and from 0, because 0 means the item belongs to no set.
constexpr int kView = 1, kSystem = 2;

// Items that open a window or a dialog end with an ellipsis, as desktop
// menus mark them.
constexpr MenuItemRow kItems[] = {
    {"FileMenu", "FileUndo", "&Undo", "Cmd+Z", false, 0, kNone, &W::FileUndo},
    {"FileMenu", "FileRedo", "&Redo", nullptr, false, 0, kNone, &W::FileRedo, QKeySequence::Redo},
    {"FileMenu", "FileNew", "&New", "Cmd+N", false, 0, kNone, &W::FileNew},
    {"FileMenu", "FilePrint", "&Print (3 pages)\u2026", "Cmd+P", false, 0, kNone, &W::FilePrint},
    {"FileMenu", "FileSavePlot", "&Save Plots (3 files)\u2026", "Cmd+S", false, 0, kNone,
     &W::FileSavePlot},
    {"FileMenu", "FileExportFigure", "&Export Figure\u2026", "Cmd+Shift+E", false, 0, kNone,
     &W::FileExportFigure},
    {"FileMenu", "FileOpenConstruction", "&Open Construction\u2026", "Cmd+O", false, 0, kNone,
     &W::FileOpenConstruction},
    // Its list is a menu of its own, which the window fills as it opens.
    {"FileMenu", "FileOpenRecent", "Open Recen&t", nullptr, false, 0, kNone, &W::FileOpenRecent},
    {"FileMenu", "FileSaveConstruction", "Save &Construction\u2026", "Cmd+Shift+S", false, 0, kNone,
     &W::FileSaveConstruction},
    {"FileMenu", "UntitledItem", "-", nullptr, false, 0, kNone, nullptr},
    {"FileMenu", "FileCheck", "Chec&k for updates\u2026", "Cmd+U", false, 0, kNone, &W::FileCheck},
    {"FileMenu", "FileAbout", "&About this program", nullptr, false, 0, QAction::AboutRole,
     &W::FileAbout},
    {"FileMenu", "FileQuit", "&Quit", "Cmd+Q", false, 0, QAction::QuitRole, &W::FileQuit},
    {"EditMenu", "EditCopy", "&Copy", "Cmd+C", false, 0, kNone, &W::EditCopy},
    {"SymmetryMenu", "SymmetryMirror", "&Mirror\u2026", "Cmd+M", false, 0, kNone,
     &W::SymmetryMirror},
    {"SymmetryMenu", "SymmetryGlide", "&Glide\u2026", "Cmd+G", false, 0, kNone, &W::SymmetryGlide},
    {"SymmetryMenu", "SymmetryRotation", "&Rotation\u2026", "Cmd+R", false, 0, kNone,
     &W::SymmetryRotation},
    {"SymmetryMenu", "SymmetryScrew", "&Screw\u2026", "Cmd+T", false, 0, kNone, &W::SymmetryScrew},
    {"SymmetryMenu", "SymmetryInversion", "&Inversion\u2026", "Cmd+I", false, 0, kNone,
     &W::SymmetryInversion},
    {"SymmetryMenu", "SymmetryLatticecentering", "&Lattice centering\u2026", "Cmd+L", false, 0,
     kNone, &W::SymmetryLatticecentering},
    {"SymmetryMenu", "SymmetryName", "&Name the group\u2026", "Cmd+Shift+N", false, 0, kNone,
     &W::SymmetryName},
    {"SymmetryMenu", "UntitledMenu1", "-", nullptr, false, 0, kNone, nullptr},
    {"SymmetryMenu", "SymmetryMonoclinic", "M&onoclinic", nullptr, true, kSystem, kNone,
     &W::SymmetryMonoclinic},
    {"SymmetryMenu", "SymmetryOrthorhombic", "Ort&horhombic", nullptr, true, kSystem, kNone,
     &W::SymmetryOrthorhombic},
    {"WindowMenu", "Windowab", "&ab plane", "Cmd+1", true, kView, kNone, &W::Windowab},
    {"WindowMenu", "Windowbc", "&bc plane", "Cmd+2", true, kView, kNone, &W::Windowbc},
    {"WindowMenu", "Windowca", "&ca plane", "Cmd+3", true, kView, kNone, &W::Windowca},
    {"WindowMenu", "window3", "all three with &key", "Cmd+4", true, kView, kNone, &W::Window3},
    {"WindowMenu", "UntitledItem2", "-", nullptr, false, 0, kNone, nullptr},
    {"WindowMenu", "Windowsym", "&symmetry elements", "Cmd+D", true, 0, kNone, &W::Windowsym},
    {"WindowMenu", "Windowequ", "&equivalent positions", "Cmd+E", true, 0, kNone, &W::Windowequ},
    {"WindowMenu", "Windowcomplete", "C&omplete diagram", "Cmd+J", true, 0, kNone,
     &W::Windowcomplete},
    {"WindowMenu", "Windowcolour", "derived elements in co&lour", nullptr, true, 0, kNone,
     &W::Windowcolour},
    {"WindowMenu", "Windowloc", "&position coordinates\u2026", nullptr, false, 0, kNone,
     &W::Windowloc},
    {"WindowMenu", "Windowgroup", "Space &group\u2026", "Cmd+K", false, 0, kNone, &W::Windowgroup},
    {"WindowMenu", "Windowname", "group &name", "Cmd+Shift+H", true, 0, kNone, &W::Windowname},
    {"WindowMenu", "UntitledSeparator", "-", nullptr, false, 0, kNone, nullptr},
    {"WindowMenu", "Windowpref", "P&references\u2026", "Cmd+Y", false, 0, QAction::PreferencesRole,
     &W::Windowpref},
};

// String equality usable in a constant expression. It advances while both characters match and `a`
// has not ended, and is true only if both strings end together. For "ab" against "abc" it stops at
// a's terminator, and '\0' != 'c' gives false.
constexpr bool same(const char* a, const char* b) {
  for (; *a && *a == *b; ++a, ++b) {
  }
  return *a == *b;
}

// A separator has no handler and every other item has one, in a menu of the
// bar, and no two items share a name (the program finds items by name): a
// slip in the table stops the build instead of leaving a dead item.
constexpr bool rowsAreWhole() {
  for (const MenuItemRow& row : kItems) {
    int named = 0;
    // A row counts itself, so exactly one match means its name is unique.
    for (const MenuItemRow& other : kItems) named += same(row.name, other.name) ? 1 : 0;
    if (named != 1) return false;
    const bool separator = same(row.caption, "-");
    // The two flags must differ: a separator with a handler and a real item without one both fail
    // here.
    if (separator == (row.handler != nullptr)) return false;
    if (separator && (row.checkable || row.shortcut)) return false;
    // A choice set is shown with radio marks, so its items must be checkable.
    if (row.choiceSet != 0 && !row.checkable) return false;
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

const std::array<MenuRow, 4>& menuTable() { return kMenus; }

std::span<const MenuItemRow> menuItemTable() { return kItems; }

// Only a leading "Cmd" is rewritten: "Cmd+Shift+S" becomes "Ctrl+Shift+S", and text without that
// prefix is returned unchanged.
QString portableShortcut(const char* shortcut) {
  QString text = QString::fromLatin1(shortcut);
  if (text.startsWith(QLatin1String("Cmd+"))) text.replace(0, 3, QStringLiteral("Ctrl"));
  return text;
}

void buildMenuBar(QMenuBar& bar) {
  // One group per non-zero choice-set number, created when its first item is met. Each group is
  // parented to the bar, so it lives as long as the bar.
  std::map<int, QActionGroup*> choiceSets;
  QList<QKeySequence> standard;  // taken by the platform's standard commands
  // Every item's standard keys are gathered before any shortcut is set. Without this, an item
  // placed before the standard command in the table could take the command's keys, such as
  // Windows' Ctrl+Y for Redo against Preferences' "Cmd+Y".
  for (const MenuItemRow& item : menuItemTable())
    if (item.standardKey != QKeySequence::UnknownKey)
      standard << QKeySequence::keyBindings(item.standardKey);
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
        // A standard key wins over the row's own shortcut text, so that text is not used when both
        // are present.
        if (item.standardKey != QKeySequence::UnknownKey) {
          action->setShortcuts(item.standardKey);
        } else if (item.shortcut) {
          const QKeySequence keys(portableShortcut(item.shortcut));
          // A shortcut equal to one of the standard sequences is dropped, and the item is left
          // with no key.
          if (!standard.contains(keys)) action->setShortcut(keys);
        }
        action->setCheckable(item.checkable);
        if (item.choiceSet != 0) {
          QActionGroup*& set = choiceSets[item.choiceSet];
          if (!set) set = new QActionGroup(&bar);
          set->addAction(action);  // exclusive: shown as radio choices
        }
      }
      // Separators get their name and role too, but findItem skips them, so a separator's name
      // never finds anything.
      action->setObjectName(name);
      action->setMenuRole(item.role);
    }
  }
}

QAction* findItem(const QMenuBar& bar, const QString& name) {
  // Searches every QMenu below the bar and returns the first matching action, or nullptr. Because
  // the compare ignores case, "Window3" finds the item named "window3".
  for (QMenu* menu : bar.findChildren<QMenu*>()) {
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator() && action->objectName().compare(name, Qt::CaseInsensitive) == 0)
        return action;
    }
  }
  return nullptr;
}

}  // namespace tessarin
