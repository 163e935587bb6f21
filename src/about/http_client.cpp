/*
 * Fetches over HTTP in two ways. get runs a local event loop until the reply finishes, its timer
 * fires or the body passes a byte cap, then returns an HttpReply. download streams the body into a
 * QSaveFile: readChunk writes each readyRead, checkHeaders rejects answers with no size or too
 * large a size, and finishDownload judges the end and commits only a complete file. refuse aborts
 * and reports; failDownload drops the temporary file and reports. Each request resets the read
 * counters, and download also resets written_.
 */
#include "about/http_client.hpp"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <algorithm>

namespace tessarin {

namespace {

QNetworkRequest makeRequest(const QUrl& url, std::chrono::milliseconds limit) {
  QNetworkRequest request(url);
  // Never from https down to http: the text and the archive must come over
  // the connection the address promises.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  // Qt's transfer timeout aborts the reply when no bytes move for this long, so `limit` acts as an
  // idle limit as well as the wait of get.
  request.setTransferTimeout(static_cast<int>(limit.count()));
  // The file's own bytes, not a compressed form Qt would unpack: they are
  // counted against the announced length and the bounds.
  request.setRawHeader("Accept-Encoding", "identity");
  return request;
}

int statusOf(const QNetworkReply& reply) {
  return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QString seconds(std::chrono::milliseconds limit) {
  // For example, 1500 ms gives "1.5".
  return QString::number(static_cast<double>(limit.count()) / 1000.0);
}

QString duration(std::chrono::milliseconds limit) {
  using std::chrono::minutes;
  if (limit == std::chrono::seconds(1)) return HttpClient::tr("1 second");
  // 1000 ms gives "1 second" and 90000 ms gives "90 seconds", since it is not whole minutes; 60000
  // ms gives "1 minute" and the 30-minute deadline gives "30 minutes".
  if (limit < minutes(1) || limit % minutes(1) != limit.zero())
    return HttpClient::tr("%1 seconds").arg(seconds(limit));
  const auto count = std::chrono::duration_cast<minutes>(limit).count();
  return count == 1 ? HttpClient::tr("1 minute") : HttpClient::tr("%1 minutes").arg(count);
}

}  // namespace

bool networkAvailable() {
  // When no backend can be loaded, or it cannot tell reachability, the network counts as
  // available.
  if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend()) return true;
  const QNetworkInformation* info = QNetworkInformation::instance();
  if (!info->supports(QNetworkInformation::Feature::Reachability)) return true;
  return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

HttpClient::HttpClient(QObject* parent) : QObject(parent) {
  deadlineTimer_.setSingleShot(true);
  // The deadline covers the whole download, whatever the pace. refuse aborts the reply, so its
  // finished signal no longer reaches finishDownload.
  connect(&deadlineTimer_, &QTimer::timeout, this, [this] {
    refuse(tr("The download did not finish within %1, so it was stopped and nothing on the "
              "desktop was changed.")
               .arg(duration(deadline_)));
  });
}

HttpClient::~HttpClient() { abort(); }

HttpReply HttpClient::get(const QUrl& url, std::chrono::milliseconds limit, qint64 maxBytes) {
  bytesRead_ = largestRead_ = 0;
  QNetworkReply* reply = manager_.get(makeRequest(url, limit));
  // Qt then fetches no more than this ahead of what has been read, so a
  // long body stops at the network instead of filling memory.
  reply->setReadBufferSize(maxBytes + 1);
  QByteArray body;
  bool tooLarge = false;
  QEventLoop loop;
  const auto take = [&] {
    if (tooLarge) return;
    // At most one byte past `maxBytes` is ever taken: with maxBytes 100 and 60 bytes held, up to
    // 41 are read, enough to see the body is too large.
    const QByteArray chunk = reply->read(maxBytes + 1 - body.size());
    countRead(chunk.size());
    body += chunk;
    tooLarge = body.size() > maxBytes;
    if (tooLarge) loop.quit();
  };
  QTimer timer;
  timer.setSingleShot(true);
  connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  connect(reply, &QNetworkReply::readyRead, &loop, take);
  connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
    // A missing header reads as 0 and passes, so only a length announced above the cap stops
    // early, before any body is read.
    if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() <= maxBytes) return;
    tooLarge = true;
    loop.quit();
  });
  timer.start(limit);
  // A finished reply needs no loop. After the loop, an unfinished reply means the timer fired.
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (reply->isFinished()) take();  // what came with the end

  HttpReply result;
  // TooLarge is tested first, because an oversized reply may also have finished.
  if (tooLarge) {
    result.outcome = HttpReply::Outcome::TooLarge;
    result.status = statusOf(*reply);
    reply->abort();
  } else if (!reply->isFinished()) {
    reply->abort();
    result.error = tr("No answer within %1 seconds.").arg(seconds(limit));
  } else {
    result.status = statusOf(*reply);
    // A 200 that still carries a network error falls to the last branch and is Failed with Qt's
    // error text.
    if (reply->error() == QNetworkReply::NoError && result.status == 200) {
      result.outcome = HttpReply::Outcome::Ok;
      result.body = body;
    } else if (result.status != 0 && result.status != 200) {
      result.outcome = HttpReply::Outcome::HttpError;
    } else {
      result.error = reply->errorString();
    }
  }
  // The loop is over and no signal can arrive, so the reply is deleted at once.
  delete reply;
  return result;
}

