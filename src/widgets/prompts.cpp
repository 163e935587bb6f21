/*
 * Implements the prompts with Qt's standard dialogs, each run modally with exec, and turns each
 * outcome into a plain result: a button number, optional text or an optional path. The only state
 * is the last folder a file dialog ended in. It is read from the settings key once at construction
 * and written back after every accepted file choice.
 */
#include "widgets/prompts.hpp"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace tessarin {

namespace {

// The one settings key, both read at construction and written after each chosen file, so the
// folder survives between runs.
const QString kFolderKey = QStringLiteral("Dialogs/Constructions/folder");

}  // namespace

DialogPrompts::DialogPrompts(QSettings* settings) : settings_(settings) {
  // Without settings the folder starts empty, so the first file dialog opens in Qt's default
  // directory.
  if (settings_) folder_ = settings_->value(kFolderKey).toString();
}

int DialogPrompts::choice(QWidget* parent, const QString& message, const QString& explanation,
                          const QString& action, const QString& alternate, const QString& cancel) {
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
  // The action button is the default, so Return presses it.
  box.setDefaultButton(actionButton);
  if (cancelButton) box.setEscapeButton(cancelButton);
  box.exec();
  const QAbstractButton* pressed = box.clickedButton();
  // No clicked button gives 0, as does any button not matched below.
  if (pressed == nullptr) return 0;
  if (pressed == actionButton) return 1;
  if (alternateButton && pressed == alternateButton) return 2;
  if (cancelButton && pressed == cancelButton) return 3;
  return 0;
}

void DialogPrompts::inform(QWidget* parent, const QString& message) {
  QMessageBox box(parent);
  box.setIcon(QMessageBox::Information);
  box.setTextFormat(Qt::PlainText);
  box.setText(message);
  box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
  box.exec();
}

std::optional<QString> DialogPrompts::askText(QWidget* parent, const QString& title,
                                              const QString& question) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(parent, title, question, QLineEdit::Normal, QString(), &ok);
  // Cancelling gives nothing, while accepting an empty line returns an empty string, so callers
  // can tell the two apart.
  if (!ok) return std::nullopt;
  return text;
}

std::optional<QString> DialogPrompts::chooseFile(QWidget* parent, const QString& title,
                                                 const QString& filter, const QString& proposedName,
                                                 bool save) {
  QFileDialog dialog(parent, title);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(filter);
  // A remembered folder that no longer exists as a directory is ignored.
  if (!folder_.isEmpty() && QFileInfo(folder_).isDir()) dialog.setDirectory(folder_);
  if (!proposedName.isEmpty()) dialog.selectFile(proposedName);
  // Cancelling, or accepting with no file selected, returns nothing and leaves the remembered
  // folder unchanged.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString path = dialog.selectedFiles().first();
  folder_ = QFileInfo(path).absolutePath();  // the next dialog opens where this one ended
  if (settings_) settings_->setValue(kFolderKey, folder_);
  return path;
}

void DialogPrompts::beep() { QApplication::beep(); }

}  // namespace tessarin
