// "Select Plane": where a mirror or glide plane cuts its normal.
#pragma once

#include "entry/entry_chain.hpp"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tessarin {

class WindowPlane : public ElementDialog {
  Q_OBJECT
 public:
  explicit WindowPlane(EntryChain& chain);
  void PushButton1_Pressed();

  QLabel* Label1;
  QLabel* Label2;
  QGroupBox* GroupBox1;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QPushButton* PushButton1;
};

}  // namespace tessarin
