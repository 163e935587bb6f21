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
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const Choice& c = choices[i];
    buttons_[i] =
        makeRadio(GroupBox1, c.name, QString::fromLatin1(c.caption), c.left, top, c.width, 20);
  }
  buttons_[0]->setChecked(true);
  PushButton1 = makeButton(this, "PushButton1", QStringLiteral("OK"), ok.x(), ok.y(), ok.width(),
                           ok.height(), true);
  connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Pressed(); });
  return buttons_;
}

Integer ChoiceDialog::chosen() const {
  return buttons_[2]->isChecked() ? 3 : buttons_[1]->isChecked() ? 2 : 1;
}

}  // namespace tessarin
