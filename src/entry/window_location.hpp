// The general position dialog: the point all equivalent positions come from.
#pragma once

#include <QDialog>
#include <functional>

#include "model/module1.hpp"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tessarin {

class Prompts;

class WindowLocation : public QDialog {
  Q_OBJECT
 public:
  // Sets the general position of `record`, telling the user through
  // `prompts` what it refuses, and calls `refresh` once it has changed.
  WindowLocation(Module1& record, Prompts& prompts, std::function<void()> refresh);

  void Event_Opening();
  void PushButton1_Pressed();  // OK
  void PushButton2_Pressed();  // Default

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

 private:
  Module1& record_;
  Prompts& prompts_;
  std::function<void()> refresh_;
};

}  // namespace tessarin
