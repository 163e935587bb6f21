#include "platform/pictures.hpp"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <limits>

#include "platform/painter_surface.hpp"
#include "render/saved_picture.hpp"

namespace tessarin {

namespace {

QString cannot_write(const QString& path, const QString& why) {
  return QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), why);
}

}  // namespace

QImage make_picture(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) return {};
  image.fill(Qt::white);
  return image;
}

QImage make_saved_picture(const Module1& m) {
  if (m.canvaswidth > std::numeric_limits<int>::max() ||
      m.canvasheight > std::numeric_limits<int>::max())
    return {};
  return make_picture(static_cast<int>(m.canvaswidth), static_cast<int>(m.canvasheight));
}

void draw_saved_picture(QImage& picture, const Module1& m, int view, const QString& stamp) {
  QPainter painter(&picture);
  {
    PainterSurface surface(painter);
    draw_saved_view(surface, m, view, stamp.toStdString());
  }
  painter.end();
}

QImage draw_saved_picture(const Module1& m, int view, const QString& stamp) {
  QImage image = make_saved_picture(m);
  if (!image.isNull()) draw_saved_picture(image, m, view, stamp);
  return image;
}

PngBatch::PngBatch() = default;

// The QSaveFile destructor discards a file that was never committed.
PngBatch::~PngBatch() = default;

std::optional<QString> PngBatch::stage(const QImage& image, const QString& path) {
  if (QFileInfo(path).isDir()) return cannot_write(path, QStringLiteral("it is a folder"));
  if (image.isNull()) return cannot_write(path, QStringLiteral("the picture could not be made"));
  auto file = std::make_unique<QSaveFile>(path);
  if (!file->open(QIODevice::WriteOnly)) return cannot_write(path, file->errorString());
  if (!image.save(file.get(), "PNG")) {
    const QString why = file->error() != QFileDevice::NoError
                            ? file->errorString()
                            : QStringLiteral("the PNG encoder failed");
    file->cancelWriting();
    return cannot_write(path, why);
  }
  files_.push_back(std::move(file));
  return std::nullopt;
}

std::optional<QString> PngBatch::commit() {
  for (auto& file : files_) {
    const QString name = file->fileName();
    if (!file->commit()) {
      const QString why = file->errorString();
      files_.clear();
      return cannot_write(name, why);
    }
  }
  files_.clear();
  return std::nullopt;
}

std::optional<QString> write_png(const QImage& image, const QString& path) {
  PngBatch batch;
  if (auto error = batch.stage(image, path)) return error;
  return batch.commit();
}

}  // namespace tessarin
