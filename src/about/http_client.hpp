// The program's HTTP connection: a GET that waits for the reply text, and a
// GET that writes the reply to a file in the background.
#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>

class QNetworkReply;
class QSaveFile;

namespace tessarin {

// Whether a network connection is available. Where the system cannot tell,
// it counts as available and the request itself decides.
bool networkAvailable();

struct HttpReply {
  enum class Outcome { Ok, HttpError, Failed };
  Outcome outcome = Outcome::Failed;
  int status = 0;   // the HTTP status, 0 when no answer came
  QByteArray body;  // the whole body, only with Ok
  QString error;    // what went wrong, for Failed
};

class HttpClient : public QObject {
  Q_OBJECT
 public:
  explicit HttpClient(QObject* parent = nullptr);
  ~HttpClient() override;

  // GET `url` and wait for the whole reply, at most `limit`. Only a status of
  // 200 with the complete body is Ok. User input is held back while waiting;
  // painting and network events go on.
  HttpReply get(const QUrl& url, std::chrono::milliseconds limit);

  // Starts a GET of `url` written to `target`; returns at once. The body goes
  // to a temporary file beside the target and replaces it only when the
  // server answered 200 and everything arrived, so a failed download leaves
  // an earlier file untouched. Gives up when no data arrives for `idleLimit`.
  // Ends with exactly one of fileReceived or downloadFailed.
  void download(const QUrl& url, const QString& target, std::chrono::milliseconds idleLimit);
  bool downloading() const { return !reply_.isNull(); }
  // Stops a running download quietly; the target is left as it was.
  void abort();

 signals:
  void receivingProgressed(qint64 received, qint64 total);
  void fileReceived(const QString& path);
  void downloadFailed(const QString& sentence);

 private:
  void readChunk();
  void finishDownload();
  void failDownload(const QString& sentence);

  QNetworkAccessManager manager_;
  QPointer<QNetworkReply> reply_;
  std::unique_ptr<QSaveFile> file_;
  qint64 written_ = 0;
  std::chrono::milliseconds idleLimit_{0};
  bool writeFailed_ = false;
};

}  // namespace tessarin
