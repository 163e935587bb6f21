// Off-screen pictures of the saved-picture size, their drawing, and the three
// views drawn and encoded at once.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <optional>

#include "model/module1.hpp"
#include "platform/png_encoder.hpp"
#include "render/display.hpp"
#include "render/view_geometry.hpp"

namespace tessarin {

// An opaque picture filled white, or a null image when one of that size
// cannot be made.
QImage make_picture(int width, int height);

// A white picture of the size of `g` (see saved_picture.hpp), or a null image
// when one that large cannot be made.
QImage make_saved_picture(const ViewGeometry& g);

// Draws view 1, 2 or 3 of `m` onto `picture`, made by make_saved_picture for
// `g`. Any thread may draw, each on its own picture.
void draw_saved_picture(QImage& picture, const Module1& m, const ViewGeometry& g, int view,
                        const QString& stamp, const CompleteDiagram* complete = nullptr);

// Both at once: the picture of view 1, 2 or 3, or null when it cannot be made.
QImage draw_saved_picture(const Module1& m, const ViewGeometry& g, int view, const QString& stamp,
                          const CompleteDiagram* complete = nullptr);

// The PNG files of views 1, 2 and 3 of `m` at geometry `g`. The three
// pictures are made first; then each is drawn and encoded on a worker thread
// of its own, the three at once, and its pixels go as soon as it is encoded.
class SavedPngs {
 public:
  // With `complete`, the complete diagram (copied: the workers keep their own).
  SavedPngs(const Module1& m, const ViewGeometry& g, const QString& stamp,
            const CompleteDiagram* complete = nullptr);

  // Whether the picture of `view` could be made.
  bool made(int view) const { return jobs_[index(view)].has_value(); }

  // Waits for the PNG file of `view`. Nothing when its picture could not be
  // made or encoded (`why` then says why).
  std::optional<QByteArray> png(int view, QString* why = nullptr);

 private:
  static std::size_t index(int view) { return static_cast<std::size_t>(view - 1); }
  PngEncoder encoder_;
  std::array<std::optional<std::size_t>, 3> jobs_;
};

}  // namespace tessarin
