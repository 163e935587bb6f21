#include "output/output_dialogs.hpp"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace tessarin {

QString chosen_type(const QString& path, const QStringList& offered, const QString& selected) {
  const QMimeDatabase mimes;
  const QString name = QFileInfo(path).fileName();
  for (const QString& type : offered)
    for (const QString& suffix : mimes.mimeTypeForName(type).suffixes())
      if (name.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive)) return type;
  return selected;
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
  dialog.selectMimeTypeFilter(mimeTypes.value(0));
  dialog.setDefaultSuffix(suffixOf(mimeTypes.value(0)));
  dialog.setDirectory(folder());
  dialog.selectFile(proposedName);
  const QString stem = QFileInfo(proposedName).completeBaseName();
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&] {
    const QString suffix = suffixOf(dialog.selectedMimeTypeFilter());
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(stem + QLatin1Char('.') + suffix);
  });
  if (dialog.exec() != QDialog::Accepted) return {};
  const QString path = dialog.selectedFiles().value(0);
  if (path.isEmpty()) return {};
  // The next dialog of this run opens where the user saved last.
  folder_ = QFileInfo(path).absolutePath();
  return {path, chosen_type(path, mimeTypes, dialog.selectedMimeTypeFilter())};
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
  if (!folder_.isEmpty()) return folder_;
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

}  // namespace tessarin
