#include "entry/window_location.hpp"

#include <QLineEdit>

#include "entry/controls.hpp"
#include "model/construction.hpp"
#include "model/text.hpp"
#include "platform/prompts.hpp"
#include "shell/application.hpp"
#include "shell/window1.hpp"

namespace tessarin {

namespace {
QLineEdit* makeField(QWidget* window, const char* name, int x, int y) {
  auto* field = new QLineEdit(window);
  field->setObjectName(QString::fromLatin1(name));
  field->setGeometry(x, y, 80, 22);
  return field;
}
}  // namespace

WindowLocation::WindowLocation(Window1& window)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinMaxButtonsHint | Qt::CustomizeWindowHint),
      window_(window) {
  setObjectName(QStringLiteral("WindowLocation"));
  setWindowTitle(QStringLiteral("Select Point"));
  setFixedSize(325, 150);
  setModal(false);
  useBlackOnWhite(this);

  Label1 =
      makeLabel(this, "Label1", QStringLiteral("What are the fractional coordinates of the point?"),
                9, 5, 317, 20);
  Label2 = makeLabel(this, "Label2", QStringLiteral("x ="), 15, 36, 33, 20);
  textfield1 = makeField(this, "textfield1", 47, 35);
  Label4 = makeLabel(this, "Label4", QStringLiteral("y ="), 15, 69, 33, 20);
  textfield2 = makeField(this, "textfield2", 47, 68);
  Label5 = makeLabel(this, "Label5", QStringLiteral("z ="), 15, 102, 33, 20);
  textfield3 = makeField(this, "textfield3", 47, 101);
  PushButton2 = makeButton(this, "PushButton2", QStringLiteral("Default"), 224, 41, 80, 20, false);
  Label3 = makeLabel(this, "Label3", QStringLiteral(".1,.1,.1"), 224, 67, 80, 17);
  Label3->setAlignment(Qt::AlignCenter);
  QFont small = Label3->font();
  small.setPointSize(10);
  Label3->setFont(small);
  PushButton1 = makeButton(this, "PushButton1", QStringLiteral("OK"), 224, 101, 80, 20, true);

  setTabOrder(PushButton1, textfield1);
  setTabOrder(textfield1, PushButton2);
  setTabOrder(PushButton2, textfield2);
  setTabOrder(textfield2, textfield3);

  connect(PushButton1, &QPushButton::clicked, this, &WindowLocation::PushButton1_Pressed);
  connect(PushButton2, &QPushButton::clicked, this, &WindowLocation::PushButton2_Pressed);
  Event_Opening();
}

void WindowLocation::Event_Opening() {
  const Module1& m = state();
  textfield1->setText(QString::fromStdString(shortest_text(m.pos[1][1])));
  textfield2->setText(QString::fromStdString(shortest_text(m.pos[2][1])));
  textfield3->setText(QString::fromStdString(shortest_text(m.pos[3][1])));
}

void WindowLocation::PushButton2_Pressed() {
  for (QLineEdit* field : {textfield1, textfield2, textfield3})
    field->setText(QStringLiteral(".1"));
}

void WindowLocation::PushButton1_Pressed() {
  const auto value = [](const QLineEdit* field) {
    return lenient_number(field->text().toStdString());
  };
  const Outcome o =
      set_general_position(state(), value(textfield1), value(textfield2), value(textfield3));
  if (!o) {
    prompts().inform(this, QString::fromStdString(o.message));
    return;  // nothing changed; the typed values stay for correcting
  }
  window_.refresh();
  close();
}

}  // namespace tessarin
