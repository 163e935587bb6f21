/*
 * Builds a fixed 300 by 300 white tool window holding one list and fills it as a command-list
 * sink: showAndClear shows the window when it is hidden and empties the list, then each addRow
 * appends one entry as a row.
 */
#include "shell/window_debug.hpp"

#include <QListWidget>

namespace tessarin {

WindowDebug::WindowDebug(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint) {
  setObjectName(QStringLiteral("WindowDebug"));
  setWindowTitle(QStringLiteral("Symmetry Operations"));
  setFixedSize(300, 300);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setGeometry(7, 6, 286, 288);
  ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void WindowDebug::showAndClear() {
  if (!isVisible()) show();
  ListBox1->clear();
}

void WindowDebug::addRow(const std::string& entry) {
  ListBox1->addItem(QString::fromStdString(entry));
}

}  // namespace tessarin
