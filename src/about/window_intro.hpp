// The intro window: greets the user at start-up and serves as the About box.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QMainWindow;
class QPushButton;

namespace tessarin {

class WindowIntro : public QDialog {
  Q_OBJECT
 public:
  // Opens over `mainWindow` (which may still be hidden); OK calls
  // `showMainWindow`.
  WindowIntro(QMainWindow* mainWindow, std::function<void()> showMainWindow);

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
  QMainWindow* main_;
  std::function<void()> showMain_;
  bool dismissedByOk_ = false;
};

}  // namespace tessarin
