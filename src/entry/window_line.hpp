// "Select Axis": which cell axis a plane is normal to, or an axis parallel to.
#pragma once

#include "entry/entry_chain.hpp"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tessarin {

class WindowLine : public ElementDialog {
  Q_OBJECT
 public:
  explicit WindowLine(EntryChain& chain);
  void PushButton1_Pressed();

  QLabel* Label1;
  QGroupBox* GroupBox1;
  QRadioButton* Radiobutton1;
  QRadioButton* Radiobutton2;
  QRadioButton* Radiobutton3;
  QPushButton* PushButton1;
};

}  // namespace tessarin
