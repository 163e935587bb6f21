/*
 * Asks which cell axis, a, b or c, a plane is normal to or a rotation axis is parallel to, wording
 * the question by the element kind the chain holds, and passes the answer to the chain's
 * axisChosen.
 */
#include "entry/window_line.hpp"

#include "widgets/controls.hpp"

namespace tessarin {

WindowLine::WindowLine(EntryChain& chain)
    : ChoiceDialog(chain, "WindowLine", QStringLiteral("Select Axis"), 350, 130) {
  const Element e = chain.element();
  Label1 = makeLabel(
      this, "Label1",
      e == Element::Mirror  ? QStringLiteral("Which axis is normal to the mirror plane?")
      : e == Element::Glide ? QStringLiteral("Which axis is normal to the glide plane?")
                            : QStringLiteral("What axis is parallel to the rotation axis?"),
      25, 13, 325, 20);
  const auto buttons = addChoices({50, 39, 197, 50}, 61,
                                  {{{"Radiobutton1", "a", 57, 50},
                                    {"Radiobutton2", "b", 124, 50},
                                    {"Radiobutton3", "c", 194, 50}}},
                                  {219, 97, 80, 20});
  Radiobutton1 = buttons[0];
  Radiobutton2 = buttons[1];
  Radiobutton3 = buttons[2];
}

// chosen() counts buttons from 1, so a, b and c arrive as axes 1, 2 and 3.
void WindowLine::PushButton1_Pressed() { chain_.axisChosen(chosen()); }

}  // namespace tessarin
