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

QString QtOutputDialogs::saveFileName(QWidget* parent, const QString& mimeType,
                                      const QString& proposedName) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setMimeTypeFilters({mimeType});
  dialog.setDefaultSuffix(QMimeDatabase().mimeTypeForName(mimeType).preferredSuffix());
  dialog.setDirectory(folder());
  dialog.selectFile(proposedName);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QString path = dialog.selectedFiles().value(0);
  // The next dialog of this run opens where the user saved last.
  if (!path.isEmpty()) folder_ = QFileInfo(path).absolutePath();
  return path;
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
