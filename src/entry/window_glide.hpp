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
  // "d", a quarter along both in-plane axes: offered in an F- or I-centred
  // orthorhombic cell, null otherwise. A plane at an eighth position takes
  // nothing else, so there it is the only button shown, selected.
  QRadioButton* RadioButton4 = nullptr;
};

}  // namespace tessarin
