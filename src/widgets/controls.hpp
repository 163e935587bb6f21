// Small builders for the dialogs' fixed layouts: every control is placed at
// the rectangle given in window coordinates.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tessarin {

// Black text on white, whatever the system's light or dark appearance, for
// the windows whose layout is fixed to a white page.
inline void useBlackOnWhite(QWidget* window) {
  QPalette p = window->palette();
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::WindowText, Qt::black);
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  window->setPalette(p);
  window->setAutoFillBackground(true);
}

inline QLabel* makeLabel(QWidget* window, const char* name, const QString& text, int x, int y,
                         int w, int h) {
  auto* label = new QLabel(text, window);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(x, y, w, h);
  return label;
}

inline QGroupBox* makeGroup(QWidget* window, const char* name, const QString& title, int x, int y,
                            int w, int h) {
  auto* group = new QGroupBox(title, window);
  group->setObjectName(QString::fromLatin1(name));
  group->setGeometry(x, y, w, h);
  return group;
}

// (x, y) are in the window's coordinates, like the group's own rectangle.
inline QRadioButton* makeRadio(QGroupBox* group, const char* name, const QString& text, int x,
                               int y, int w, int h) {
  auto* radio = new QRadioButton(text, group);
  radio->setObjectName(QString::fromLatin1(name));
  radio->setGeometry(x - group->x(), y - group->y(), w, h);
  return radio;
}

inline QPushButton* makeButton(QWidget* window, const char* name, const QString& text, int x, int y,
                               int w, int h, bool isDefault) {
  auto* button = new QPushButton(text, window);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(x, y, w, h);
  button->setAutoDefault(isDefault);
  button->setDefault(isDefault);
  return button;
}

}  // namespace tessarin
