#include "entry/window_plane.hpp"

#include "widgets/controls.hpp"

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
    : ChoiceDialog(chain, "WindowPlane", QStringLiteral("Select Plane"), 325, 130) {
  Label1 = makeLabel(this, "Label1",
                     QStringLiteral("What is the fractional coordinate along axis ") +
                         axisLetter(chain_.record().axis),
                     17, 3, 317, 20);
  Label2 = makeLabel(this, "Label2", QStringLiteral("for the intersection of the plane?"), 15, 21,
                     224, 20);
  const auto buttons = addChoices({50, 43, 203, 50}, 64,
                                  {{{"RadioButton1", "0", 60, 50},
                                    {"RadioButton2", "1/4", 127, 50},
                                    {"RadioButton3", "1/2", 197, 50}}},
                                  {219, 97, 80, 20});
  RadioButton1 = buttons[0];
  RadioButton2 = buttons[1];
  RadioButton3 = buttons[2];
}

// Answers 1, 2, 3 are the plane positions 0, 1/4, 1/2 in quarters.
void WindowPlane::PushButton1_Pressed() { chain_.planeChosen(chosen() - 1); }

}  // namespace tessarin
