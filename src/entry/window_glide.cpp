#include "entry/window_glide.hpp"

#include "widgets/controls.hpp"

namespace tessarin {

WindowGlide::WindowGlide(EntryChain& chain)
    : ChoiceDialog(chain, "WindowGlide", QStringLiteral("Select Glide"), 325, 130) {
  const Module1& m = chain_.record();
  const Integer axis = m.axis;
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
  if (!d_glide_allowed(is_monoclinic(m), m.prev)) return;

  if (at_eighth(m.intersect)) {  // the plane dialog's answer, in the chain
    for (QRadioButton* b : buttons) b->hide();
    RadioButton4 = addChoice({"RadioButton4", "d", 80, 38}, 60);
    RadioButton4->setChecked(true);
  } else {
    GroupBox1->resize(200, 50);  // room for "d" after "n"
    RadioButton4 = addChoice({"RadioButton4", "d", 222, 38}, 60);
  }
}

// Buttons 1..4 answer the glide directions 1..4.
void WindowGlide::PushButton1_Pressed() { chain_.glideChosen(chosen()); }

}  // namespace tessarin
