// "Select Plane": where a mirror or glide plane cuts its normal.
#pragma once

#include "entry/choice_dialog.hpp"

namespace tessarin {

class WindowPlane : public ChoiceDialog {
  Q_OBJECT
 public:
  explicit WindowPlane(EntryChain& chain);
  void PushButton1_Pressed() override;

  QLabel* Label2;
  QRadioButton* RadioButton1;  // 0
  QRadioButton* RadioButton2;  // 1/4
  QRadioButton* RadioButton3;  // 1/2
  // 1/8, 3/8, 5/8, 7/8, where only a d-glide stands: a second row offered to
  // a glide in an F- or I-centred orthorhombic cell, null otherwise.
  QRadioButton* RadioButton4 = nullptr;
  QRadioButton* RadioButton5 = nullptr;
  QRadioButton* RadioButton6 = nullptr;
  QRadioButton* RadioButton7 = nullptr;
};

}  // namespace tessarin
