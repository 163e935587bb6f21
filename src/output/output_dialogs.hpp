// The modal dialogs of saving and printing, behind one seam so that tests
// can answer them in advance and never block.
#pragma once

#include <QString>
#include <QStringList>

class QPrinter;
class QSettings;
class QWidget;

namespace tessarin {

// What the user chose in a save dialog.
struct SaveChoice {
  QString path;      // empty when the user cancelled
  QString mimeType;  // one of those offered
};

// The type a file chosen in a save dialog is saved as: the one of `offered`
// its name ends in (whatever filter is selected, "x.pdf" is a PDF), else the
// type of the selected filter.
QString chosen_type(const QString& path, const QStringList& offered, const QString& selected);

class OutputDialogs {
 public:
  virtual ~OutputDialogs() = default;

  // A save dialog titled `title` for a file of one of the MIME types
  // `mimeTypes`, proposing `proposedName` with the type its name ends in
  // selected (else the first). Returns the chosen path and type; the path
  // is empty when the user cancels.
  virtual SaveChoice saveFileName(QWidget* parent, const QString& title,
                                  const QStringList& mimeTypes, const QString& proposedName) = 0;

  // The type the user saved a picture as last (kept between runs where the
  // dialogs keep settings), or empty.
  virtual QString lastSavedType() const { return {}; }

  // A question titled `title` answered by one of `options` (buttons, the
  // first the default); the index of the one chosen, or -1 when the user
  // cancels.
  virtual int choose(QWidget* parent, const QString& title, const QString& question,
                     const QStringList& options) = 0;

  // The page-setup dialog on `printer`; true when the user confirms.
  virtual bool pageSetup(QWidget* parent, QPrinter& printer) = 0;

  // The print dialog on `printer`; true when the user chooses to print (to
  // a printer or, through the dialog's own option, to a PDF file).
  virtual bool print(QWidget* parent, QPrinter& printer) = 0;

  // Tells the user that something could not be saved or printed.
  virtual void report(QWidget* parent, const QString& message) = 0;
};

// Qt's own dialogs. The save dialog opens where the user saved last, else in
// the pictures folder; choosing another type there renames the proposed file
// to match. With `settings`, the folder and the type last saved are kept
// between runs.
class QtOutputDialogs final : public OutputDialogs {
 public:
  explicit QtOutputDialogs(QSettings* settings = nullptr);

  SaveChoice saveFileName(QWidget* parent, const QString& title, const QStringList& mimeTypes,
                          const QString& proposedName) override;
  int choose(QWidget* parent, const QString& title, const QString& question,
             const QStringList& options) override;
  bool pageSetup(QWidget* parent, QPrinter& printer) override;
  bool print(QWidget* parent, QPrinter& printer) override;
  void report(QWidget* parent, const QString& message) override;
  QString lastSavedType() const override { return type_; }

 private:
  QString folder() const;
  QSettings* settings_;
  QString folder_;
  QString type_;
};

}  // namespace tessarin
