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
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
};

}  // namespace tessarin
