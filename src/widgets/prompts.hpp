// Modal questions, messages and the alert sound, behind one seam so that
// tests can answer in advance and never block on a dialog.
#pragma once

#include <QString>
#include <optional>

class QSettings;
class QWidget;

namespace tessarin {

class Prompts {
 public:
  virtual ~Prompts() = default;

  // A modal message dialog with up to three buttons; `action` is the
  // default. Returns 1 for action, 2 for alternate, 3 for cancel, 0 otherwise.
  // Empty `alternate` or `cancel` leaves that button out.
  virtual int choice(QWidget* parent, const QString& message, const QString& explanation,
                     const QString& action, const QString& alternate, const QString& cancel) = 0;

  // A modal message the user acknowledges.
  virtual void inform(QWidget* parent, const QString& message) = 0;

  // A modal question answered with a line of text; nothing when cancelled.
  virtual std::optional<QString> askText(QWidget* parent, const QString& title,
                                         const QString& question) = 0;

  // A modal file dialog: choose a file to open (`save` false) or a name to
  // save under, among files matching `filter` ("Constructions (*.tessarin)"),
  // proposing `proposedName`. Nothing when cancelled.
  virtual std::optional<QString> chooseFile(QWidget* parent, const QString& title,
                                            const QString& filter, const QString& proposedName,
                                            bool save) = 0;

  // The system alert sound.
  virtual void beep() = 0;
};

// The real message boxes and the system's alert sound. The file dialog
// opens where the last one ended, kept in `settings` between runs when given.
class DialogPrompts final : public Prompts {
 public:
  explicit DialogPrompts(QSettings* settings = nullptr);

  int choice(QWidget* parent, const QString& message, const QString& explanation,
             const QString& action, const QString& alternate, const QString& cancel) override;
  void inform(QWidget* parent, const QString& message) override;
  std::optional<QString> askText(QWidget* parent, const QString& title,
                                 const QString& question) override;
  std::optional<QString> chooseFile(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& proposedName, bool save) override;
  void beep() override;

 private:
  QSettings* settings_;
  QString folder_;
};

}  // namespace tessarin
