// What the program keeps between runs in the platform's settings store: the
// preferences, the display switches and the view shown, the main window's
// size and place, and the constructions opened or saved last. (The file
// dialogs keep their own folders and types in the same store.)
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

#include "model/types.hpp"

class QSettings;

namespace tessarin {

struct KeptSettings {
  // Preferences, as the record holds them.
  Integer linethickness = 2;
  Integer ifont = 2;
  Integer ipf = 4;
  bool istamp = true;
  bool istep = true;
  // Display switches and the view shown (0 all three, 1 ab, 2 bc, 3 ca).
  Integer sym = 1;
  Integer eqpos = 0;
  bool complete = false;
  bool colour = true;
  int view = 0;
  // The main window: its content area and the top-left corner of its frame.
  std::optional<QSize> content;
  std::optional<QPoint> position;
  // Constructions opened or saved, the latest first.
  QStringList recent;

  bool operator==(const KeptSettings&) const = default;
};

// How many constructions Open Recent lists.
inline constexpr int kRecentFiles = 8;

struct SettingsRead {
  KeptSettings kept;
  // One line for standard error when the store could not be read, or held
  // values this program does not know (each of those is left at its
  // default); empty when all was well.
  QString warning;
};

// Reads what `store` keeps. A damaged store gives the defaults.
SettingsRead read_settings(const QSettings& store);
void write_settings(QSettings& store, const KeptSettings& kept);

// `list` with `path` first, each file once, at most kRecentFiles of them.
QStringList recent_with(const QStringList& list, const QString& path);
// `list` without the files that are gone.
QStringList existing_files(const QStringList& list);

}  // namespace tessarin
