// PNG encoding on worker threads, so the pictures are encoded while the user
// is still choosing where to save them, and writing a file without ever
// leaving a half-written one behind.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace tessarin {

// The zlib effort asked of Qt's PNG writer, on its 0-100 scale (zlib level
// = value * 9 / 91, so 1..10 store without compressing). On these mostly
// white diagrams levels 1-3 are about a fifth faster but give files twice
// as large, 9 is half again as slow for 3 % less; level 6 it is. The time
// is mostly libpng's row filtering, which no level changes.
inline constexpr int kPngCompression = 67;

class PngEncoder {
 public:
  explicit PngEncoder(int compression = kPngCompression);
  // Waits for the encodings still running. (They are not cut short: Qt's
  // PNG writer leaks its row buffer when its output fails mid-picture.)
  ~PngEncoder();
  PngEncoder(const PngEncoder&) = delete;
  PngEncoder& operator=(const PngEncoder&) = delete;

  // Starts encoding `image` on a worker thread of its own and returns its
  // number. `image` must not change while it is encoded; the encoder lets go
  // of it as soon as it is encoded.
  std::size_t start(const QImage& image);

  // Waits for the picture and returns its PNG data, or nothing when it could
  // not be encoded (`why` then says why).
  std::optional<QByteArray> result(std::size_t job, QString* why = nullptr);

 private:
  struct Job;
  int compression_;
  std::vector<std::unique_ptr<Job>> jobs_;
};

// Writes `bytes` to a temporary file beside `path` and renames it onto
// `path`. Returns a message naming the file when that fails; no temporary
// file is left behind either way.
std::optional<QString> write_file_atomically(const QString& path, const QByteArray& bytes);

// A message naming `path` for a picture that could not be written.
QString cannot_save_message(const QString& path, const QString& why);

}  // namespace tessarin
