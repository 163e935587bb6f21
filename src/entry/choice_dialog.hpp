// The axis, plane and glide dialogs: one question, answered by one of three
// radio buttons (more where a d-glide needs them) in a group captioned with
// the element's name, and OK.
#pragma once

#include <array>
#include <vector>

#include "entry/entry_chain.hpp"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tessarin {

class ChoiceDialog : public ElementDialog {
  Q_OBJECT
 public:
  QLabel* Label1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QPushButton* PushButton1 = nullptr;

  // OK: hands the chosen answer to the chain.
  virtual void PushButton1_Pressed() = 0;

 protected:
  struct Choice {
    const char* name;
    const char* caption;
    int left;  // window coordinates
    int width;
  };

  ChoiceDialog(EntryChain& chain, const char* objectName, const QString& title, int width,
               int height);

  // The group at `group` (window coordinates) with its three buttons in a row
  // at `top`, the first selected, and the OK button at `ok`.
  std::array<QRadioButton*, 3> addChoices(QRect group, int top,
                                          const std::array<Choice, 3>& choices, QRect ok);

  // One more button in the group, after those already there, unselected; its
  // answer is the next number after theirs.
  QRadioButton* addChoice(const Choice& choice, int top);

  // Which button is selected, counting from 1 in the order they were added
  // (1 when none is).
  Integer chosen() const;

 private:
  std::vector<QRadioButton*> buttons_;
};

}  // namespace tessarin
