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
// (empty keeps the first offered).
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

  QStringList reports;
  bool unexpected = false;  // a save dialog came with no scripted answer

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
    return {answer.path, answer.mimeType.isEmpty() ? mimeTypes.value(0) : answer.mimeType};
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
