/*
 * Builds the radio-button dialogs on top of ElementDialog. addChoices creates the captioned group,
 * its first three buttons and OK. addChoice appends more buttons and must come after addChoices,
 * because it uses GroupBox1, PushButton1 and the last button. buttons_ keeps the order the buttons
 * were added in, and chosen turns that order into the answer number.
 */
#include "entry/choice_dialog.hpp"

#include "widgets/controls.hpp"

namespace tessarin {

ChoiceDialog::ChoiceDialog(EntryChain& chain, const char* objectName, const QString& title,
                           int width, int height)
    : ElementDialog(chain, title, width, height) {
  setObjectName(QString::fromLatin1(objectName));
}

std::array<QRadioButton*, 3> ChoiceDialog::addChoices(QRect group, int top,
                                                      const std::array<Choice, 3>& choices,
                                                      QRect ok) {
  GroupBox1 = makeGroup(this, "GroupBox1", QString::fromStdString(chain_.record().req), group.x(),
                        group.y(), group.width(), group.height());
  std::array<QRadioButton*, 3> first{};
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const Choice& c = choices[i];
    first[i] =
        makeRadio(GroupBox1, c.name, QString::fromLatin1(c.caption), c.left, top, c.width, 20);
    buttons_.push_back(first[i]);
  }
  // Checking the first button means an answer exists even if OK is pressed at once.
  first[0]->setChecked(true);
  PushButton1 = makeButton(this, "PushButton1", QStringLiteral("OK"), ok.x(), ok.y(), ok.width(),
                           ok.height(), true);
  connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Pressed(); });
  return first;
}

QRadioButton* ChoiceDialog::addChoice(const Choice& choice, int top) {
  QRadioButton* b = makeRadio(GroupBox1, choice.name, QString::fromLatin1(choice.caption),
                              choice.left, top, choice.width, 20);
  // Tab reaches it with the group's other buttons, before OK.
  setTabOrder(buttons_.back(), b);
  setTabOrder(b, PushButton1);
  buttons_.push_back(b);
  return b;
}

// A fourth button added by addChoice and then checked gives 4.
Integer ChoiceDialog::chosen() const {
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i]->isChecked()) return static_cast<Integer>(i) + 1;
  return 1;
}

}  // namespace tessarin
