// "Select Axis": which cell axis a plane is normal to, or an axis parallel to.
#pragma once

#include "entry/choice_dialog.hpp"

namespace tessarin {

class WindowLine : public ChoiceDialog {
  Q_OBJECT
 public:
  explicit WindowLine(EntryChain& chain);
  void PushButton1_Pressed() override;

  QRadioButton* Radiobutton1;
  QRadioButton* Radiobutton2;
  QRadioButton* Radiobutton3;
};

}  // namespace tessarin
