// Answers the program's modal questions from a script, so no test can hang
// on a dialog, and records what was asked.
#pragma once

#include <QStringList>
#include <QtTest>

#include "widgets/prompts.hpp"

namespace tessarin::test {

class ScriptedPrompts final : public Prompts {
 public:
  QList<int> answers;  // consumed by choice(), in order
  QStringList questions;
  QStringList messages;
  int beeps = 0;

  int choice(QWidget*, const QString& message, const QString& explanation, const QString& action,
             const QString& alternate, const QString& cancel) override {
    questions << message;
    lastButtons = {action, alternate, cancel};
    lastExplanation = explanation;
    if (answers.isEmpty()) {
      unexpected = true;
      return 0;
    }
    return answers.takeFirst();
  }
  void inform(QWidget*, const QString& message) override { messages << message; }
  void beep() override { ++beeps; }

  QStringList textAnswers;  // consumed by askText(), in order; "\x1b" cancels
  QStringList textQuestions;
  std::optional<QString> askText(QWidget*, const QString&, const QString& question) override {
    textQuestions << question;
    if (textAnswers.isEmpty()) {
      unexpected = true;
      return std::nullopt;
    }
    const QString answer = textAnswers.takeFirst();
    if (answer == QLatin1String("\x1b")) return std::nullopt;
    return answer;
  }

  // File dialogs: one answer each, in order; an empty path cancels.
  QStringList fileAnswers;
  QStringList fileAsked;  // "open|title" or "save|title|proposed name"
  std::optional<QString> chooseFile(QWidget*, const QString& title, const QString&,
                                    const QString& proposedName, bool save) override {
    fileAsked << (save ? QStringLiteral("save|%1|%2").arg(title, proposedName)
                       : QStringLiteral("open|%1").arg(title));
    if (fileAnswers.isEmpty()) {
      unexpected = true;
      return std::nullopt;
    }
    const QString path = fileAnswers.takeFirst();
    if (path.isEmpty()) return std::nullopt;
    return path;
  }

  QStringList lastButtons;
  QString lastExplanation;
  bool unexpected = false;  // a question came with no scripted answer
};

}  // namespace tessarin::test
