/*
 * Decides whether the general position's circles can be read and, when they cannot, shows a
 * dismissible notice offering a clear position nearby. follow() works the answer out again only
 * when the revision, the positions switch or the line thickness has changed since its last call.
 * It keeps the result in crowded_ and found_, and a dismissal lasts until one of those three
 * inputs changes. The window places the notice with place() and gives the views whatever height
 * takenHeight() leaves. find_clear_position runs the same search for other callers and returns a
 * reason instead of a position when there is none.
 */
#include "shell/position_notice.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "group/elements.hpp"
#include "model/text.hpp"
#include "render/clear_position.hpp"
#include "render/views.hpp"

namespace tessarin {

namespace {

bool any(const std::array<bool, 4>& views) {
  return std::any_of(views.begin(), views.end(), [](bool b) { return b; });
}

// "The circles of the general position overlap one another and touch
// symmetry elements in the ab and ca views."
QString crowding_text(const PositionCrowding& c) {
  QStringList views;
  // Collects the name of each view where either kind of crowding was found, in kViews order.
  for (const View& v : kViews) {
    const auto i = static_cast<std::size_t>(v.number);
    if (c.circles[i] || c.elements[i]) views << QString::fromLatin1(v.name);
  }
  // Three names give "in all three views" and two give "in the ab and ca views". Otherwise the
  // first name is used.
  const QString where =
      views.size() == 3 ? QStringLiteral("in all three views")
      : views.size() == 2
          ? QStringLiteral("in the %1 and %2 views").arg(views.first(), views.last())
          : QStringLiteral("in the %1 view").arg(views.value(0));
  const bool circles = any(c.circles), elements = any(c.elements);
  // Both kinds of crowding, circles only, or elements only. The last case is taken whenever the
  // circles are not flagged.
  const QString what = circles && elements
                           ? QStringLiteral("overlap one another and touch symmetry elements")
                       : circles ? QStringLiteral("overlap one another")
                                 : QStringLiteral("touch symmetry elements");
  return QStringLiteral("The circles of the general position %1 %2.").arg(what, where);
}

// "0.0625, 0.0625, 0.1", as the position dialog shows each coordinate.
QString position_text(const std::array<double, 3>& p) {
  QStringList parts;
  // Each coordinate is narrowed to float before shortest_text, so the text matches what the
  // position dialog shows.
  for (double c : p) parts << QString::fromStdString(shortest_text(static_cast<float>(c)));
  return parts.join(QStringLiteral(", "));
}

}  // namespace

ClearPositionAnswer find_clear_position(const Module1& m, const GroupReport& report,
                                        const std::array<double, 3>& start) {
  const GroupElements elements = group_elements(m, report);
  // Without an exact element list no search is made, and the answer quotes the elements' own
  // problem, ended with a full stop.
  if (!elements.exact)
    return {std::nullopt,
            "Which positions are clear is known only for a group named with all its elements: " +
                elements.problem + "."};
  if (auto found = clear_position(m, report, elements, start)) return {found, {}};
  return {std::nullopt, "No clear general position was found near this one."};
}

PositionNotice::PositionNotice(QWidget* parent,
                               std::function<void(const std::array<double, 3>&)> use)
    : QFrame(parent), onUse_(std::move(use)) {
  setObjectName(QStringLiteral("PositionNotice"));
  // The look of the notice of an undeclared translation, which it stands
  // beneath.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0xff, 0xf1, 0xa8));
  p.setColor(QPalette::WindowText, Qt::black);
  setPalette(p);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 4, 4, 4);
  text_ = new QLabel(this);
  text_->setTextFormat(Qt::PlainText);
  text_->setWordWrap(true);
  use_ = new QPushButton(QStringLiteral("Use a clear general position"), this);
  use_->setObjectName(QStringLiteral("UseClearPosition"));
  // Does nothing unless a position was found and a callback was given. follow() also disables the
  // button when nothing was found.
  connect(use_, &QPushButton::clicked, this, [this] {
    if (found_ && onUse_) onUse_(*found_);
  });
  auto* dismiss = new QToolButton(this);
  dismiss->setText(QStringLiteral("\u2715"));
  dismiss->setToolTip(QStringLiteral("Dismiss"));
  dismiss->setAutoRaise(true);
  // dismissed_ keeps the notice hidden through later follow() calls until its inputs change. The
  // signal lets the window give the room back to the views.
  connect(dismiss, &QToolButton::clicked, this, [this] {
    dismissed_ = true;
    hide();
    emit dismissed();
  });
  layout->addWidget(text_, 1);
  layout->addWidget(use_, 0, Qt::AlignVCenter);
  layout->addWidget(dismiss, 0, Qt::AlignTop);
  hide();
}

bool PositionNotice::follow(const Module1& m, const GroupReport& report) {
  const bool wasShown = !isHidden();
  // The -1 starting values make the first call recompute whenever the record's eqpos and line
  // thickness are not -1.
  if (m.revision != revision_ || m.eqpos != eqpos_ || m.linethickness != linethickness_) {
    revision_ = m.revision;
    eqpos_ = m.eqpos;
    linethickness_ = m.linethickness;
    // Cleared before the check, so a previous result never survives a change. Positions that are
    // hidden, an unidentified group or an inexact element list all leave the notice off.
    dismissed_ = false;
    crowded_ = false;
    found_.reset();
    // Only circles that show can be in the way.
    if (m.eqpos == 1 && report.identified()) {
      const GroupElements elements = group_elements(m, report);
      const std::array<double, 3> at = general_position(m);
      const PositionCrowding crowding = position_crowding(m, report, elements, at);
      // An inexact element list gives no notice at all, rather than a notice that cannot offer a
      // position.
      if (elements.exact && !crowding.clear()) {
        crowded_ = true;
        found_ = clear_position(m, report, elements, at);
        text_->setText(crowding_text(crowding) +
                       (found_
                            ? QStringLiteral(" A clear one nearby: %1.").arg(position_text(*found_))
                            : QStringLiteral(" No clear general position was found nearby.")));
        use_->setEnabled(found_.has_value());
      }
    }
  }
  setVisible(crowded_ && !dismissed_);
  // True when visibility changed either way, so the caller lays the canvases out again only then.
  return wasShown != !isHidden();
}

void PositionNotice::place(int top, int width) {
  // The label wraps, so the height depends on the width. A result of zero or less means the frame
  // gave no height for this width, and the size hint's height is used instead.
  const int h = heightForWidth(width);
  setGeometry(0, top, width, h > 0 ? h : sizeHint().height());
}

int PositionNotice::takenHeight() const { return isHidden() ? 0 : height(); }

}  // namespace tessarin
