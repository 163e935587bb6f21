// The general position dialog: the point all equivalent positions come from.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tessarin {

class Window1;

class WindowLocation : public QDialog {
  Q_OBJECT
 public:
  explicit WindowLocation(Window1& window);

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
  Window1& window_;
};

}  // namespace tessarin
