// Answers the save, page-setup and print dialogs from a script, so no test
// can hang on a dialog, and records what was asked.
#pragma once

#include <QPrinter>
#include <QStringList>
#include <functional>

#include "output/output_dialogs.hpp"

namespace tessarin::test {

class ScriptedOutputDialogs final : public OutputDialogs {
 public:
  // Save dialogs: one answer each, in order; an empty path cancels.
  QStringList saveAnswers;
  QStringList saveAsked;  // "mime type|proposed name"

  // Page setup and print: what the user does with the printer, and whether
  // they confirm. Unset means cancel.
  std::function<bool(QPrinter&)> onPageSetup;
  std::function<bool(QPrinter&)> onPrint;
  int pageSetups = 0;
  int prints = 0;

  QStringList reports;
  bool unexpected = false;  // a save dialog came with no scripted answer

  QString saveFileName(QWidget*, const QString& mimeType, const QString& proposedName) override {
    saveAsked << mimeType + QLatin1Char('|') + proposedName;
    if (saveAnswers.isEmpty()) {
      unexpected = true;
      return {};
    }
    return saveAnswers.takeFirst();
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