void HttpClient::download(const QUrl& url, const QString& target,
                          std::chrono::milliseconds idleLimit) {
  // A running download is stopped first, so only one reply and one temporary file exist at a time.
  abort();
  // An alias on the desktop stands for the file it points to.
  const QFileInfo info(target);
  const QString path = info.isSymLink() ? info.symLinkTarget() : target;
  file_ = std::make_unique<QSaveFile>(path);
  written_ = 0;
  bytesRead_ = largestRead_ = 0;
  writeFailed_ = false;
  idleLimit_ = idleLimit;
  // An unwritable target is reported at once, before any request is sent.
  if (!file_->open(QIODevice::WriteOnly)) {
    const QString why = file_->errorString();
    file_.reset();
    emit downloadFailed(
        tr("The archive could not be written as %1 (%2). Nothing on the desktop was changed.")
            .arg(QDir::toNativeSeparators(path), why));
    return;
  }
  reply_ = manager_.get(makeRequest(url, idleLimit));
  // Streamed to the file: Qt fetches no more than this ahead of it.
  reply_->setReadBufferSize(kDownloadBufferBytes);
  connect(reply_, &QNetworkReply::metaDataChanged, this, &HttpClient::checkHeaders);
  connect(reply_, &QNetworkReply::readyRead, this, &HttpClient::readChunk);
  connect(reply_, &QNetworkReply::downloadProgress, this, &HttpClient::receivingProgressed);
  connect(reply_, &QNetworkReply::finished, this, &HttpClient::finishDownload);
  // The deadline is taken from setDownloadBounds, so bounds set after this call apply only to the
  // next download.
  deadlineTimer_.start(deadline_);
}

void HttpClient::setDownloadBounds(std::chrono::milliseconds deadline, qint64 maxBytes) {
  deadline_ = deadline;
  maxBytes_ = maxBytes;
}

void HttpClient::abort() {
  deadlineTimer_.stop();
  // reply_ is cleared and disconnected before the abort, so the finished signal that the abort
  // raises does not reach finishDownload and no second report follows.
  if (QNetworkReply* reply = reply_.data()) {
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
  }
  file_.reset();  // never committed: the temporary file goes, the target stays
}

void HttpClient::checkHeaders() {
  // Redirections pass by; the answer that brings the archive is judged.
  if (!reply_ || statusOf(*reply_) != 200) return;
  const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
  // Without a length, a connection that breaks off looks like the end of
  // the archive.
  if (!length.isValid())
    return refuse(
        tr("The server did not give the archive's size, so a complete download could "
           "not be confirmed and nothing on the desktop was changed."));
  // The length is known before any body arrives, so an oversized archive is refused without
  // writing anything.
  if (length.toLongLong() > maxBytes_) return refuse(tooLarge());
}

