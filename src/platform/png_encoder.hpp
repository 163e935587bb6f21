// The one PNG encoder of the program: Save Plots and the export tool give the
// same picture the same bytes.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tessarin {

// The zlib level of the pictures' compressed rows. The saved pictures are
// mostly white with thin lines: each row is filtered against the one above
// (so a row that repeats it is all zeros) and compressed at level 4, the
// fastest level that codes long runs against the byte before. Levels 1-3
// skip the positions inside long runs and code them against stray older
// ones, for files twice as large; level 6, zlib's default, is slower for
// under 1 % less; zlib's run-length strategy is twice as fast but finds no
// repeated shapes, for files up to 1.7 times as large.
inline constexpr int kPngLevel = 4;

// The PNG file of `image`, or nothing when it cannot be encoded (`why` then
// says why). Exact, in the fewest bytes a pixel that hold it: an opaque
// picture (Format_RGB32, or any format without alpha) of at most 256 colours
// is written with a palette, one of more as 8-bit RGB; a picture with alpha
// as RGBA. RGB32 and ARGB32 pictures are read a row at a time; other formats
// are converted whole first. It is encoded in memory: the writing is left to
// write_file and FileBatch, which know the system's reason when a disk
// fails. libpng prints nothing; its message is the reason.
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

  // The same, after `draw` has drawn `picture` on that worker. The encoder
  // holds the only reference to `picture`, so drawing does not copy it.
  std::size_t start(QImage&& picture, std::function<void(QImage&)> draw);

  // Waits for the picture and returns its PNG data, or nothing when it could
  // not be encoded (`why` then says why).
  std::optional<QByteArray> result(std::size_t job, QString* why = nullptr);

 private:
  struct Job;
  std::vector<std::unique_ptr<Job>> jobs_;
};

}  // namespace tessarin
