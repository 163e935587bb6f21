// The menu bar `Menu`: built from one table, items found by name.
#pragma once

#include <QString>
#include <vector>

class QAction;
class QMenuBar;

namespace tessarin {

struct MenuItemRow {
  const char* menu;      // name of the menu that holds the item
  const char* name;      // the item's name; handlers are bound by it
  const char* caption;   // "-" for a separator
  const char* shortcut;  // "Cmd+Z" and so on, or nullptr
};

struct MenuRow {
  const char* name;
  const char* caption;
};

// The three menus, in order, and every item, in menu order.
const std::vector<MenuRow>& menuTable();
const std::vector<MenuItemRow>& menuItemTable();

// "Cmd+Z" as a key sequence on this platform: Ctrl on Linux and Windows,
// the Command key on macOS (Qt maps "Ctrl" to it there).
QString portableShortcut(const char* shortcut);

// Fills `bar` with the three menus and their items. Every item's
// QAction::objectName() is its name; items that carry a check mark are
// checkable (all start unchecked).
void buildMenuBar(QMenuBar& bar);

// The item called `name` (compared without regard to letter case), or nullptr.
QAction* findItem(const QMenuBar& bar, const QString& name);

}  // namespace tessarin
