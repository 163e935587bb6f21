// Off-screen pictures and writing them as PNG files without ever leaving a
// half-written file behind.
#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/module1.hpp"

class QSaveFile;

namespace tessarin {

// An opaque picture filled white, or a null image when one of that size
// cannot be made.
QImage make_picture(int width, int height);

// A white picture of the saved-picture size in `m` (see saved_picture.hpp),
// or a null image when one that large cannot be made.
QImage make_saved_picture(const Module1& m);

// Draws view 1, 2 or 3 onto `picture`, made by make_saved_picture for `m`.
void draw_saved_picture(QImage& picture, const Module1& m, int view, const QString& stamp);

// Both at once: the picture of view 1, 2 or 3, or null when it cannot be made.
QImage draw_saved_picture(const Module1& m, int view, const QString& stamp);

// Writes several pictures as one step: each is encoded into a temporary file
// beside its name, and only when all of them are written are they renamed
// into place. Whatever is not committed is removed when the batch goes away.
class PngBatch {
 public:
  PngBatch();
  ~PngBatch();
  PngBatch(const PngBatch&) = delete;
  PngBatch& operator=(const PngBatch&) = delete;

  // Encodes `image` for `path`. On failure returns a message naming the file.
  std::optional<QString> stage(const QImage& image, const QString& path);
  // Renames every staged file onto its name.
  std::optional<QString> commit();

 private:
  std::vector<std::unique_ptr<QSaveFile>> files_;
};

// One picture, written the same way.
std::optional<QString> write_png(const QImage& image, const QString& path);

}  // namespace tessarin
