// The one PNG encoder of the program: Save Plots and the export tool give the
// same picture the same bytes.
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

// The PNG file of `image`, or nothing when it cannot be encoded (`why` then
// says why). It is encoded in memory: the writing is left to write_file and
// FileBatch, which know the system's reason when a disk fails, where libpng
// would only print its own "Write Error" and leak its row buffer.
std::optional<QByteArray> encode_png(const QImage& image, QString* why = nullptr);

// encode_png on worker threads, so that pictures are encoded while the next
// is drawn and while the user is still choosing where to save them.
class PngEncoder {
 public:
  PngEncoder();
  // Waits for the encodings still running.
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
  std::vector<std::unique_ptr<Job>> jobs_;
};

}  // namespace tessarin
