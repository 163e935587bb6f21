// Answers the save, page-setup and print dialogs from a script, so no test
// can hang on a dialog, and records what was asked.
#pragma once

#include <QList>
#include <QPrinter>
#include <QStringList>
#include <functional>

#include "output/output_dialogs.hpp"

namespace tessarin::test {

// One answer to a save dialog: the file (empty cancels) and the type chosen
// (empty keeps the one proposed, as Return in the real dialog does).
struct SaveAnswer {
  SaveAnswer(const QString& file = {}, const QString& type = {}) : path(file), mimeType(type) {}
  QString path;
  QString mimeType;
};

class ScriptedOutputDialogs final : public OutputDialogs {
 public:
  // Save dialogs: one answer each, in order.
  QList<SaveAnswer> saveAnswers;
  QStringList saveAsked;     // "title|proposed name"
  QStringList typesOffered;  // by the last save dialog

  // Page setup and print: what the user does with the printer, and whether
  // they confirm. Unset means cancel.
  std::function<bool(QPrinter&)> onPageSetup;
  std::function<bool(QPrinter&)> onPrint;
  int pageSetups = 0;
  int prints = 0;

  // Questions with options: one answer each, in order (-1 cancels); the
  // first option when none is scripted.
  QList<int> chooseAnswers;
  QStringList chooseAsked;  // "title|option|option..."

  QStringList reports;
  bool unexpected = false;  // a save dialog came with no scripted answer
  QString lastType;         // what lastSavedType() says, as a settings store would

  SaveChoice saveFileName(QWidget*, const QString& title, const QStringList& mimeTypes,
                          const QString& proposedName) override {
    saveAsked << title + QLatin1Char('|') + proposedName;
    typesOffered = mimeTypes;
    if (saveAnswers.isEmpty()) {
      unexpected = true;
      return {};
    }
    const SaveAnswer answer = saveAnswers.takeFirst();
    if (answer.path.isEmpty()) return {};
    return {answer.path, answer.mimeType.isEmpty()
                             ? chosen_type(proposedName, mimeTypes, mimeTypes.value(0))
                             : answer.mimeType};
  }
  QString lastSavedType() const override { return lastType; }
  int choose(QWidget*, const QString& title, const QString&, const QStringList& options) override {
    chooseAsked << (QStringList{title} + options).join(QLatin1Char('|'));
    return chooseAnswers.isEmpty() ? 0 : chooseAnswers.takeFirst();
  }
  bool pageSetup(QWidget*, QPrinter& printer) override {
    ++pageSetups;
    return onPageSetup && onPageSetup(printer);
  }
  bool print(QWidget*, QPrinter& printer) override {
    ++prints;
    return onPrint && onPrint(printer);
  }
  void report(QWidget*, const QString& message) override { reports << message; }
};

}  // namespace tessarin::test
