#include "entry/window_line.hpp"

#include "entry/controls.hpp"
#include "shell/application.hpp"

namespace tessarin {

WindowLine::WindowLine(EntryChain& chain)
    : ElementDialog(chain, QStringLiteral("Select Axis"), 350, 130) {
  setObjectName(QStringLiteral("WindowLine"));
  const bool plane = chain.element() == Element::Mirror || chain.element() == Element::Glide;
  Label1 = makeLabel(this, "Label1",
                     plane ? QStringLiteral("Which axis is normal to the mirror plane?")
                           : QStringLiteral("What axis is parallel to the rotation axis?"),
                     25, 13, 325, 20);
  GroupBox1 = makeGroup(this, "GroupBox1", QString::fromStdString(state().req), 50, 39, 197, 50);
  Radiobutton1 = makeRadio(GroupBox1, "Radiobutton1", QStringLiteral("a"), 57, 61, 50, 20);
  Radiobutton2 = makeRadio(GroupBox1, "Radiobutton2", QStringLiteral("b"), 124, 61, 50, 20);
  Radiobutton3 = makeRadio(GroupBox1, "Radiobutton3", QStringLiteral("c"), 194, 61, 50, 20);
  Radiobutton1->setChecked(true);
  PushButton1 = makeButton(this, "PushButton1", QStringLiteral("OK"), 219, 97, 80, 20, true);
  connect(PushButton1, &QPushButton::clicked, this, &WindowLine::PushButton1_Pressed);
}

void WindowLine::PushButton1_Pressed() {
  const Integer axis = Radiobutton3->isChecked() ? 3 : Radiobutton2->isChecked() ? 2 : 1;
  chain_.axisChosen(axis);
}

}  // namespace tessarin
