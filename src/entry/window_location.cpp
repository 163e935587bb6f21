/*
 * Edits the record's general position in a modeless window of its own, outside the entry chain.
 * The three fields x, y, z are filled from the record when it opens, Default fills in .1 for each,
 * and the clear-position button asks the supplied finder for a nearby point and only writes it
 * into the fields. OK alone changes the record: it parses all three fields strictly and passes
 * them to set_general_position. It shows any refusal through the prompts and stays open, and on
 * success it calls refresh and closes.
 */
#include "entry/window_location.hpp"

#include <QLineEdit>

#include "model/construction.hpp"
#include "model/text.hpp"
#include "widgets/controls.hpp"
#include "widgets/prompts.hpp"

namespace tessarin {

namespace {
QLineEdit* makeField(QWidget* window, const char* name, int x, int y) {
  auto* field = new QLineEdit(window);
  field->setObjectName(QString::fromLatin1(name));
  field->setGeometry(x, y, 80, 22);
  return field;
}
}  // namespace

// No parent widget: the flags give a top-level window with a title, a close box and minimise and
// maximise buttons.
WindowLocation::WindowLocation(Module1& record, Prompts& prompts, std::function<void()> refresh,
                               ClearPositionFinder clearNear)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinMaxButtonsHint | Qt::CustomizeWindowHint),
      record_(record),
      prompts_(prompts),
      refresh_(std::move(refresh)),
      clearNear_(std::move(clearNear)) {
  setObjectName(QStringLiteral("WindowLocation"));
  setWindowTitle(QStringLiteral("Select Point"));
  // A row below the classic layout for the clear position.
  setFixedSize(325, 170);
  // Modeless, so the other windows stay usable while it is open; the clear-position button
  // therefore reads the record again at each press rather than relying on the opening values.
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
  PushButton3 = makeButton(this, "PushButton3", QStringLiteral("Use a clear general position"), 47,
                           137, 257, 22, false);
  // An empty finder, the default, leaves the button disabled; its handler also returns early in
  // that case.
  PushButton3->setEnabled(static_cast<bool>(clearNear_));

  // Tab runs OK, x, Default, y, z, then the clear-position button.
  setTabOrder(PushButton1, textfield1);
  setTabOrder(textfield1, PushButton2);
  setTabOrder(PushButton2, textfield2);
  setTabOrder(textfield2, textfield3);
  setTabOrder(textfield3, PushButton3);

  connect(PushButton1, &QPushButton::clicked, this, &WindowLocation::PushButton1_Pressed);
  connect(PushButton2, &QPushButton::clicked, this, &WindowLocation::PushButton2_Pressed);
  connect(PushButton3, &QPushButton::clicked, this, &WindowLocation::PushButton3_Pressed);
  Event_Opening();
}

void WindowLocation::Event_Opening() {
  const Module1& m = record_;
  textfield1->setText(QString::fromStdString(shortest_text(m.pos[1][1])));
  textfield2->setText(QString::fromStdString(shortest_text(m.pos[2][1])));
  textfield3->setText(QString::fromStdString(shortest_text(m.pos[3][1])));
  // Typing replaces the old value instead of running on after it.
  for (QLineEdit* field : {textfield1, textfield2, textfield3}) field->selectAll();
}

void WindowLocation::PushButton2_Pressed() {
  for (QLineEdit* field : {textfield1, textfield2, textfield3})
    field->setText(QStringLiteral(".1"));
}

void WindowLocation::PushButton3_Pressed() {
  if (!clearNear_) return;
  // Near what is typed, where it is a number; else near the position as it is.
  const Module1& m = record_;
  // Example: fields 0.3, abc and 0.5 start the search at 0.3, the record's current y, and 0.5.
  std::array<double, 3> start{m.pos[1][1], m.pos[2][1], m.pos[3][1]};
  QLineEdit* const fields[] = {textfield1, textfield2, textfield3};
  for (std::size_t i = 0; i < 3; ++i)
    if (const auto typed = strict_number(fields[i]->text().toStdString())) start[i] = *typed;
  const ClearPositionAnswer answer = clearNear_(start);
  // When no position is found, the finder's reason is shown and the fields keep what was typed.
  if (!answer.position) {
    prompts_.inform(this, QString::fromStdString(answer.why));
    return;
  }
  // Filled in only: OK applies it, as it applies what is typed.
  for (std::size_t i = 0; i < 3; ++i)
    fields[i]->setText(
        QString::fromStdString(shortest_text(static_cast<float>((*answer.position)[i]))));
}

void WindowLocation::PushButton1_Pressed() {
  // A field that is not a number is refused by name: read as 0 it would put
  // the point on a special position without a word.
  double v[3] = {};
  // Fields are checked in the order x, y, z, and nothing is stored until all three parse. With x
  // .2, y empty and z .3, the user is told that y must be a number, and y gets the focus with its
  // text selected.
  const std::pair<QLineEdit*, const char*> fields[] = {
      {textfield1, "x"}, {textfield2, "y"}, {textfield3, "z"}};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto number = strict_number(fields[i].first->text().toStdString());
    if (!number) {
      prompts_.inform(
          this,
          QStringLiteral("%1 must be a number such as 0.1").arg(QLatin1String(fields[i].second)));
      fields[i].first->setFocus();
      fields[i].first->selectAll();
      return;  // nothing changed; the typed values stay for correcting
    }
    v[i] = *number;
  }
  // A refusal by set_general_position is shown, and the dialog stays open with the typed values.
  const Outcome o = set_general_position(record_, v[0], v[1], v[2]);
  if (!o) {
    prompts_.inform(this, QString::fromStdString(o.message));
    return;
  }
  // Redrawing waits until the change has succeeded; only then does the window close.
  if (refresh_) refresh_();
  close();
}

}  // namespace tessarin
