// Writes pictures as PNG files, encoding them on worker threads while the
// user interface goes on, and never leaving a half-written file behind.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace tessarin {

// The zlib effort Qt's PNG writer is asked for (its 0-100 scale). Diagrams
// are mostly white, so a light setting already gives small files; the time
// goes into libpng's row filtering, which no level changes much.
inline constexpr int kPngCompression = 50;

class PngWriter {
 public:
  explicit PngWriter(int compression = kPngCompression);
  // Waits for the workers; files not yet committed are discarded.
  ~PngWriter();
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;

  // Opens a temporary file beside `path` and starts encoding `image` into it
  // on a worker thread; `image` must not change until finish(). Returns a
  // message naming the file when it cannot be opened.
  std::optional<QString> start(const QImage& image, const QString& path);

  struct Report {
    QStringList written;   // paths, in the order started
    QStringList failures;  // one message naming the file for each not written
  };

  // Waits for every started file and renames each onto its name, in the
  // order they were started, so a later picture given the same name wins.
  Report finish();

 private:
  struct Job;
  int compression_;
  std::vector<std::unique_ptr<Job>> jobs_;
};

// A message naming `path` for a picture that could not be written.
QString cannot_save_message(const QString& path, const QString& why);

}  // namespace tessarin
