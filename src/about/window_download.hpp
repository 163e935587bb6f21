// The update window: compares the running version with the one published
// online and, when that is newer, downloads the release archive to the
// desktop and opens it.
#pragma once

#include <QDialog>
#include <chrono>
#include <functional>

#include "about/http_client.hpp"
#include "model/module1.hpp"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tessarin {

class HttpClient;

// What the update window needs from the system, replaceable for tests.
struct UpdateServices {
  std::chrono::milliseconds versionLimit{30000};                  // the whole version request
  std::chrono::milliseconds downloadLimit{60000};                 // silence during the download
  std::chrono::milliseconds downloadDeadline{kDownloadDeadline};  // the whole download
  qint64 maxArchiveBytes{kMaxArchiveBytes};
  std::function<bool()> networkAvailable;
  std::function<QString()> desktopFolder;
  // Opens a file with its default application; false when nothing opened it.
  std::function<bool(const QString& path)> openFile;
};

// The system's own: network state, the desktop folder, the default
// application of a file.
UpdateServices systemUpdateServices();

class WindowDownload : public QDialog {
  Q_OBJECT
 public:
  // Checks the version of `record` (its `version`, `websource`, `appname`)
  // through `services`, placed over `mainWindow`.
  WindowDownload(QWidget* mainWindow, const Module1& record, const UpdateServices& services);

  // Places and shows the window, then checks the version online.
  void Event_Opening();
  void PushButton1_Pressed();  // Close, or Later
  void PushButton2_Pressed();  // Download
  void FileDownloader_ReceivingProgressed(qint64 received, qint64 total);
  void FileDownloader_FileReceived(const QString& path);
  void FileDownloader_Failed(const QString& sentence);

  QLabel* StaticText1 = nullptr;
  QLabel* StaticText2 = nullptr;
  QLabel* StaticText3 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* PushButton1 = nullptr;
  QPushButton* PushButton2 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QLineEdit* EditField1 = nullptr;
  HttpClient* Checker = nullptr;
  HttpClient* FileDownloader = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;  // Escape closes like the close button

 private:
  void setMessage(const QString& text);
  void endDownload();

  QWidget* main_;
  const Module1& record_;
  const UpdateServices& services_;
  bool checking_ = false;
  bool closeAfterCheck_ = false;
};

}  // namespace tessarin
