// Off-screen pictures of the saved-picture size, and their drawing.
#pragma once

#include <QImage>
#include <QString>

#include "model/module1.hpp"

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

}  // namespace tessarin
