/*
 * Implements the save, choice, page-setup, print and warning dialogs with Qt's widgets, and the
 * rule that a saved file's type follows its name. The constructor loads the remembered folder and
 * type from QSettings, saveFileName stores them back after each accepted save, and folder() falls
 * back to the pictures folder, then home, when the remembered one is gone.
 */
#include "output/output_dialogs.hpp"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <vector>

namespace tessarin {

namespace {

const QString kFolderKey = QStringLiteral("Dialogs/Pictures/folder");
const QString kTypeKey = QStringLiteral("Dialogs/Pictures/type");

}  // namespace

QString chosen_type(const QString& path, const QStringList& offered, const QString& selected) {
  const QMimeDatabase mimes;
  const QString name = QFileInfo(path).fileName();
  // Offered types are tried in order with each of their suffixes, ignoring case, so "x.PDF" gives
  // application/pdf whichever filter is selected; when two offered types share a suffix the
  // earlier one wins.
  for (const QString& type : offered)
    for (const QString& suffix : mimes.mimeTypeForName(type).suffixes())
      if (name.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive)) return type;
  return selected;
}

QtOutputDialogs::QtOutputDialogs(QSettings* settings) : settings_(settings) {
  if (!settings_) return;
  folder_ = settings_->value(kFolderKey).toString();
  type_ = settings_->value(kTypeKey).toString();
}

SaveChoice QtOutputDialogs::saveFileName(QWidget* parent, const QString& title,
                                         const QStringList& mimeTypes,
                                         const QString& proposedName) {
  const QMimeDatabase mimes;
  const auto suffixOf = [&](const QString& type) {
    return mimes.mimeTypeForName(type).preferredSuffix();
  };
  QFileDialog dialog(parent, title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setMimeTypeFilters(mimeTypes);
  // The filter first selected is the type the proposed name ends in, else the first offered type,
  // or an empty type when none is offered.
  const QString proposedType = chosen_type(proposedName, mimeTypes, mimeTypes.value(0));
  dialog.selectMimeTypeFilter(proposedType);
  dialog.setDefaultSuffix(suffixOf(proposedType));
  dialog.setDirectory(folder());
  dialog.selectFile(proposedName);
  // completeBaseName drops only the last suffix, so "figure.png" becomes "figure.svg" when the SVG
  // filter is picked; changing the filter replaces whatever name was typed with this stem.
  const QString stem = QFileInfo(proposedName).completeBaseName();
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&] {
    const QString suffix = suffixOf(dialog.selectedMimeTypeFilter());
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(stem + QLatin1Char('.') + suffix);
  });
  // Cancelling returns an empty SaveChoice and leaves the remembered folder and type as they were.
  if (dialog.exec() != QDialog::Accepted) return {};
  const QString path = dialog.selectedFiles().value(0);
  if (path.isEmpty()) return {};
  // The next dialog opens where the user saved last.
  folder_ = QFileInfo(path).absolutePath();
  type_ = chosen_type(path, mimeTypes, dialog.selectedMimeTypeFilter());
  if (settings_) {
    settings_->setValue(kFolderKey, folder_);
    settings_->setValue(kTypeKey, type_);
  }
  return {path, type_};
}

int QtOutputDialogs::choose(QWidget* parent, const QString& title, const QString& question,
                            const QStringList& options) {
  QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, parent);
  std::vector<QAbstractButton*> buttons;
  for (const QString& option : options)
    buttons.push_back(box.addButton(option, QMessageBox::AcceptRole));
  box.addButton(QMessageBox::Cancel);
  // The first option becomes the default button; the buttons are kept as QAbstractButton, hence
  // the cast back to QPushButton.
  if (!buttons.empty()) box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
  box.exec();
  const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
  // Cancel, or no button at all, is not in buttons and gives -1; otherwise the position in buttons
  // is the index into options.
  return chosen == buttons.end() ? -1 : static_cast<int>(chosen - buttons.begin());
}

bool QtOutputDialogs::pageSetup(QWidget* parent, QPrinter& printer) {
  QPageSetupDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

bool QtOutputDialogs::print(QWidget* parent, QPrinter& printer) {
  // Without a printer the dialog offers only its PDF file; propose a name
  // so the user need not type one. (Naming a file on a real printer would
  // switch it to PDF, so only then.)
  if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QDir where(!documents.isEmpty() && QDir(documents).exists() ? documents
                                                                      : QDir::homePath());
    printer.setOutputFileName(where.filePath(QStringLiteral("Tessarin.pdf")));
  }
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

void QtOutputDialogs::report(QWidget* parent, const QString& message) {
  QMessageBox::warning(parent, QStringLiteral("Tessarin"), message);
}

QString QtOutputDialogs::folder() const {
  // A remembered folder that no longer exists is passed over for the pictures folder, if the
  // platform has one and it exists, else the home folder.
  if (!folder_.isEmpty() && QDir(folder_).exists()) return folder_;
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

}  // namespace tessarin
