/*
 * Turns a named group and the construction into the text of the "Space group" window, and shows
 * that text there. group_window_text builds the lines: only the problem when the group was not
 * identified; otherwise the name block or a hidden-name note, any warnings, the centring, the
 * numbered operations and each operation's image of the general position. WindowGroup is a
 * read-only fixed-font text area. show_report refills it only when the text differs, and widens
 * the window to fit the longest line.
 */
#include "shell/window_group.hpp"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

#include "model/text.hpp"

namespace tessarin {

namespace {

// The image of the general position under `op`, reduced into [0, 1): what
// the student sees drawn.
QString coordinates_at(const GroupOperation& op, const Module1& m) {
  // Applies op to the general position, taken from the first column of pos rows 1 to 3.
  const std::array<double, 3> image =
      apply(op, {static_cast<double>(m.pos[1][1]), static_cast<double>(m.pos[2][1]),
                 static_cast<double>(m.pos[3][1])});
  QStringList parts;
  for (double value : image) {
    // Reduces into [0, 1): -0.25 gives 0.75 and 1.25 gives 0.25. A tiny negative value can round
    // to exactly 1 after its floor is subtracted, so the next line turns that into 0.
    value -= std::floor(value);
    if (value >= 1) value = 0;
    parts << QString::fromStdString(shortest_text(static_cast<float>(value)));
  }
  return parts.join(QStringLiteral(", "));
}

}  // namespace

QString group_window_text(const GroupReport& r, const Module1& m, bool showName) {
  QStringList lines;
  // Without an identification the whole text is the single problem line.
  if (!r.identified()) {
    lines << QStringLiteral("This construction cannot be named: %1")
                 .arg(QString::fromStdString(r.problem));
    return lines.join(QLatin1Char('\n'));
  }
  if (showName) {
    lines << QString::fromStdString(r.description());
    lines << QStringLiteral("Short symbol: %1").arg(QString::fromStdString(r.short_symbol));
    if (!r.setting.empty())
      lines << QStringLiteral("Setting: %1 of %2")
                   .arg(QString::fromStdString(r.setting),
                        QString::fromStdString(r.standard_symbol));
    if (r.origin_choice != 0) lines << QStringLiteral("Origin choice %1").arg(r.origin_choice);
    if (!r.cell.empty())
      lines << QStringLiteral("Named in the cell %1").arg(QString::fromStdString(r.cell));
  } else {
    lines << QStringLiteral("(The group's name is hidden: Display \u25b8 group name.)");
  }
  lines << QString();
  for (const UndeclaredTranslation& t : r.undeclared)
    lines << QStringLiteral("Warning: %1.").arg(QString::fromStdString(translation_warning(t)));
  // A blank line follows the warnings only when there were some, so with none a single blank comes
  // before Centring.
  if (!r.undeclared.empty()) lines << QString();
  lines << QStringLiteral("Centring: %1").arg(QString::fromStdString(r.centring_text));
  lines << QString() << QStringLiteral("Symmetry operations");
  for (const GroupOperation& op : r.operations)
    lines << QStringLiteral("(%1) %2").arg(op.number).arg(QString::fromStdString(op.symbol));
  lines << QString() << QStringLiteral("Coordinates");
  // Lists the operations again in the same order and numbering, each with its triplet and the
  // reduced image of the general position.
  for (const GroupOperation& op : r.operations)
    lines << QStringLiteral("(%1) %2    = %3")
                 .arg(op.number)
                 .arg(QString::fromStdString(op.triplet))
                 .arg(coordinates_at(op, m));
  return lines.join(QLatin1Char('\n'));
}

WindowGroup::WindowGroup(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinMaxButtonsHint | Qt::CustomizeWindowHint) {
  setObjectName(QStringLiteral("WindowGroup"));
  setWindowTitle(QStringLiteral("Space group"));
  resize(420, 520);
  TextArea1 = new QPlainTextEdit(this);
  TextArea1->setObjectName(QStringLiteral("TextArea1"));
  TextArea1->setReadOnly(true);
  TextArea1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  TextArea1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  TextArea1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(TextArea1);
  // A window that only shows: Escape puts it away, as it does a dialog.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void WindowGroup::show_report(const GroupReport& report, const Module1& m, bool showName) {
  const QString text = group_window_text(report, m, showName);
  // Every refresh reports the group again; the same text keeps its scroll.
  if (text == TextArea1->toPlainText()) return;
  TextArea1->setPlainText(text);

  const QFontMetrics metrics(TextArea1->font());
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  // Around the text: the layout's margins, the frame, the document's
  // margins and the vertical scroll bar.
  const QMargins margins = layout()->contentsMargins();
  // Example: widest 380, layout margins 6 and 6, frame 1, document margin 4 and a 15-pixel scroll
  // bar give 380+12+2+8+15+4 = 421, just over the starting width of 420.
  const int needed = widest + margins.left() + margins.right() + 2 * TextArea1->frameWidth() +
                     2 * static_cast<int>(std::ceil(TextArea1->document()->documentMargin())) +
                     TextArea1->verticalScrollBar()->sizeHint().width() + 4;
  // The window only widens here; a narrower text leaves its width as it is.
  if (needed <= width()) return;
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  // Growth is capped 40 pixels short of the screen's available width; with no screen the cap is
  // the needed width itself, and the height is always kept.
  const int room = screen ? screen->availableGeometry().width() - 40 : needed;
  resize(std::max(width(), std::min(needed, room)), height());
}

}  // namespace tessarin
