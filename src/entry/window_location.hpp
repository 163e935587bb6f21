// The general position dialog: the point all equivalent positions come from.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "model/module1.hpp"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tessarin {

class Prompts;

// What "Use a clear general position" is told for the point typed: a clear
// general position near it, or why there is none.
struct ClearPositionAnswer {
  std::optional<std::array<double, 3>> position;
  std::string why;
};
using ClearPositionFinder = std::function<ClearPositionAnswer(const std::array<double, 3>& start)>;

class WindowLocation : public QDialog {
  Q_OBJECT
 public:
  // Sets the general position of `record`, telling the user through
  // `prompts` what it refuses, and calls `refresh` once it has changed.
  // `clearNear` finds the clear position the third button fills in.
  WindowLocation(Module1& record, Prompts& prompts, std::function<void()> refresh,
                 ClearPositionFinder clearNear = {});

  void Event_Opening();
  void PushButton1_Pressed();  // OK
  void PushButton2_Pressed();  // Default
  void PushButton3_Pressed();  // Use a clear general position

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLineEdit* textfield1;
  QLineEdit* textfield2;
  QLineEdit* textfield3;
  QPushButton* PushButton1;
  QPushButton* PushButton2;
  QPushButton* PushButton3;

 private:
  Module1& record_;
  Prompts& prompts_;
  std::function<void()> refresh_;
  ClearPositionFinder clearNear_;
};

}  // namespace tessarin
