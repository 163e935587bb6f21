// The program's HTTP connection: a GET that waits for the reply text, and a
// GET that writes the reply to a file in the background.
#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <memory>

class QNetworkReply;
class QSaveFile;

namespace tessarin {

// Bounds of the archive download: the largest archive accepted, generous for
// a release but no way for a wrong link to fill the disk; the time the whole
// download may take, enough for the largest archive at about 1 Mbit/s; and
// how much of it is held in memory at once on its way to the file.
inline constexpr qint64 kMaxArchiveBytes = 200'000'000;
inline constexpr std::chrono::milliseconds kDownloadDeadline = std::chrono::minutes(30);
inline constexpr qint64 kDownloadBufferBytes = 256 * 1024;

// Whether a network connection is available. Where the system cannot tell,
// it counts as available and the request itself decides.
bool networkAvailable();

struct HttpReply {
  enum class Outcome { Ok, HttpError, TooLarge, Failed };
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
  // 200 with the complete body is Ok. A body longer than `maxBytes` is
  // TooLarge: reading stops there and the rest is never fetched. User input
  // is held back while waiting; painting and network events go on.
  HttpReply get(const QUrl& url, std::chrono::milliseconds limit, qint64 maxBytes);

  // Starts a GET of `url` written to `target`; returns at once. The body goes
  // to a temporary file beside the target and replaces it only when the
  // server answered 200 and everything arrived, so a failed download leaves
  // an earlier file untouched. A download is whole only when the server
  // announced its length and that many bytes arrived. Gives up when no data
  // arrives for `idleLimit`, when the whole download takes longer than its
  // deadline, and when the archive is larger than its maximum.
  // Ends with exactly one of fileReceived or downloadFailed.
  void download(const QUrl& url, const QString& target, std::chrono::milliseconds idleLimit);
  bool downloading() const { return !reply_.isNull(); }
  // Stops a running download quietly; the target is left as it was.
  void abort();

  // The deadline and the largest archive for the next downloads.
  void setDownloadBounds(std::chrono::milliseconds deadline, qint64 maxBytes);

  // What the last request took out of its reply: the bytes in all, and the
  // most at once. Both stay small however much the server sends.
  qint64 bytesRead() const { return bytesRead_; }
  qint64 largestRead() const { return largestRead_; }

 signals:
  void receivingProgressed(qint64 received, qint64 total);
  void fileReceived(const QString& path);
  void downloadFailed(const QString& sentence);

 private:
  void checkHeaders();
  void readChunk();
  void finishDownload();
  void failDownload(const QString& sentence);
  void refuse(const QString& sentence);
  void countRead(qint64 bytes);
  QString tooLarge() const;

  QNetworkAccessManager manager_;
  QPointer<QNetworkReply> reply_;
  std::unique_ptr<QSaveFile> file_;
  qint64 written_ = 0;
  std::chrono::milliseconds idleLimit_{0};
  std::chrono::milliseconds deadline_{kDownloadDeadline};
  qint64 maxBytes_ = kMaxArchiveBytes;
  QTimer deadlineTimer_;
  qint64 bytesRead_ = 0;
  qint64 largestRead_ = 0;
  bool writeFailed_ = false;
};

}  // namespace tessarin
