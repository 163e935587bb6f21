#include "platform/png_encoder.hpp"

#include <QBuffer>
#include <QImageWriter>
#include <thread>

namespace tessarin {

std::optional<QByteArray> encode_png(const QImage& image, QString* why) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.setCompression(kPngCompression);
  if (!writer.write(image)) {
    if (why) *why = writer.errorString();
    return std::nullopt;
  }
  buffer.close();
  return png;
}

struct PngEncoder::Job {
  QImage image;
  std::thread worker;
  bool done = false;  // joined
  std::optional<QByteArray> png;
  QString error;
};

PngEncoder::PngEncoder() = default;

PngEncoder::~PngEncoder() {
  for (auto& job : jobs_)
    if (job->worker.joinable()) job->worker.join();
}

std::size_t PngEncoder::start(const QImage& image) {
  auto job = std::make_unique<Job>();
  job->image = image;  // shared, not copied: nobody writes to it any more
  job->worker = std::thread([j = job.get()] {
    j->png = encode_png(j->image, &j->error);
    // The PNG is a few hundred kilobytes; the picture may be 200 MB.
    j->image = QImage();
  });
  jobs_.push_back(std::move(job));
  return jobs_.size() - 1;
}

std::optional<QByteArray> PngEncoder::result(std::size_t job, QString* why) {
  if (job >= jobs_.size()) return std::nullopt;
  Job& j = *jobs_[job];
  if (!j.done) {
    j.worker.join();
    j.done = true;
  }
  if (!j.png && why) *why = j.error;
  return j.png;
}

}  // namespace tessarin
