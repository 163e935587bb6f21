/*
 * Asks for the fractional coordinates where an axis crosses the plane normal to it, or of the
 * point itself when the record's axis is not 1 to 3. It shows three groups, x, y and z, each
 * offering 0, 1/4 and 1/2. When the axis is 1 to 3, the question names that plane and the axis's
 * own group is hidden. OK reads each group as a count of quarters and passes the three to the
 * chain's pointChosen.
 */
#include "entry/window_point.hpp"

#include "widgets/controls.hpp"

namespace tessarin {

WindowPoint::WindowPoint(EntryChain& chain)
    : ElementDialog(chain, QStringLiteral("Select Point"), 350, 200) {
  setObjectName(QStringLiteral("WindowPoint"));
  const Module1& m = chain_.record();
  Label1 =
      makeLabel(this, "Label1", QStringLiteral("What are the fractional coordinates of the point?"),
                9, 5, 341, 20);
  Label2 = makeLabel(this, "Label2", QStringLiteral("for the intersection of the axis?"), 9, 21,
                     341, 20);
  static const char* const groupNames[] = {"GroupBox1", "GroupBox2", "GroupBox3"};
  static const char* const captions[] = {"x =", "y =", "z ="};
  static const char* const radioNames[] = {"",
                                           "RadioButton1",
                                           "RadioButton2",
                                           "RadioButton3",
                                           "RadioButton4",
                                           "RadioButton5",
                                           "RadioButton6",
                                           "RadioButton7",
                                           "RadioButton8",
                                           "RadioButton9"};
  static const char* const values[] = {"0", "1/4", "1/2"};
  QGroupBox* groups[3];
  for (int g = 0; g < 3; ++g) {
    const int left = 50 + 80 * g;
    groups[g] = makeGroup(this, groupNames[g], QString::fromLatin1(captions[g]), left, 50, 60, 100);
    for (int r = 0; r < 3; ++r) {
      // Buttons are numbered 1 to 9 across the groups, three per group: y's 1/2 is index 3*1 + 2 +
      // 1 = 6.
      const int index = 3 * g + r + 1;
      RadioButton[index] = makeRadio(groups[g], radioNames[index], QString::fromLatin1(values[r]),
                                     left + 5, 75 + 25 * r, 50, 20);
    }
    // Each group starts at 0, so every coordinate has an answer, the hidden one included.
    RadioButton[3 * g + 1]->setChecked(true);
  }
  GroupBox1 = groups[0];
  GroupBox2 = groups[1];
  GroupBox3 = groups[2];
  if (m.axis >= 1 && m.axis <= 3) {
    // The plane normal to axis 1 (a) holds b and c, and likewise for the other two axes.
    static const char* const planes[] = {"", "bc", "ac", "ab"};
    Label1->setText(QStringLiteral("What are the fractional coordinates in ") +
                    QString::fromLatin1(planes[m.axis]) + QStringLiteral(" plane"));
    Label2->setText(QStringLiteral("for the intersection of the axis?"));
    groups[m.axis - 1]->hide();  // the axis's own coordinate is not asked
  } else {
    Label1->setText(QStringLiteral("What are the fractional coordinates of the point?"));
    Label2->setText(QString());
  }
  PushButton1 = makeButton(this, "PushButton1", QStringLiteral("OK"), 235, 164, 80, 20, true);
  connect(PushButton1, &QPushButton::clicked, this, &WindowPoint::PushButton1_Pressed);
}

void WindowPoint::PushButton1_Pressed() {
  const auto read = [this](int first) -> Integer {
    // A group's third button gives 2, its second gives 1, and otherwise the answer is 0: with
    // RadioButton6 checked, read(4) returns 2.
    return RadioButton[first + 2]->isChecked() ? 2 : RadioButton[first + 1]->isChecked() ? 1 : 0;
  };
  chain_.pointChosen(read(1), read(4), read(7));
}

}  // namespace tessarin
