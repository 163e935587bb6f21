/*
 * Asks where a mirror or glide plane cuts its normal axis, naming that axis from the record. It
 * offers 0, 1/4 or 1/2, and for a glide where d_glide_allowed holds for the record, a second row
 * of 1/8, 3/8, 5/8 and 7/8. The chosen button goes to the chain's planeChosen.
 */
#include "entry/window_plane.hpp"

#include "widgets/controls.hpp"

namespace tessarin {

namespace {
// Axes outside 1..3 give an empty letter, so the question ends without one.
QString axisLetter(Integer axis) {
  return axis == 1   ? QStringLiteral("a")
         : axis == 2 ? QStringLiteral("b")
         : axis == 3 ? QStringLiteral("c")
                     : QString();
}

// Height of the row of eighth positions; the window and the group grow by it.
constexpr int kEighthRow = 25;
}  // namespace

WindowPlane::WindowPlane(EntryChain& chain)
    : ChoiceDialog(chain, "WindowPlane", QStringLiteral("Select Plane"), 325, 130) {
  const Module1& m = chain_.record();
  Label1 = makeLabel(
      this, "Label1",
      QStringLiteral("What is the fractional coordinate along axis ") + axisLetter(m.axis), 17, 3,
      317, 20);
  Label2 = makeLabel(this, "Label2", QStringLiteral("for the intersection of the plane?"), 15, 21,
                     224, 20);
  const bool eighths =
      chain_.element() == Element::Glide && d_glide_allowed(is_monoclinic(m), m.prev);
  // With the extra row, everything below moves down 25: the group becomes 75 high, OK sits at 122
  // and the window grows to 155.
  const int grow = eighths ? kEighthRow : 0;
  const auto buttons = addChoices({50, 43, 203, 50 + grow}, 64,
                                  {{{"RadioButton1", "0", 60, 50},
                                    {"RadioButton2", "1/4", 127, 50},
                                    {"RadioButton3", "1/2", 197, 50}}},
                                  {219, 97 + grow, 80, 20});
  RadioButton1 = buttons[0];
  RadioButton2 = buttons[1];
  RadioButton3 = buttons[2];
  if (eighths) {
    setFixedSize(325, 130 + grow);
    // The eighths sit one row below the first row's 64, at 89.
    const int top = 64 + kEighthRow;
    RadioButton4 = addChoice({"RadioButton4", "1/8", 60, 47}, top);
    RadioButton5 = addChoice({"RadioButton5", "3/8", 107, 47}, top);
    RadioButton6 = addChoice({"RadioButton6", "5/8", 154, 47}, top);
    RadioButton7 = addChoice({"RadioButton7", "7/8", 201, 47}, top);
  }
}

// Buttons 1, 2, 3 answer the positions 0, 1/4, 1/2 (digits 0..2, quarters);
// buttons 4..7 the eighth positions (digits 3..6).
void WindowPlane::PushButton1_Pressed() { chain_.planeChosen(chosen() - 1); }

}  // namespace tessarin
