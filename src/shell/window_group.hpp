// "Space group": the group the construction generates, its name, setting and
// origin, its centring vectors, its operations as the International Tables
// write them, and the coordinates of the general position.
#pragma once

#include <QWidget>

#include "group/identify.hpp"

class QPlainTextEdit;

namespace tessarin {

class WindowGroup : public QWidget {
  Q_OBJECT
 public:
  explicit WindowGroup(QWidget* parent = nullptr);

  // Shows `report` for the record `m` (its general position); without
  // `showName` the group's name and number are left out, for exercises.
  // The window widens, as far as the screen allows, for a line that does
  // not fit; longer ones wrap, so an operation never needs scrolling
  // sideways.
  void show_report(const GroupReport& report, const Module1& m, bool showName);

  QPlainTextEdit* TextArea1 = nullptr;
};

// The window's text, as a pure function for tests.
QString group_window_text(const GroupReport& report, const Module1& m, bool showName);

}  // namespace tessarin
