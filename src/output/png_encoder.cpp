/*
 * Encodes images to PNG in memory, one std::thread per image, and writes finished bytes to disk
 * through QSaveFile. start() hands out job numbers that index jobs_; result() joins that job's
 * thread the first time it is asked, then returns the stored bytes or error, and the destructor
 * joins any job never asked for. A job's fields are read by the caller only after the join, which
 * orders those reads after the worker's writes.
 */
#include "output/png_encoder.hpp"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <thread>

namespace tessarin {

struct PngEncoder::Job {
  QImage image;
  std::thread worker;
  bool done = false;  // joined
  std::optional<QByteArray> png;
  QString error;
};

QString cannot_save_message(const QString& path, const QString& why) {
  return QStringLiteral("The picture \u201c%1\u201d could not be saved: %2.")
      .arg(QDir::toNativeSeparators(path), why);
}

PngEncoder::PngEncoder(int compression) : compression_(compression) {}

PngEncoder::~PngEncoder() {
  for (auto& job : jobs_)
    if (job->worker.joinable()) job->worker.join();
}

std::size_t PngEncoder::start(const QImage& image) {
  auto job = std::make_unique<Job>();
  job->image = image;  // shared, not copied: nobody writes to it any more
  job->worker = std::thread([j = job.get(), level = compression_] {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(level);
    if (writer.write(j->image)) {
      buffer.close();
      j->png = std::move(png);
    } else {
      j->error = writer.errorString();
    }
    // The PNG is a few hundred kilobytes; the picture may be 200 MB.
    j->image = QImage();
  });
  jobs_.push_back(std::move(job));
  return jobs_.size() - 1;
}

std::optional<QByteArray> PngEncoder::result(std::size_t job, QString* why) {
  // An unknown job number gives nothing and leaves why untouched.
  if (job >= jobs_.size()) return std::nullopt;
  Job& j = *jobs_[job];
  if (!j.done) {
    j.worker.join();
    j.done = true;
  }
  if (!j.png && why) *why = j.error;
  return j.png;
}

std::optional<QString> write_file_atomically(const QString& path, const QByteArray& bytes) {
  if (QFileInfo(path).isDir()) return cannot_save_message(path, QStringLiteral("it is a folder"));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return cannot_save_message(path, file.errorString());
  // A short write cancels the save, so the temporary file goes and the target keeps its old
  // contents.
  if (file.write(bytes) != bytes.size()) {
    const QString why = file.errorString();
    file.cancelWriting();
    return cannot_save_message(path, why);
  }
  // A failed commit removes the temporary file.
  if (!file.commit()) return cannot_save_message(path, file.errorString());
  return std::nullopt;
}

}  // namespace tessarin
