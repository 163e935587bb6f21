// "Preferences": the floating palette of the run's settings. Every change
// takes effect at once; nothing is kept between runs.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tessarin {

class Window1;

struct WindowSizeRow {
  const char* caption;
  int width;
  int height;
};

// The rows of the window-size pop-up, in order.
inline constexpr std::array<WindowSizeRow, 8> kWindowSizes{{
    {"640x480 (16:12)", 640, 480},
    {"800x600 (16:12)", 800, 600},
    {"1024x768 (16:12)", 1024, 768},
    {"1200x800 (16:10)", 1200, 800},
    {"1440x900 (16:10)", 1440, 900},
    {"1280x720 (16:9)", 1280, 720},
    {"1920x1080 (16:9)", 1920, 1080},
    {"1200x600 (16:8)", 1200, 600},
}};

// The pop-up row that describes a main window of `width` x `height`: found
// by the width alone, except that 1200 wide is told apart by a height of 600;
// any width not listed shows the 1024 x 768 row.
int window_size_row(int width, int height);

// Where the palette goes: 15 pixels right of the main window (`main` is its
// content area on screen), moved left as far as needed to end at the main
// screen's right edge (its width, when it starts at 0), its bottom level
// with the main window's.
QPoint preferences_position(const QRect& main, int screenRight, QSize own);

class WindowPreferences : public QDialog {
  Q_OBJECT
 public:
  // The palette of `main`'s record; it closes for good (the main window
  // makes a new one when asked again).
  explicit WindowPreferences(Window1& main);
  ~WindowPreferences() override;

  void Event_Opening();
  void RadioButton1_ValueChanged(int index);
  void RadioButton2_ValueChanged(int index);
  void PopupMenu1_SelectionChanged(int row);
  void RadioButton4_ValueChanged(int index);
  void CheckBoxTimestamp_ValueChanged(bool value);
  void CheckBoxStep_ValueChanged(bool value);
  void PushButton1_Pressed();

  QGroupBox* GroupBox1;
  std::array<QRadioButton*, 5> RadioButton1{};
  QLabel* StaticText3;
  QGroupBox* GroupBox2;
  std::array<QRadioButton*, 5> RadioButton2{};
  QLabel* StaticText4;
  QLabel* Label2;
  QComboBox* PopupMenu1;
  QGroupBox* GroupBox4;
  std::array<QRadioButton*, 6> RadioButton4{};
  QLabel* Label8;
  QCheckBox* CheckBoxTimestamp;
  QCheckBox* CheckBoxStep;
  QLabel* StaticText8;
  QPushButton* PushButton1;

 private:
  Window1& main_;
};

}  // namespace tessarin
