#include "about/pictures.hpp"

// Resources compiled into a static library are not registered on their own.
static void registerPictures() { Q_INIT_RESOURCE(resources); }

namespace tessarin {

namespace {
QImage loadPicture(const QString& name) {
  static const bool registered = (registerPictures(), true);
  (void)registered;
  return QImage(name);
}
}  // namespace

const QImage& applicationPicture() {
  static const QImage picture = loadPicture(QStringLiteral(":/tessarin.png"));
  return picture;
}

const QImage& keyPicture() {
  static const QImage picture = loadPicture(QStringLiteral(":/tessarin_key.png"));
  return picture;
}

}  // namespace tessarin
