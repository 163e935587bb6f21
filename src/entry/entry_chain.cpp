/*
 * Runs one element entry as a chain of non-modal dialogs. start begins the entry on record_ and
 * shows the first dialog. Each dialog's answer reaches record_ through a Chosen method and then
 * advance, which shows the next dialog or, when none is left, redraws. dialog_ holds only the
 * current dialog. A failed answer, a new start, or the user closing that dialog abandons the entry
 * and redraws.
 */
#include "entry/entry_chain.hpp"

#include <QCloseEvent>

#include "entry/window_center.hpp"
#include "entry/window_glide.hpp"
#include "entry/window_line.hpp"
#include "entry/window_plane.hpp"
#include "entry/window_point.hpp"
#include "widgets/prompts.hpp"

namespace tessarin {

ElementDialog::ElementDialog(EntryChain& chain, const QString& title, int width, int height)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::CustomizeWindowHint),
      chain_(chain) {
  setWindowTitle(title);
  setFixedSize(width, height);
  setModal(false);
  // Dialogs are top-level, non-modal and delete themselves when closed, so the chain keeps only
  // dialog_, which it clears rather than deletes.
  setAttribute(Qt::WA_DeleteOnClose);
}

void ElementDialog::finish() {
  // finishing_ marks a close made by the chain, so closeEvent does not report it back as if the
  // user had closed the dialog.
  finishing_ = true;
  close();
}

void ElementDialog::closeEvent(QCloseEvent* event) {
  if (!finishing_) chain_.closedByUser(this);
  // QDialog's own handler would call reject(), which closes again.
  event->accept();
}

// Escape calls reject; routing it through close makes it count as the user closing the dialog.
void ElementDialog::reject() { close(); }

void EntryChain::start(Element e) {
  abandon();
  if (const Outcome o = begin_entry(record_, e); !o) {
    prompts_.inform(parent_, QString::fromStdString(o.message));
    return;
  }
  element_ = e;
  show(first_dialog(e, is_monoclinic(record_)));
}

void EntryChain::abandon() {
  if (!dialog_) return;
  ElementDialog* d = dialog_.data();
  // dialog_ is cleared before the dialog closes, so the chain keeps no pointer to a window that is
  // about to delete itself.
  dialog_.clear();
  abandon_entry(record_);
  d->finish();
  refresh();  // the unfinished entry may have been drawn
}

void EntryChain::closedByUser(ElementDialog* dialog) {
  if (dialog != dialog_.data()) return;
  dialog_.clear();
  abandon_entry(record_);
  refresh();
}

void EntryChain::show(Dialog d) {
  ElementDialog* dialog = nullptr;
  switch (d) {
    case Dialog::Line: dialog = new WindowLine(*this); break;
    case Dialog::Plane: dialog = new WindowPlane(*this); break;
    case Dialog::Glide: dialog = new WindowGlide(*this); break;
    case Dialog::Point: dialog = new WindowPoint(*this); break;
    case Dialog::Center: dialog = new WindowCenter(*this); break;
    case Dialog::None: return;
  }
  dialog_ = dialog;
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

void EntryChain::advance(Dialog from, const Outcome& outcome) {
  ElementDialog* current = dialog_.data();
  dialog_.clear();
  if (!outcome) {
    // The diagram cannot hold the result: nothing of the step stays.
    abandon_entry(record_);
    if (current) current->finish();
    prompts_.inform(parent_, QString::fromStdString(outcome.message));
    refresh();
    return;
  }
  const Dialog next = dialog_after(element_, from);
  if (next == Dialog::None)
    refresh();
  else
    show(next);
  if (current) current->finish();
}

void EntryChain::axisChosen(Integer axis) {
  // answer_axis reports no failure, so an axis answer always advances to the next step.
  answer_axis(record_, axis);
  advance(Dialog::Line, Outcome::success());
}

void EntryChain::planeChosen(Integer quarters) {
  advance(Dialog::Plane, answer_plane(record_, quarters));
}

void EntryChain::glideChosen(Integer direction) {
  advance(Dialog::Glide, answer_glide(record_, direction));
}

void EntryChain::pointChosen(Integer x, Integer y, Integer z) {
  advance(Dialog::Point, answer_point(record_, x, y, z));
}

void EntryChain::centringChosen(Integer cent) {
  advance(Dialog::Center, answer_centring(record_, cent));
}

}  // namespace tessarin