void HttpClient::readChunk() {
  // Once a write fails or the reply is gone, later chunks are ignored.
  if (!reply_ || !file_ || writeFailed_ || !reply_->isOpen()) return;
  const QByteArray chunk = reply_->readAll();
  countRead(chunk.size());
  // The cap counts what is already written: with 199,900,000 bytes written, a 200,000-byte chunk
  // is refused.
  if (written_ + chunk.size() > maxBytes_) return refuse(tooLarge());
  if (file_->write(chunk) != chunk.size()) {
    writeFailed_ = true;
    reply_->abort();  // finishDownload reports it
    return;
  }
  written_ += chunk.size();
}

void HttpClient::finishDownload() {
  // Bytes that arrived with the end are written before the result is judged.
  readChunk();
  QNetworkReply* reply = reply_.data();
  reply_ = nullptr;
  // A null reply means abort or refuse already ran, and refuse has reported, so nothing more is
  // emitted.
  if (!reply) return;
  reply->deleteLater();
  deadlineTimer_.stop();
  const QString path = QDir::toNativeSeparators(file_->fileName());
  const int status = statusOf(*reply);
  const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
  const qint64 expected = length.toLongLong();
  const QNetworkReply::NetworkError error = reply->error();

  // The write failure is checked first: its own abort leaves a cancelled reply that would
  // otherwise read as a timeout.
  if (writeFailed_)
    return failDownload(
        tr("The archive could not be written as %1 (%2). Nothing on the desktop was changed.")
            .arg(path, file_->errorString()));
  // Our own abort disconnects first, so a cancelled reply ran out of time.
  if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
    return failDownload(tr("The download timed out: no data arrived for %1 seconds. Nothing on the "
                           "desktop was changed.")
                            .arg(seconds(idleLimit_)));
  // The server's status comes before Qt's error, so an answer such as 404 is reported with its
  // code and reason phrase.
  if (status != 0 && status != 200) {
    const QString reason =
        reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
    return failDownload(
        tr("The download failed: the server answered %1%2. Nothing on the desktop was changed.")
            .arg(status)
            .arg(reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason)));
  }
  if (error != QNetworkReply::NoError)
    return failDownload(tr("The download failed: %1. Nothing on the desktop was changed.")
                            .arg(reply->errorString()));
  if (!length.isValid())
    return failDownload(
        tr("The server did not give the archive's size, so a complete download "
           "could not be confirmed and nothing on the desktop was changed."));
  // With 1000 bytes announced and 600 written, the message reads "only 600 of 1000 bytes".
  if (written_ != expected)
    return failDownload(
        tr("The download failed: only %1 of %2 bytes arrived. Nothing on the desktop was changed.")
            .arg(written_)
            .arg(expected));
  // Only commit replaces the target; if it fails, the target keeps its earlier content.
  if (!file_->commit()) {
    const QString why = file_->errorString();
    file_.reset();
    emit downloadFailed(
        tr("The archive could not be saved as %1 (%2). Nothing on the desktop was changed.")
            .arg(path, why));
    return;
  }
  file_.reset();
  emit fileReceived(path);
}

void HttpClient::failDownload(const QString& sentence) {
  // Resetting without commit discards the temporary file and leaves the target as it was.
  file_.reset();
  emit downloadFailed(sentence);
}

void HttpClient::refuse(const QString& sentence) {
  // abort disconnects the reply first, so this signal is the download's only report.
  abort();
  emit downloadFailed(sentence);
}

void HttpClient::countRead(qint64 bytes) {
  bytesRead_ += bytes;
  // largestRead_ keeps the biggest single chunk, which the read-buffer sizes bound.
  largestRead_ = std::max(largestRead_, bytes);
}

QString HttpClient::tooLarge() const {
  // With the default cap and no decimals in SI units, the message names "200 MB".
  return tr("The archive is larger than %1, so the download was stopped and nothing on the "
            "desktop was changed.")
      .arg(QLocale().formattedDataSize(maxBytes_, 0, QLocale::DataSizeSIFormat));
}

}  // namespace tessarin
