// The modal dialogs of saving and printing, behind one seam so that tests
// can answer them in advance and never block.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace tessarin {

class OutputDialogs {
 public:
  virtual ~OutputDialogs() = default;

  // A save dialog for a file of MIME type `mimeType`, proposing
  // `proposedName`. Returns the chosen path, or an empty string when the
  // user cancels.
  virtual QString saveFileName(QWidget* parent, const QString& mimeType,
                               const QString& proposedName) = 0;

  // The page-setup dialog on `printer`; true when the user confirms.
  virtual bool pageSetup(QWidget* parent, QPrinter& printer) = 0;

  // The print dialog on `printer`; true when the user chooses to print (to
  // a printer or, through the dialog's own option, to a PDF file).
  virtual bool print(QWidget* parent, QPrinter& printer) = 0;

  // Tells the user that something could not be saved or printed.
  virtual void report(QWidget* parent, const QString& message) = 0;
};

// Qt's own dialogs. The save dialog opens where the user saved last in this
// run, else in the pictures folder.
class QtOutputDialogs final : public OutputDialogs {
 public:
  QString saveFileName(QWidget* parent, const QString& mimeType,
                       const QString& proposedName) override;
  bool pageSetup(QWidget* parent, QPrinter& printer) override;
  bool print(QWidget* parent, QPrinter& printer) override;
  void report(QWidget* parent, const QString& message) override;

 private:
  QString folder() const;
  QString folder_;
};

}  // namespace tessarin
