// One element chain: the menu command, its dialogs one after another, and
// the final step that applies the element. The chain remembers its element
// kind, so its route never depends on fields a repaint may touch.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

#include "model/construction.hpp"

namespace tessarin {

class EntryChain;
class Prompts;

// Base of the chain's dialogs: closing one with its close box (or Escape)
// abandons the chain.
class ElementDialog : public QDialog {
  Q_OBJECT
 public:
  ElementDialog(EntryChain& chain, const QString& title, int width, int height);
  // Closes the dialog as the chain moves on, without abandoning it.
  void finish();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  EntryChain& chain_;

 private:
  bool finishing_ = false;
};

class EntryChain {
 public:
  // Edits `record`; tells the user through `prompts` (over `parent`) why a
  // step is refused; calls `refresh` when the views must be redrawn.
  EntryChain(Module1& record, Prompts& prompts, QWidget* parent, std::function<void()> refresh)
      : record_(record), prompts_(prompts), parent_(parent), refresh_(std::move(refresh)) {}

  // The record the chain edits; its dialogs read their questions from it.
  const Module1& record() const { return record_; }

  // A Symmetry menu command: abandons any open chain, then starts the entry
  // (or says why the diagram cannot take another step) and shows the first
  // dialog.
  void start(Element e);
  // Closes the open dialog, if any, and drops the unfinished entry.
  void abandon();

  bool isOpen() const { return !dialog_.isNull(); }
  ElementDialog* dialog() const { return dialog_.data(); }
  Element element() const { return element_; }

  // The dialogs' OK buttons.
  void axisChosen(Integer axis);
  void planeChosen(Integer quarters);
  void glideChosen(Integer direction);
  void pointChosen(Integer x, Integer y, Integer z);
  void centringChosen(Integer cent);

  // The open dialog was closed by the user.
  void closedByUser(ElementDialog* dialog);

 private:
  void show(Dialog d);
  void advance(Dialog from, const Outcome& outcome);

  void refresh() const {
    if (refresh_) refresh_();
  }

  Module1& record_;
  Prompts& prompts_;
  QWidget* parent_;
  std::function<void()> refresh_;
  Element element_ = Element::Mirror;
  QPointer<ElementDialog> dialog_;
};

}  // namespace tessarin
