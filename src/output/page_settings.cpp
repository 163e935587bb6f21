/*
 * Turns a QPageLayout into one line of semicolon-separated name=value fields and parses it back,
 * then applies the parsed layout to a printer. Writing and reading share one unit table, so every
 * unit name written reads back. A custom page size carries its dimensions, unit and a
 * percent-encoded name, which keeps spaces and semicolons, the format's separators, out of the
 * name.
 */
#include "output/page_settings.hpp"

#include <QHash>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>
#include <QUrl>
#include <array>
#include <utility>

namespace tessarin {

namespace {

// Names must stay unique and free of spaces and semicolons: unit_from matches the exact text, and
// the size and margins fields are split on spaces.
constexpr std::array<std::pair<QPageLayout::Unit, const char*>, 6> kUnits{{
    {QPageLayout::Millimeter, "mm"},
    {QPageLayout::Point, "pt"},
    {QPageLayout::Inch, "in"},
    {QPageLayout::Pica, "pica"},
    {QPageLayout::Didot, "didot"},
    {QPageLayout::Cicero, "cicero"},
}};

const char* unit_name(QPageLayout::Unit unit) {
  for (const auto& [u, name] : kUnits)
    if (u == unit) return name;
  return "pt";
}

std::optional<QPageLayout::Unit> unit_from(const QString& name) {
  for (const auto& [u, n] : kUnits)
    if (name == QLatin1String(n)) return u;
  return std::nullopt;
}

// Twelve significant digits in 'g' form, so 10 prints as "10" and 1/3 as "0.333333333333".
QString number(qreal v) { return QString::number(v, 'g', 12); }

std::optional<qreal> to_number(const QString& text) {
  bool ok = false;
  const qreal v = text.toDouble(&ok);
  return ok ? std::optional<qreal>(v) : std::nullopt;
}

QString encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

QString size_text(const QPageSize& size) {
  // A standard size is written as its QPageSize key alone, e.g. "size=A4"; size_from finds it
  // again by comparing that key with each size id's.
  if (size.id() != QPageSize::Custom) return QStringLiteral("size=") + size.key();
  // A size the printer defines itself: keep its dimensions and its name.
  const QSizeF d = size.definitionSize();
  QPageLayout::Unit unit = QPageLayout::Point;
  // Point, having no case here, stays as points through the default.
  switch (size.definitionUnits()) {
    case QPageSize::Millimeter: unit = QPageLayout::Millimeter; break;
    case QPageSize::Inch: unit = QPageLayout::Inch; break;
    case QPageSize::Pica: unit = QPageLayout::Pica; break;
    case QPageSize::Didot: unit = QPageLayout::Didot; break;
    case QPageSize::Cicero: unit = QPageLayout::Cicero; break;
    default: break;
  }
  return QStringLiteral("size=custom %1 %2 %3 %4")
      .arg(number(d.width()), number(d.height()), QLatin1String(unit_name(unit)),
           encoded(size.name()));
}

std::optional<QPageSize> size_from(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(' '));
  // A custom size needs exactly five parts (custom, width, height, unit, encoded name); any extra
  // space makes the whole text fail.
  if (parts.value(0) == QLatin1String("custom")) {
    if (parts.size() != 5) return std::nullopt;
    const auto w = to_number(parts[1]), h = to_number(parts[2]);
    const auto unit = unit_from(parts[3]);
    if (!w || !h || !unit || *w <= 0 || *h <= 0) return std::nullopt;
    const QString name = QUrl::fromPercentEncoding(parts[4].toLatin1());
    // QPageSize and QPageLayout list their units in the same order.
    return QPageSize(QSizeF(*w, *h), static_cast<QPageSize::Unit>(*unit), name,
                     QPageSize::ExactMatch);
  }
  if (parts.size() != 1) return std::nullopt;
  // Only a key Qt defines for a standard size is accepted; Custom is skipped because it is written
  // in the custom form instead.
  for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
    const auto sizeId = static_cast<QPageSize::PageSizeId>(id);
    if (sizeId != QPageSize::Custom && QPageSize::key(sizeId) == text) return QPageSize(sizeId);
  }
  return std::nullopt;
}

}  // namespace

QString page_layout_text(const QPageLayout& layout) {
  const QMarginsF m = layout.margins();
  return QStringList{
      size_text(layout.pageSize()),
      QStringLiteral("orientation=") + (layout.orientation() == QPageLayout::Landscape
                                            ? QLatin1String("landscape")
                                            : QLatin1String("portrait")),
      QStringLiteral("units=") + QLatin1String(unit_name(layout.units())),
      QStringLiteral("margins=%1 %2 %3 %4")
          .arg(number(m.left()), number(m.top()), number(m.right()), number(m.bottom())),
      QStringLiteral("mode=") + (layout.mode() == QPageLayout::FullPageMode
                                     ? QLatin1String("fullpage")
                                     : QLatin1String("standard")),
  }
      .join(QLatin1Char(';'));
}

std::optional<QPageLayout> page_layout_from_text(const QString& text) {
  QHash<QString, QString> fields;
  // Each field needs a name before its '=', so an empty field, such as one after a trailing ';',
  // refuses the whole text. Unknown names are kept but never read, and a repeated name keeps its
  // last value.
  for (const QString& field : text.split(QLatin1Char(';'))) {
    const qsizetype eq = field.indexOf(QLatin1Char('='));
    if (eq <= 0) return std::nullopt;
    fields.insert(field.left(eq), field.mid(eq + 1));
  }
  const auto size = size_from(fields.value(QStringLiteral("size")));
  const QString orientation = fields.value(QStringLiteral("orientation"));
  const auto unit = unit_from(fields.value(QStringLiteral("units")));
  const QStringList margins = fields.value(QStringLiteral("margins")).split(QLatin1Char(' '));
  const QString mode = fields.value(QStringLiteral("mode"));
  // A missing field reads as empty, which fails its own check, so all five fields are required.
  if (!size || !unit || margins.size() != 4) return std::nullopt;
  if (orientation != QLatin1String("portrait") && orientation != QLatin1String("landscape"))
    return std::nullopt;
  if (mode != QLatin1String("standard") && mode != QLatin1String("fullpage")) return std::nullopt;
  const auto left = to_number(margins[0]), top = to_number(margins[1]),
             right = to_number(margins[2]), bottom = to_number(margins[3]);
  if (!left || !top || !right || !bottom) return std::nullopt;
  QPageLayout layout(
      *size,
      orientation == QLatin1String("landscape") ? QPageLayout::Landscape : QPageLayout::Portrait,
      QMarginsF(*left, *top, *right, *bottom), *unit);
  layout.setMode(mode == QLatin1String("fullpage") ? QPageLayout::FullPageMode
                                                   : QPageLayout::StandardMode);
  return layout;
}

bool apply_page_settings(QPrinter& printer, const QString& text) {
  const auto layout = page_layout_from_text(text);
  // A layout that parsed can still be refused by setPageLayout, and false is returned then too.
  return layout && printer.setPageLayout(*layout);
}

}  // namespace tessarin
