#include "entry/window_glide.hpp"

#include "entry/controls.hpp"
#include "shell/application.hpp"

namespace tessarin {

WindowGlide::WindowGlide(EntryChain& chain)
    : ElementDialog(chain, QStringLiteral("Select Glide"), 325, 130) {
  setObjectName(QStringLiteral("WindowGlide"));
  const Module1& m = state();
  // The two cell axes that lie in the plane.
  const char* first = m.axis == 1 ? "b" : "a";
  const char* second = m.axis == 3 ? "b" : "c";
  Label1 = makeLabel(this, "Label1", QStringLiteral("What is the direction of the translation?"),
                     17, 13, 308, 20);
  GroupBox1 = makeGroup(this, "GroupBox1", QString::fromStdString(m.req), 70, 38, 158, 50);
  RadioButton1 = makeRadio(GroupBox1, "RadioButton1", QString::fromLatin1(first), 80, 60, 50, 20);
  RadioButton2 = makeRadio(GroupBox1, "RadioButton2", QString::fromLatin1(second), 130, 60, 50, 20);
  RadioButton3 = makeRadio(GroupBox1, "RadioButton3", QStringLiteral("n"), 180, 60, 38, 20);
  RadioButton1->setChecked(true);
  PushButton1 = makeButton(this, "PushButton1", QStringLiteral("OK"), 219, 96, 80, 20, true);
  connect(PushButton1, &QPushButton::clicked, this, &WindowGlide::PushButton1_Pressed);
}

void WindowGlide::PushButton1_Pressed() {
  const Integer direction = RadioButton3->isChecked() ? 3 : RadioButton2->isChecked() ? 2 : 1;
  chain_.glideChosen(direction);
}

}  // namespace tessarin
