#include "platform/prompts.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tessarin {

namespace {

class DialogPrompts final : public Prompts {
 public:
  int choice(QWidget* parent, const QString& message, const QString& explanation,
             const QString& action, const QString& alternate, const QString& cancel) override {
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    box.setText(message);
    box.setInformativeText(explanation);
    box.setTextFormat(Qt::PlainText);
    // Attached to its window, as a sheet where the platform has them.
    box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    QPushButton* actionButton = box.addButton(action, QMessageBox::AcceptRole);
    QPushButton* alternateButton =
        alternate.isEmpty() ? nullptr : box.addButton(alternate, QMessageBox::DestructiveRole);
    QPushButton* cancelButton =
        cancel.isEmpty() ? nullptr : box.addButton(cancel, QMessageBox::RejectRole);
    box.setDefaultButton(actionButton);
    if (cancelButton) box.setEscapeButton(cancelButton);
    box.exec();
    const QAbstractButton* pressed = box.clickedButton();
    if (pressed == nullptr) return 0;
    if (pressed == actionButton) return 1;
    if (alternateButton && pressed == alternateButton) return 2;
    if (cancelButton && pressed == cancelButton) return 3;
    return 0;
  }

  void inform(QWidget* parent, const QString& message) override {
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Information);
    box.setTextFormat(Qt::PlainText);
    box.setText(message);
    box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
  }

  void beep() override { QApplication::beep(); }
};

DialogPrompts& dialogPrompts() {
  static DialogPrompts instance;
  return instance;
}

Prompts* installed = nullptr;

}  // namespace

Prompts& prompts() { return installed ? *installed : dialogPrompts(); }

void setPrompts(Prompts* p) { installed = p; }

}  // namespace tessarin
