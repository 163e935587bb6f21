#include "entry/window_plane.hpp"

#include "entry/controls.hpp"
#include "shell/application.hpp"

namespace tessarin {

namespace {
QString axisLetter(Integer axis) {
  return axis == 1   ? QStringLiteral("a")
         : axis == 2 ? QStringLiteral("b")
         : axis == 3 ? QStringLiteral("c")
                     : QString();
}
}  // namespace

WindowPlane::WindowPlane(EntryChain& chain)
    : ElementDialog(chain, QStringLiteral("Select Plane"), 325, 130) {
  setObjectName(QStringLiteral("WindowPlane"));
  const Module1& m = state();
  Label1 = makeLabel(
      this, "Label1",
      QStringLiteral("What is the fractional coordinate along axis ") + axisLetter(m.axis), 17, 3,
      317, 20);
  Label2 = makeLabel(this, "Label2", QStringLiteral("for the intersection of the plane?"), 15, 21,
                     224, 20);
  GroupBox1 = makeGroup(this, "GroupBox1", QString::fromStdString(m.req), 50, 43, 203, 50);
  RadioButton1 = makeRadio(GroupBox1, "RadioButton1", QStringLiteral("0"), 60, 64, 50, 20);
  RadioButton2 = makeRadio(GroupBox1, "RadioButton2", QStringLiteral("1/4"), 127, 64, 50, 20);
  RadioButton3 = makeRadio(GroupBox1, "RadioButton3", QStringLiteral("1/2"), 197, 64, 50, 20);
  RadioButton1->setChecked(true);
  PushButton1 = makeButton(this, "PushButton1", QStringLiteral("OK"), 219, 97, 80, 20, true);
  connect(PushButton1, &QPushButton::clicked, this, &WindowPlane::PushButton1_Pressed);
}

void WindowPlane::PushButton1_Pressed() {
  const Integer quarters = RadioButton3->isChecked() ? 2 : RadioButton2->isChecked() ? 1 : 0;
  chain_.planeChosen(quarters);
}

}  // namespace tessarin
