#include "entry/window_glide.hpp"

#include "widgets/controls.hpp"

namespace tessarin {

WindowGlide::WindowGlide(EntryChain& chain)
    : ChoiceDialog(chain, "WindowGlide", QStringLiteral("Select Glide"), 325, 130) {
  const Integer axis = chain_.record().axis;
  // The first two buttons name the two cell axes that lie in the plane.
  const char* first = axis == 1 ? "b" : "a";
  const char* second = axis == 3 ? "b" : "c";
  Label1 = makeLabel(this, "Label1", QStringLiteral("What is the direction of the translation?"),
                     17, 13, 308, 20);
  const auto buttons = addChoices({70, 38, 158, 50}, 60,
                                  {{{"RadioButton1", first, 80, 50},
                                    {"RadioButton2", second, 130, 50},
                                    {"RadioButton3", "n", 180, 38}}},
                                  {219, 96, 80, 20});
  RadioButton1 = buttons[0];
  RadioButton2 = buttons[1];
  RadioButton3 = buttons[2];
}

void WindowGlide::PushButton1_Pressed() { chain_.glideChosen(chosen()); }

}  // namespace tessarin
