/*
 * Builds a non-modal tool palette that edits the main window's record in place. Each radio set,
 * the size pop-up and each check box writes one field of main_.record() and, except the time
 * stamp, asks the main window to refresh. The constructor places the controls at fixed pixel
 * rectangles, selects start-up defaults and connects only user-triggered signals. It then calls
 * Event_Opening, which places the palette beside the main content area and loads the controls from
 * the record.
 */
#include "shell/window_preferences.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "shell/window1.hpp"
#include "widgets/controls.hpp"

namespace tessarin {

namespace {

constexpr int kWidth = 275;
constexpr int kHeight = 290;

// Takes the font by value, so the caller's font is untouched; radioSet uses it to give the buttons
// a plain font while their group title is bold.
QFont weighted(QFont f, bool bold) {
  f.setBold(bold);  // also marks the weight as set, so children stop inheriting it
  return f;
}

QLabel* greyed(QLabel* label) {
  label->setEnabled(false);
  return label;
}

// Makes N radio buttons 20 high at window coordinates (lefts[i], top) in one exclusive
// QButtonGroup whose id for each button is its index, so idClicked reports 0 to N-1; the group box
// owns the QButtonGroup.
template <std::size_t N>
QButtonGroup* radioSet(QGroupBox* group, std::array<QRadioButton*, N>& buttons, const char* name,
                       const std::array<const char*, N>& captions, const std::array<int, N>& lefts,
                       const std::array<int, N>& widths, int top) {
  auto* set = new QButtonGroup(group);
  const QFont plain = weighted(group->font(), false);
  for (std::size_t i = 0; i < N; ++i) {
    buttons[i] =
        makeRadio(group, name, QString::fromUtf8(captions[i]), lefts[i], top, widths[i], 20);
    buttons[i]->setFont(plain);
    set->addButton(buttons[i], static_cast<int>(i));
  }
  return set;
}

// A null button is skipped, so an out-of-range record value leaves whichever button was already
// checked.
void select(QAbstractButton* button) {
  if (button) button->setChecked(true);
}

// Gives nullptr below 0 or at N and above: with five buttons, both -1 and 5 yield nullptr.
template <std::size_t N>
QRadioButton* at(const std::array<QRadioButton*, N>& buttons, long long index) {
  return index >= 0 && index < static_cast<long long>(N) ? buttons[static_cast<std::size_t>(index)]
                                                         : nullptr;
}

}  // namespace

// The results index kWindowSizes; a 1200-wide window of any height but 600, such as 1200 x 900,
// still gets row 3.
int window_size_row(int width, int height) {
  switch (width) {
    case 640: return 0;
    case 800: return 1;
    case 1200: return height == 600 ? 7 : 3;
    case 1440: return 4;
    case 1280: return 5;
    case 1920: return 6;
    default: return 2;
  }
}

// With the main content at (100, 50), sized 800 x 600, and own 275 x 290: left is min(915,
// screenRight - 275), so 915 on a screen ending at 1280 but 749 on one ending at 1024; top is 50 +
// 600 - 290 = 360.
QPoint preferences_position(const QRect& main, int screenRight, QSize own) {
  const double left = std::min(static_cast<double>(main.x()) + main.width() + 15,
                               static_cast<double>(screenRight) - own.width());
  const int top = main.y() + main.height() - own.height();
  return {static_cast<int>(std::trunc(left)), top};
}

// main_ is a reference, so the palette must not outlive its main window; as that window's Qt
// child, it is destroyed with it at the latest.
WindowPreferences::WindowPreferences(Window1& main)
    : QDialog(&main,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      main_(main) {
  setObjectName(QStringLiteral("WindowPreferences"));
  setWindowTitle(QStringLiteral("Preferences"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setFixedSize(kWidth, kHeight);
  const QFont bold = weighted(font(), true);

  // makeRadio turns window coordinates into group-relative ones: the first thickness button, given
  // at (15, 29), lands at (6, 24) inside this group at (9, 5).
  GroupBox1 = makeGroup(this, "GroupBox1", QStringLiteral("Line thickness"), 9, 5, 257, 64);
  GroupBox1->setFont(bold);
  auto* set1 = radioSet<5>(GroupBox1, RadioButton1, "RadioButton1", {"1", "2", "3", "4", "5"},
                           {15, 66, 117, 168, 220}, {32, 32, 32, 32, 32}, 29);
  // The greyed "default" sits under the "2" button at x 66, the one selected below as the start-up
  // thickness.
  StaticText3 = greyed(makeLabel(this, "StaticText3", QStringLiteral("default"), 64, 49, 59, 20));

  GroupBox2 = makeGroup(this, "GroupBox2", QStringLiteral("Font size"), 9, 74, 257, 64);
  GroupBox2->setFont(bold);
  auto* set2 = radioSet<5>(GroupBox2, RadioButton2, "RadioButton2", {"-2", "-1", "+0", "+1", "+2"},
                           {15, 63, 112, 160, 209}, {43, 43, 50, 45, 43}, 98);
  StaticText4 = greyed(makeLabel(this, "StaticText4", QStringLiteral("default"), 108, 118, 59, 20));

  Label2 = greyed(makeLabel(this, "Label2", QStringLiteral("Window size"), 20, 146, 88, 20));
  Label2->setFont(bold);
  PopupMenu1 = new QComboBox(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopupMenu1->setGeometry(111, 145, 150, 20);
  // Rows go in kWindowSizes order, so a row index is an index into that array for both
  // window_size_row and the selection handler.
  for (const WindowSizeRow& row : kWindowSizes)
    PopupMenu1->addItem(QString::fromLatin1(row.caption));

  GroupBox4 = makeGroup(this, "GroupBox4", QStringLiteral("Saving size times window size"), 9, 173,
                        257, 64);
  GroupBox4->setFont(bold);
  auto* set4 =
      radioSet<6>(GroupBox4, RadioButton4, "RadioButton4", {"1/2", "1", "2", "3", "4", "5"},
                  {15, 60, 100, 140, 180, 220}, {43, 43, 43, 43, 43, 43}, 197);
  Label8 = greyed(makeLabel(this, "Label8", QStringLiteral("default"), 176, 217, 59, 20));

  CheckBoxTimestamp = new QCheckBox(QStringLiteral("Time stamp printing"), this);
  CheckBoxTimestamp->setObjectName(QStringLiteral("CheckBoxTimestamp"));
  CheckBoxTimestamp->setGeometry(9, 241, 163, 20);
  CheckBoxStep = new QCheckBox(QStringLiteral("Show step index"), this);
  CheckBoxStep->setObjectName(QStringLiteral("CheckBoxStep"));
  CheckBoxStep->setGeometry(10, 264, 163, 20);
  StaticText8 =
      greyed(makeLabel(this, "StaticText8", QStringLiteral("Live Edit"), 168, 244, 36, 36));
  StaticText8->setWordWrap(true);
  // Made the default button, so Return in the palette presses Close.
  PushButton1 = makeButton(this, "PushButton1", QStringLiteral("Close"), 206, 252, 60, 20, true);

  // The start-up defaults, until the opening handler shows the settings.
  select(RadioButton1[1]);
  select(RadioButton2[2]);
  PopupMenu1->setCurrentIndex(1);
  select(RadioButton4[4]);
  CheckBoxTimestamp->setChecked(true);
  CheckBoxStep->setChecked(true);

  // Only the user's own choices reach the handlers (clicks, keys, the
  // pop-up's activation), so selecting controls from code has no side
  // effects: opening the palette never resizes or repaints the main window.
  connect(set1, &QButtonGroup::idClicked, this, &WindowPreferences::RadioButton1_ValueChanged);
  connect(set2, &QButtonGroup::idClicked, this, &WindowPreferences::RadioButton2_ValueChanged);
  connect(PopupMenu1, &QComboBox::activated, this, &WindowPreferences::PopupMenu1_SelectionChanged);
  connect(set4, &QButtonGroup::idClicked, this, &WindowPreferences::RadioButton4_ValueChanged);
  connect(CheckBoxTimestamp, &QCheckBox::clicked, this,
          &WindowPreferences::CheckBoxTimestamp_ValueChanged);
  connect(CheckBoxStep, &QCheckBox::clicked, this, &WindowPreferences::CheckBoxStep_ValueChanged);
  connect(PushButton1, &QPushButton::clicked, this, &WindowPreferences::PushButton1_Pressed);

  // Runs after the connections and overrides the defaults above from the record, except where at()
  // finds no button, which keeps the default.
  Event_Opening();
}

WindowPreferences::~WindowPreferences() = default;

void WindowPreferences::Event_Opening() {
  // Both windows measured by their content areas on screen.
  const QWidget* content = main_.centralWidget();
  // Uses the content area's global top-left with contentSize(), not the frame, so window_size_row
  // sees the numbers setContentSize was given.
  const QRect mainRect(content->mapToGlobal(QPoint(0, 0)), main_.contentSize());
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int screenRight = screen ? screen->geometry().x() + screen->geometry().width() : 0;
  setGeometry(QRect(preferences_position(mainRect, screenRight, size()), size()));

  const Module1& m = main_.record();
  CheckBoxTimestamp->setChecked(m.istamp);
  PopupMenu1->setCurrentIndex(window_size_row(mainRect.width(), mainRect.height()));
  select(at(RadioButton1, m.linethickness - 1));
  // This is the inverse of RadioButton2_ValueChanged: ifont -2, 0, 2, 4 and 6 give indices 0 to 4.
  // Odd values truncate toward zero, so ifont 3 gives 2.5 and index 2, and -1 gives 0.5 and index
  // 0.
  select(
      at(RadioButton2, static_cast<long long>(std::trunc(static_cast<double>(m.ifont) / 2 + 1))));
  select(at(RadioButton4, m.ipf));
  CheckBoxStep->setChecked(m.istep);
}

void WindowPreferences::RadioButton1_ValueChanged(int index) {
  // Index 0 to 4 stores thickness 1 to 5, the inverse of the lookup in Event_Opening.
  main_.record().linethickness = index + 1;
  main_.refresh();
}

void WindowPreferences::RadioButton2_ValueChanged(int index) {
  // Index 0 to 4 stores -2, 0, 2, 4, 6; the "+0" button, index 2, stores 2.
  main_.record().ifont = 2 * (index - 1);
  main_.refresh();
}

void WindowPreferences::PopupMenu1_SelectionChanged(int row) {
  if (row >= 0 && row < static_cast<int>(kWindowSizes.size())) {
    const WindowSizeRow& size = kWindowSizes[static_cast<std::size_t>(row)];
    main_.setContentSize(size.width, size.height);
  }
  main_.refresh();
}

// ipf holds the button index itself, so "1/2" stores 0 and "5" stores 5.
void WindowPreferences::RadioButton4_ValueChanged(int index) {
  main_.record().ipf = index;
  main_.refresh();
}

void WindowPreferences::CheckBoxTimestamp_ValueChanged(bool value) {
  // Only saved and printed plots carry the stamp: nothing to repaint.
  main_.record().istamp = value;
}

void WindowPreferences::CheckBoxStep_ValueChanged(bool value) {
  main_.record().istep = value;
  main_.refresh();
}

void WindowPreferences::PushButton1_Pressed() { close(); }

}  // namespace tessarin
