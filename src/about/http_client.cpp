#include "about/http_client.hpp"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

namespace tessarin {

namespace {

QNetworkRequest makeRequest(const QUrl& url, std::chrono::milliseconds limit) {
  QNetworkRequest request(url);
  // Never from https down to http: the text and the archive must come over
  // the connection the address promises.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setTransferTimeout(static_cast<int>(limit.count()));
  return request;
}

int statusOf(const QNetworkReply& reply) {
  return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QString seconds(std::chrono::milliseconds limit) {
  return QString::number(static_cast<double>(limit.count()) / 1000.0);
}

}  // namespace

bool networkAvailable() {
  if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend()) return true;
  const QNetworkInformation* info = QNetworkInformation::instance();
  if (!info->supports(QNetworkInformation::Feature::Reachability)) return true;
  return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

HttpClient::HttpClient(QObject* parent) : QObject(parent) {}

HttpClient::~HttpClient() { abort(); }

HttpReply HttpClient::get(const QUrl& url, std::chrono::milliseconds limit) {
  QNetworkReply* reply = manager_.get(makeRequest(url, limit));
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  timer.start(limit);
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

  HttpReply result;
  if (!reply->isFinished()) {
    reply->abort();
    result.error = tr("No answer within %1 seconds.").arg(seconds(limit));
  } else {
    result.status = statusOf(*reply);
    if (reply->error() == QNetworkReply::NoError && result.status == 200) {
      result.outcome = HttpReply::Outcome::Ok;
      result.body = reply->readAll();
    } else if (result.status != 0 && result.status != 200) {
      result.outcome = HttpReply::Outcome::HttpError;
    } else {
      result.error = reply->errorString();
    }
  }
  delete reply;
  return result;
}

void HttpClient::download(const QUrl& url, const QString& target,
                          std::chrono::milliseconds idleLimit) {
  abort();
  // An alias on the desktop stands for the file it points to.
  const QFileInfo info(target);
  const QString path = info.isSymLink() ? info.symLinkTarget() : target;
  file_ = std::make_unique<QSaveFile>(path);
  written_ = 0;
  writeFailed_ = false;
  idleLimit_ = idleLimit;
  if (!file_->open(QIODevice::WriteOnly)) {
    const QString why = file_->errorString();
    file_.reset();
    emit downloadFailed(
        tr("The archive could not be written as %1 (%2). Nothing on the desktop was changed.")
            .arg(QDir::toNativeSeparators(path), why));
    return;
  }
  reply_ = manager_.get(makeRequest(url, idleLimit));
  connect(reply_, &QNetworkReply::readyRead, this, &HttpClient::readChunk);
  connect(reply_, &QNetworkReply::downloadProgress, this, &HttpClient::receivingProgressed);
  connect(reply_, &QNetworkReply::finished, this, &HttpClient::finishDownload);
}

void HttpClient::abort() {
  if (QNetworkReply* reply = reply_.data()) {
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
  }
  file_.reset();  // never committed: the temporary file goes, the target stays
}

void HttpClient::readChunk() {
  if (!reply_ || !file_ || writeFailed_) return;
  const QByteArray chunk = reply_->readAll();
  if (file_->write(chunk) != chunk.size()) {
    writeFailed_ = true;
    reply_->abort();  // finishDownload reports it
    return;
  }
  written_ += chunk.size();
}

void HttpClient::finishDownload() {
  readChunk();
  QNetworkReply* reply = reply_.data();
  reply_ = nullptr;
  if (!reply) return;
  reply->deleteLater();
  const QString path = QDir::toNativeSeparators(file_->fileName());
  const int status = statusOf(*reply);
  const qint64 expected = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
  const QNetworkReply::NetworkError error = reply->error();

  if (writeFailed_)
    return failDownload(
        tr("The archive could not be written as %1 (%2). Nothing on the desktop was changed.")
            .arg(path, file_->errorString()));
  // Our own abort disconnects first, so a cancelled reply ran out of time.
  if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
    return failDownload(tr("The download timed out: no data arrived for %1 seconds. Nothing on the "
                           "desktop was changed.")
                            .arg(seconds(idleLimit_)));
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
  if (expected > 0 && written_ != expected)
    return failDownload(
        tr("The download failed: only %1 of %2 bytes arrived. Nothing on the desktop was changed.")
            .arg(written_)
            .arg(expected));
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
  file_.reset();
  emit downloadFailed(sentence);
}

}  // namespace tessarin
