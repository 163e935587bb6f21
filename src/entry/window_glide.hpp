// "Select Glide": the direction of a glide plane's translation.
#pragma once

#include "entry/entry_chain.hpp"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tessarin {

class WindowGlide : public ElementDialog {
  Q_OBJECT
 public:
  explicit WindowGlide(EntryChain& chain);
  void PushButton1_Pressed();

  QLabel* Label1;
  QGroupBox* GroupBox1;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QPushButton* PushButton1;
};

}  // namespace tessarin
