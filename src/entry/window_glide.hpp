// "Select Glide": the direction of a glide plane's translation.
#pragma once

#include "entry/choice_dialog.hpp"

namespace tessarin {

class WindowGlide : public ChoiceDialog {
  Q_OBJECT
 public:
  explicit WindowGlide(EntryChain& chain);
  void PushButton1_Pressed() override;

  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
};

}  // namespace tessarin
