/*
 * Asks which lattice centring the cell takes, with one radio button per letter P, A, B, C, I, F
 * inside a group captioned with the record's req text. The centring named by the record's prev is
 * preselected, and a monoclinic record leaves only P and C visible. OK hands the checked button's
 * zero-based index to the chain's centringChosen.
 */
#include "entry/window_center.hpp"

#include "widgets/controls.hpp"

namespace tessarin {

WindowCenter::WindowCenter(EntryChain& chain)
    : ElementDialog(chain, QStringLiteral("Select Centering"), 350, 130) {
  setObjectName(QStringLiteral("WindowCenter"));
  const Module1& m = chain_.record();
  Label1 = makeLabel(this, "Label1", QStringLiteral("Which type of lattice centering?"), 25, 13,
                     317, 20);
  GroupBox1 = makeGroup(this, "GroupBox1", QString::fromStdString(m.req), 20, 37, 310, 50);
  static const char* const names[] = {"",
                                      "RadioButton1",
                                      "RadioButton2",
                                      "RadioButton3",
                                      "RadioButton4",
                                      "RadioButton5",
                                      "RadioButton6"};
  // Index 0 is empty so that letters[i] labels RadioButton[i]; both loops start at 1, so an empty
  // prev checks nothing.
  static const char* const letters[] = {"", "P", "A", "B", "C", "I", "F"};
  for (int i = 1; i <= 6; ++i)
    RadioButton[i] = makeRadio(GroupBox1, names[i], QString::fromLatin1(letters[i]),
                               25 + 50 * (i - 1), i == 1 ? 60 : 59, 50, 20);
  // The centring in force is preselected.
  for (int i = 1; i <= 6; ++i)
    if (m.prev == letters[i]) RadioButton[i]->setChecked(true);
  // Monoclinic with b unique: only P and C.
  const bool monoclinic = is_monoclinic(m);
  for (int i : {2, 3, 5, 6}) RadioButton[i]->setVisible(!monoclinic);
  PushButton1 = makeButton(this, "PushButton1", QStringLiteral("OK"), 219, 97, 80, 20, true);
  connect(PushButton1, &QPushButton::clicked, this, &WindowCenter::PushButton1_Pressed);
}

void WindowCenter::PushButton1_Pressed() {
  Integer cent = 0;
  for (int i = 1; i <= 6; ++i) {
    if (RadioButton[i]->isChecked()) {
      // The answer counts from P: C at i = 4 gives 3. With no button checked it stays 0, the same
      // answer as P.
      cent = i - 1;
      break;
    }
  }
  chain_.centringChosen(cent);
}

}  // namespace tessarin
