// "Select Point": where an axis crosses the plane normal to it, or where an
// inversion centre is.
#pragma once

#include "entry/entry_chain.hpp"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tessarin {

class WindowPoint : public ElementDialog {
  Q_OBJECT
 public:
  explicit WindowPoint(EntryChain& chain);
  void PushButton1_Pressed();

  QLabel* Label1;
  QLabel* Label2;
  QGroupBox* GroupBox1;
  QGroupBox* GroupBox2;
  QGroupBox* GroupBox3;
  QRadioButton* RadioButton[10] = {};  // RadioButton1 .. RadioButton9
  QPushButton* PushButton1;
};

}  // namespace tessarin
