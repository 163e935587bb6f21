// "Symmetry Operations": the developer's list of the raw command entries.
#pragma once

#include <QWidget>

#include "render/display.hpp"

class QListWidget;

namespace tessarin {

class WindowDebug : public QWidget, public CommandListSink {
  Q_OBJECT
 public:
  explicit WindowDebug(QWidget* parent = nullptr);
  void showAndClear() override;
  void addRow(const std::string& entry) override;
  QListWidget* list() const { return ListBox1; }

 private:
  QListWidget* ListBox1;
};

}  // namespace tessarin
