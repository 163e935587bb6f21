// The application's two pictures, loaded from the resources on first use
// and kept for the rest of the run.
#pragma once

#include <QImage>

namespace tessarin {

// "tessarin.png"; a null image when it is missing.
const QImage& applicationPicture();
// "tessarin_key.png"; a null image when it is missing.
const QImage& keyPicture();

}  // namespace tessarin
