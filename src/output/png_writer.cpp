/*
 * Writes PNG files in two phases: start() opens a QSaveFile for each path on the calling thread
 * and encodes straight into it on a worker thread, and finish() joins every worker in start order,
 * then commits or cancels each file and reports the outcome. Nothing reaches a target name before
 * finish(), and a failed open is reported at once by start() and adds no job.
 */
#include "output/png_writer.hpp"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <thread>

namespace tessarin {

struct PngWriter::Job {
  std::unique_ptr<QSaveFile> file;
  QImage image;
  std::thread worker;
  bool encoded = false;
  QString error;
};

QString cannot_save_message(const QString& path, const QString& why) {
  return QStringLiteral("The picture \u201c%1\u201d could not be saved: %2.")
      .arg(QDir::toNativeSeparators(path), why);
}

PngWriter::PngWriter(int compression) : compression_(compression) {}

PngWriter::~PngWriter() {
  for (auto& job : jobs_)
    if (job->worker.joinable()) job->worker.join();
  // A QSaveFile that is never committed removes its temporary file.
}

std::optional<QString> PngWriter::start(const QImage& image, const QString& path) {
  if (QFileInfo(path).isDir()) return cannot_save_message(path, QStringLiteral("it is a folder"));
  auto job = std::make_unique<Job>();
  job->file = std::make_unique<QSaveFile>(path);
  if (!job->file->open(QIODevice::WriteOnly))
    return cannot_save_message(path, job->file->errorString());
  job->image = image;
  // The file is only written by its worker until finish() has joined it;
  // QSaveFile raises no events, so its thread affinity does not matter.
  job->worker = std::thread([j = job.get(), level = compression_] {
    QImageWriter writer(j->file.get(), "png");
    writer.setCompression(level);
    j->encoded = writer.write(j->image);
    if (!j->encoded)
      j->error =
          j->file->error() != QFileDevice::NoError ? j->file->errorString() : writer.errorString();
  });
  jobs_.push_back(std::move(job));
  return std::nullopt;
}

PngWriter::Report PngWriter::finish() {
  Report report;
  for (auto& job : jobs_) {
    if (job->worker.joinable()) job->worker.join();
    const QString path = job->file->fileName();
    if (!job->encoded) {
      job->file->cancelWriting();
      report.failures << cannot_save_message(path, job->error);
    } else if (!job->file->commit()) {
      report.failures << cannot_save_message(path, job->file->errorString());
    } else {
      report.written << path;
    }
    // Each image is let go as its job is settled; clearing jobs_ after the loop empties the
    // writer, so it can take another batch.
    job->image = QImage();
  }
  jobs_.clear();
  return report;
}

}  // namespace tessarin
