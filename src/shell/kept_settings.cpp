/*
 * Reads and writes, through QSettings, the kept preferences, display choices, window size and
 * position, and recent files. read_settings starts from the KeptSettings defaults, and a Reader
 * overwrites each field only with a readable value in range. The keys that fail are gathered into
 * one warning. A store with a read error yields the defaults and its own warning. write_settings
 * stores every field and syncs. recent_with and existing_files maintain the recent-file list.
 */
#include "shell/kept_settings.hpp"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tessarin {

namespace {

// Reads one value: absent keeps the default quietly; present but not a
// value this program writes keeps the default and is named in the warning.
class Reader {
 public:
  explicit Reader(const QSettings& store) : store_(store) {}

  void integer(const char* key, Integer& value, Integer low, Integer high) {
    const QVariant v = store_.value(QLatin1String(key));
    if (!v.isValid()) return;
    bool ok = false;
    // The value is parsed from its text, so a stored string like " 3 " reads as 3, while "3.5"
    // fails and the key is named. Both bounds are inclusive.
    const qlonglong read = v.toString().trimmed().toLongLong(&ok);
    if (ok && read >= low && read <= high)
      value = read;
    else
      bad_ << QLatin1String(key);
  }

  void flag(const char* key, bool& value) {
    const QVariant v = store_.value(QLatin1String(key));
    if (!v.isValid()) return;
    // The comparison ignores case, so "TRUE" is accepted, but "1" is named as bad.
    const QString text = v.toString().trimmed().toLower();
    if (text == QLatin1String("true"))
      value = true;
    else if (text == QLatin1String("false"))
      value = false;
    else
      bad_ << QLatin1String(key);
  }

  template <class T>
  void optional(const char* key, std::optional<T>& value, bool (*fits)(const T&)) {
    const QVariant v = store_.value(QLatin1String(key));
    if (!v.isValid()) return;
    // The value must both convert to T and pass fits; either failure keeps the default.
    if (v.canConvert<T>() && fits(v.value<T>()))
      value = v.value<T>();
    else
      bad_ << QLatin1String(key);
  }

  void files(const char* key, QStringList& value) {
    const QVariant v = store_.value(QLatin1String(key));
    if (!v.isValid()) return;
    const QStringList list = v.toStringList();
    // A list longer than ten times the kept count is named as bad; a shorter one is cut to its
    // first kRecentFiles entries.
    if (v.canConvert<QStringList>() && list.size() <= 10 * kRecentFiles)
      value = list.mid(0, kRecentFiles);
    else
      bad_ << QLatin1String(key);
  }

  const QStringList& bad() const { return bad_; }

 private:
  const QSettings& store_;
  QStringList bad_;
};

// Sizes and places a screen could show: the window's own limits.
bool fitsContent(const QSize& s) {
  // Example: 50 x 600 is rejected, because the width is under 64.
  return s.width() >= 64 && s.height() >= 64 && s.width() <= 32000 && s.height() <= 32000;
}
bool fitsPosition(const QPoint& p) {
  return std::abs(p.x()) <= 100000 && std::abs(p.y()) <= 100000;
}

}  // namespace

SettingsRead read_settings(const QSettings& store) {
  SettingsRead out;
  const QString where = QDir::toNativeSeparators(store.fileName());
  // On a read error no key is read at all, and every field keeps its default.
  if (store.status() != QSettings::NoError) {
    out.warning = QStringLiteral(
                      "tessarin: the settings in %1 could not be read; starting with "
                      "the defaults")
                      .arg(where);
    return out;
  }
  KeptSettings& k = out.kept;
  Reader r(store);
  r.integer("Preferences/linethickness", k.linethickness, 1, 5);
  r.integer("Preferences/ifont", k.ifont, -2, 6);
  // Example: 3 passes the range check but is odd, so it resets to the default without being named
  // in the warning.
  if (k.ifont % 2 != 0) k.ifont = KeptSettings{}.ifont;  // only the even offsets are offered
  r.integer("Preferences/ipf", k.ipf, 0, 5);
  r.flag("Preferences/istamp", k.istamp);
  r.flag("Preferences/istep", k.istep);
  r.integer("Display/sym", k.sym, 0, 1);
  r.integer("Display/eqpos", k.eqpos, 0, 1);
  r.flag("Display/complete", k.complete);
  r.flag("Display/colour", k.colour);
  Integer view = k.view;
  r.integer("Display/view", view, 0, 3);
  k.view = view;
  r.optional<QSize>("Window/content", k.content, fitsContent);
  r.optional<QPoint>("Window/position", k.position, fitsPosition);
  r.files("Files/recent", k.recent);
  // The warning names every key that failed, separated by commas; only those keys fell back to
  // their defaults.
  if (!r.bad().isEmpty())
    out.warning = QStringLiteral(
                      "tessarin: ignoring settings in %1 this program does not "
                      "understand (%2); using the defaults for them")
                      .arg(where, r.bad().join(QStringLiteral(", ")));
  return out;
}

void write_settings(QSettings& store, const KeptSettings& k) {
  // Integers are written as qlonglong, and the reader parses them back from their text.
  store.setValue(QStringLiteral("Preferences/linethickness"),
                 static_cast<qlonglong>(k.linethickness));
  store.setValue(QStringLiteral("Preferences/ifont"), static_cast<qlonglong>(k.ifont));
  store.setValue(QStringLiteral("Preferences/ipf"), static_cast<qlonglong>(k.ipf));
  store.setValue(QStringLiteral("Preferences/istamp"), k.istamp);
  store.setValue(QStringLiteral("Preferences/istep"), k.istep);
  store.setValue(QStringLiteral("Display/sym"), static_cast<qlonglong>(k.sym));
  store.setValue(QStringLiteral("Display/eqpos"), static_cast<qlonglong>(k.eqpos));
  store.setValue(QStringLiteral("Display/complete"), k.complete);
  store.setValue(QStringLiteral("Display/colour"), k.colour);
  store.setValue(QStringLiteral("Display/view"), k.view);
  // An absent size or position writes nothing, so any value already stored under that key is left
  // as it was.
  if (k.content) store.setValue(QStringLiteral("Window/content"), *k.content);
  if (k.position) store.setValue(QStringLiteral("Window/position"), *k.position);
  store.setValue(QStringLiteral("Files/recent"), k.recent);
  // sync writes the store out now rather than whenever QSettings next does.
  store.sync();
}

QStringList recent_with(const QStringList& list, const QString& path) {
  // The new path is made absolute, and entries equal to it are skipped. Example: adding B to [A,
  // B, C] gives [B, A, C], at most kRecentFiles long.
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList out{absolute};
  for (const QString& file : list)
    if (out.size() < kRecentFiles && file != absolute) out << file;
  return out;
}

QStringList existing_files(const QStringList& list) {
  QStringList out;
  // Entries that are no longer regular files are dropped, and the rest keep their order.
  for (const QString& file : list)
    if (QFileInfo(file).isFile()) out << file;
  return out;
}

}  // namespace tessarin
