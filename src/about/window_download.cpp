/*
 * Shows the update window, checks the published version and, when a newer one is online, downloads
 * the release archive to the desktop and opens it. The constructor lays out fixed-position
 * controls and two HttpClients. Event_Opening shows the window, waits for the version reply from
 * Checker, and passes it to update_message, whose text fills StaticText1 and whose offer shows the
 * Download button. PushButton2_Pressed starts FileDownloader, whose progress, received and failed
 * signals drive the bar and the message. checking_ and closeAfterCheck_ are shared with closeEvent
 * so that a close asked for during the check is carried out only after it.
 */
#include "about/window_download.hpp"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QStandardPaths>
#include <QUrl>
#include <limits>

#include "about/about.hpp"
#include "about/about_text.hpp"
#include "about/http_client.hpp"
#include "about/update_check.hpp"
#include "widgets/controls.hpp"
#include "widgets/fitted_label.hpp"

namespace tessarin {

// The version request gets 30 s in all and the download may stay silent for 60 s, the same values
// as UpdateServices' defaults; the three functions reach the real network state, desktop folder
// and default application.
UpdateServices systemUpdateServices() {
  return UpdateServices{
      std::chrono::milliseconds{30000},
      std::chrono::milliseconds{60000},
      kDownloadDeadline,
      kMaxArchiveBytes,
      [] { return networkAvailable(); },
      [] { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); },
      [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); },
  };
}

