// "Select Centering": the lattice centring type.
#pragma once

#include "entry/entry_chain.hpp"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tessarin {

class WindowCenter : public ElementDialog {
  Q_OBJECT
 public:
  explicit WindowCenter(EntryChain& chain);
  void PushButton1_Pressed();

  QLabel* Label1;
  QGroupBox* GroupBox1;
  QRadioButton* RadioButton[7] = {};  // RadioButton1 .. RadioButton6: P, A, B, C, I, F
  QPushButton* PushButton1;
};

}  // namespace tessarin
