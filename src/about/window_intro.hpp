// The intro window: greets the user at start-up and serves as the About box.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tessarin {

class Window1;

class WindowIntro : public QDialog {
  Q_OBJECT
 public:
  explicit WindowIntro(Window1* mainWindow);

  // The texts that `about` fills in, with "\r" line breaks.
  void setTexts(const std::string& help, const std::string& credit);

  // Placement over the main window, as the window opens.
  void Event_Opening();
  // The Return hint shows only while this window is active.
  void Event_Activated();
  void Event_Deactivated();
  void PushButton1_Pressed();
  void PushButton2_Pressed();

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label7 = nullptr;
  QPushButton* PushButton1 = nullptr;
  QPushButton* PushButton2 = nullptr;
  QWidget* Canvas1 = nullptr;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;  // Escape closes like the close button

 private:
  Window1* main_;
  bool dismissedByOk_ = false;
};

// Shows the main window and brings it to the front. On its first showing the
// window manager's layout may change the content area; it keeps the size it
// was given while hidden.
void showMainWindow(Window1& window);

}  // namespace tessarin