namespace {

// The size is passed explicitly, so the whole std::string is decoded as UTF-8, not just the part
// up to a zero byte.
QUrl address(const std::string& text) {
  return QUrl(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace

WindowDownload::WindowDownload(QWidget* mainWindow, const Module1& record,
                               const UpdateServices& services)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      main_(mainWindow),
      record_(record),
      services_(services) {
  setObjectName(QStringLiteral("WindowDownload"));
  setWindowTitle(QStringLiteral("Update"));
  setFixedSize(370, 200);
  setModal(false);
  // The window deletes itself once a close is accepted, so a caller must not use its pointer after
  // that; while a check is running, closeEvent refuses the close and the deletion waits.
  setAttribute(Qt::WA_DeleteOnClose);
  useBlackOnWhite(this);
  setPixelSize(this, 12);

  StaticText3 = makeLabel(this, "StaticText3", QStringLiteral("Tessarin"), 17, 13, 100, 20);
  QFont bold = StaticText3->font();
  bold.setBold(true);
  StaticText3->setFont(bold);

  Label1 = makeLabel(this, "Label1", label_text("Tessarin\rproject"), 280, 4, 88, 38);
  fitLabel(Label1, 12, true);

  StaticText1 =
      makeLabel(this, "StaticText1", QStringLiteral("You are running version"), 17, 43, 341, 75);
  StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  StaticText1->setWordWrap(true);

  // Made before the buttons, which it overlaps, so that they stay on top.
  StaticText2 =
      makeLabel(this, "StaticText2",
                label_text("Downloading to desktop...\rThis window will close when finished."), 18,
                124, 248, 35);
  StaticText2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  fitLabel(StaticText2, 12, true);
  StaticText2->hide();

  PushButton1 = makeButton(this, "PushButton1", QStringLiteral("Close"), 192, 119, 80, 20, false);
  PushButton2 = makeButton(this, "PushButton2", QStringLiteral("Download"), 278, 119, 85, 20, true);
  // Stays hidden unless update_message offers a download.
  PushButton2->hide();

  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setGeometry(18, 155, 335, 20);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->hide();

  EditField1 = new QLineEdit(this);
  EditField1->setObjectName(QStringLiteral("EditField1"));
  EditField1->setGeometry(14, 173, 342, 22);
  EditField1->setFrame(false);

  // Checker only fetches the version file; FileDownloader only fetches the archive, and only its
  // signals are connected below.
  Checker = new HttpClient(this);
  Checker->setObjectName(QStringLiteral("Checker"));
  FileDownloader = new HttpClient(this);
  FileDownloader->setObjectName(QStringLiteral("FileDownloader"));

  connect(PushButton1, &QPushButton::clicked, this, &WindowDownload::PushButton1_Pressed);
  connect(PushButton2, &QPushButton::clicked, this, &WindowDownload::PushButton2_Pressed);
  connect(FileDownloader, &HttpClient::receivingProgressed, this,
          &WindowDownload::FileDownloader_ReceivingProgressed);
  connect(FileDownloader, &HttpClient::fileReceived, this,
          &WindowDownload::FileDownloader_FileReceived);
  connect(FileDownloader, &HttpClient::downloadFailed, this,
          &WindowDownload::FileDownloader_Failed);
}

void WindowDownload::Event_Opening() {
  const Module1& m = record_;
  EditField1->setText(
      QString::fromUtf8(m.websource.data(), static_cast<qsizetype>(m.websource.size())));
  if (main_) move(main_->geometry().x() + 10, main_->geometry().y() + 10);
  // Shown before the wait, so the user sees what the program is waiting for.
  show();
  raise();
  activateWindow();

  const UpdateServices& services = services_;
  // Stays NoConnection when the network is down or the request ends in any other outcome than
  // these three, such as a time-out, so the message then asks the user to check the network.
  VersionReply kind = VersionReply::NoConnection;
  std::string reply;
  if (services.networkAvailable()) {
    // Any close asked for while this get waits is deferred by closeEvent; the flag must be cleared
    // before the close is honoured at the end.
    checking_ = true;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // At most kMaxVersionFileBytes are accepted; a larger reply comes back as TooLarge and is
    // treated like an error status.
    const HttpReply r = Checker->get(address(version_file_address(m.websource)),
                                     services.versionLimit, kMaxVersionFileBytes);
    QGuiApplication::restoreOverrideCursor();
    checking_ = false;
    if (r.outcome == HttpReply::Outcome::Ok) {
      kind = VersionReply::Received;
      reply = r.body.toStdString();
    } else if (r.outcome == HttpReply::Outcome::HttpError ||
               r.outcome == HttpReply::Outcome::TooLarge) {
      kind = VersionReply::HttpError;
    }
  }
  const UpdateMessage message = update_message(kind, reply, m.version, m.CR, darkAppearance());
  setMessage(label_text(message.text));
  if (message.offerDownload) {
    PushButton1->setText(QStringLiteral("Later"));
    PushButton2->show();
  }
  // A close refused during the check is carried out now that checking_ is false.
  if (closeAfterCheck_) close();
}

void WindowDownload::setMessage(const QString& text) {
  StaticText1->setText(text);
  fitLabel(StaticText1, 12, true);
}

void WindowDownload::PushButton1_Pressed() { close(); }

void WindowDownload::PushButton2_Pressed() {
  if (FileDownloader->downloading()) return;  // one download at a time
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  StaticText2->show();

  const Module1& m = record_;
  const QString folder = services_.desktopFolder();
  // No folder, or one that cannot be made, goes through the failure handler, which hides the bar
  // and notice again and puts the reason where the version message was.
  if (folder.isEmpty() || !QDir().mkpath(folder)) {
    FileDownloader_Failed(
        folder.isEmpty()
            ? tr("There is no desktop folder to download to. Nothing on the desktop was changed.")
            : tr("The desktop folder %1 does not exist and could not be made. Nothing on the "
                 "desktop was changed.")
                  .arg(QDir::toNativeSeparators(folder)));
    return;
  }
  const std::string name = archive_name(m.appname);
  const QString target = QDir(folder).filePath(QString::fromStdString(name));
  // The deadline and size bound are set again before every download, since the client is reused.
  FileDownloader->setDownloadBounds(services_.downloadDeadline, services_.maxArchiveBytes);
  FileDownloader->download(address(archive_address(m.websource, m.appname)), target,
                           services_.downloadLimit);
}

// For a 3,000,000,000-byte archive with 1,500,000,000 received, the total is above INT_MAX
// (2,147,483,647), so the bar is set to 500 of 1000.
void WindowDownload::FileDownloader_ReceivingProgressed(qint64 received, qint64 total) {
  if (total <= 0) {
    // A later call with a known total sets a maximum again, which turns the busy bar back into a
    // normal one.
    ProgressBar1->setRange(0, 0);  // size unknown: a busy bar
    return;
  }
  // A progress bar counts in int; very large archives count in thousandths.
  if (total > std::numeric_limits<int>::max()) {
    received = received * 1000 / total;
    total = 1000;
  }
  // The maximum first: a value above the old maximum would be refused.
  ProgressBar1->setMaximum(static_cast<int>(total));
  ProgressBar1->setValue(static_cast<int>(received));
}

void WindowDownload::FileDownloader_FileReceived(const QString& path) {
  // If the archive opens, the window goes; if not, it stays and says where the file was saved.
  if (services_.openFile(path)) {
    close();
    return;
  }
  endDownload();
  setMessage(tr("The archive was saved as %1, but no program could open it.")
                 .arg(QDir::toNativeSeparators(path)));
}

void WindowDownload::FileDownloader_Failed(const QString& sentence) {
  endDownload();
  setMessage(sentence);
}

void WindowDownload::endDownload() {
  ProgressBar1->hide();
  StaticText2->hide();
}

void WindowDownload::reject() { close(); }

void WindowDownload::closeEvent(QCloseEvent* event) {
  // The version check waits inside this window; it closes once that is done.
  if (checking_) {
    closeAfterCheck_ = true;
    event->ignore();
    return;
  }
  // The downloader is asked to abort before the window is accepted and deleted with its children.
  FileDownloader->abort();
  event->accept();
}

}  // namespace tessarin
