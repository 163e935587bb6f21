// The menu bar `Menu`: built from one table, items found by name.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QString>
#include <array>
#include <span>

class QMenuBar;

namespace tessarin {

class Window1;

struct MenuRow {
  const char* name;
  const char* caption;  // with "&" before the letter that opens it with Alt
};

// One row per item: everything about it is written here once.
struct MenuItemRow {
  const char* menu;      // name of the menu that holds the item
  const char* name;      // the item's name, as the program looks it up
  const char* caption;   // "-" for a separator
  const char* shortcut;  // "Cmd+Z" and so on, or nullptr
  bool checkable;        // carries a check mark, set from the program's state
  int choiceSet;         // items with the same non-zero number are one exclusive choice
  QAction::MenuRole role;
  void (Window1::*handler)();  // nullptr for a separator
  // The platform's own keys for the command, where it has a standard one;
  // they take precedence over any other item's shortcut.
  QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey;
};

// The menus, in order, and every item, in menu order.
const std::array<MenuRow, 4>& menuTable();
std::span<const MenuItemRow> menuItemTable();

// "Cmd+Z" as a key sequence on this platform: Ctrl on Linux and Windows,
// the Command key on macOS (Qt maps "Ctrl" to it there).
QString portableShortcut(const char* shortcut);

// Fills `bar` with the menus and their items. Every item's
// QAction::objectName() is its name; checkable items start unchecked. Where
// a platform's standard keys for one command (Redo's Ctrl+Y on Windows) are
// another item's shortcut, the standard command keeps them.
void buildMenuBar(QMenuBar& bar);

// The item called `name` (compared without regard to letter case), or nullptr.
QAction* findItem(const QMenuBar& bar, const QString& name);

}  // namespace tessarin
