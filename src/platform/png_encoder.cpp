#include "platform/png_encoder.hpp"

#include <png.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <new>
#include <system_error>
#include <thread>

namespace tessarin {

namespace {

// Where libpng's bytes go, and its message when it gives up.
struct Sink {
  QByteArray* png = nullptr;
  char warning[256] = "";
  char error[512] = "";
};

[[noreturn]] void on_error(png_structp png, png_const_charp message) {
  auto* sink = static_cast<Sink*>(png_get_error_ptr(png));
  // libpng names the detail in a warning first ("Invalid IHDR data" follows
  // "Image width exceeds user limit in IHDR").
  if (sink->warning[0] != '\0')
    std::snprintf(sink->error, sizeof sink->error, "%s (%s)", message, sink->warning);
  else
    std::snprintf(sink->error, sizeof sink->error, "%s", message);
  png_longjmp(png, 1);
}

// Kept for the error that may follow, never printed.
void on_warning(png_structp png, png_const_charp message) {
  auto* sink = static_cast<Sink*>(png_get_error_ptr(png));
  std::snprintf(sink->warning, sizeof sink->warning, "%s", message);
}

void on_write(png_structp png, png_bytep data, png_size_t length) {
  auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
  bool grown = true;
  try {
    sink->png->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
  } catch (const std::bad_alloc&) {
    grown = false;
  }
  // Outside the handler: png_error does not return.
  if (!grown) png_error(png, "Out of memory");
}

void on_flush(png_structp) {}

// The colours of an opaque picture when there are at most 256 of them, in
// the order they first appear (so the same picture gives the same file).
class Palette {
 public:
  // False when `image` (RGB32) has more than 256 colours.
  bool collect(const QImage& image) {
    const int width = image.width(), height = image.height();
    QRgb last = 0;
    bool any = false;
    for (int y = 0; y < height; ++y) {
      const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < width; ++x) {
        // Mostly long runs of white: one comparison a pixel.
        if (any && pixels[x] == last) continue;
        last = pixels[x];
        any = true;
        if (!add(last)) return false;
      }
    }
    return true;
  }

  int size() const { return count_; }
  QRgb colour(int i) const { return colours_[static_cast<std::size_t>(i)]; }

  // The index of a colour collected.
  png_byte index(QRgb colour) const {
    std::size_t s = slot(colour);
    while (keys_[s] != colour) s = (s + 1) % kSlots;
    return static_cast<png_byte>(indices_[s]);
  }

 private:
  static constexpr std::size_t kSlots = 512;  // at most half full
  static std::size_t slot(QRgb colour) { return (colour * 2654435761u) >> 23; }

  bool add(QRgb colour) {
    std::size_t s = slot(colour);
    for (; indices_[s] >= 0; s = (s + 1) % kSlots)
      if (keys_[s] == colour) return true;
    if (count_ == 256) return false;
    keys_[s] = colour;
    indices_[s] = static_cast<std::int16_t>(count_);
    colours_[static_cast<std::size_t>(count_++)] = colour;
    return true;
  }

  std::array<QRgb, kSlots> keys_{};
  std::array<std::int16_t, kSlots> indices_ = [] {
    std::array<std::int16_t, kSlots> empty{};
    empty.fill(-1);
    return empty;
  }();
  std::array<QRgb, 256> colours_{};
  int count_ = 0;
};

// How the picture's rows are written: palette indices, RGB or RGBA.
struct Rows {
  const QImage& image;  // RGB32, or ARGB32 for RGBA
  const Palette* palette;
  bool alpha;

  int colourType() const {
    return palette ? PNG_COLOR_TYPE_PALETTE : alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
  }
  std::size_t bytes() const {
    return static_cast<std::size_t>(image.width()) * (palette ? 1 : alpha ? 4 : 3);
  }

  // Row y as the PNG's bytes.
  void pack(int y, png_byte* row) const {
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const int width = image.width();
    if (palette) {
      QRgb last = pixels[0];
      png_byte index = palette->index(last);
      for (int x = 0; x < width; ++x) {
        if (pixels[x] != last) {
          last = pixels[x];
          index = palette->index(last);
        }
        row[x] = index;
      }
    } else if (alpha) {
      for (int x = 0; x < width; ++x, row += 4) {
        const QRgb p = pixels[x];
        row[0] = static_cast<png_byte>(qRed(p));
        row[1] = static_cast<png_byte>(qGreen(p));
        row[2] = static_cast<png_byte>(qBlue(p));
        row[3] = static_cast<png_byte>(qAlpha(p));
      }
    } else {
      for (int x = 0; x < width; ++x, row += 3) {
        const QRgb p = pixels[x];
        row[0] = static_cast<png_byte>(qRed(p));
        row[1] = static_cast<png_byte>(qGreen(p));
        row[2] = static_cast<png_byte>(qBlue(p));
      }
    }
  }
};

// Writes the picture through `png`, packing each row into `row`. False when
// libpng gave up; the sink then has its message. Nothing here may need
// destroying: libpng leaves by longjmp.
bool write_png(png_structp png, png_infop info, const Rows& rows, png_byte* row) {
  if (setjmp(png_jmpbuf(png))) return false;
  const QImage& image = rows.image;
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
               static_cast<png_uint_32>(image.height()), 8, rows.colourType(), PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (rows.palette) {
    std::array<png_color, 256> colours{};
    for (int i = 0; i < rows.palette->size(); ++i) {
      const QRgb c = rows.palette->colour(i);
      colours[static_cast<std::size_t>(i)] = {static_cast<png_byte>(qRed(c)),
                                              static_cast<png_byte>(qGreen(c)),
                                              static_cast<png_byte>(qBlue(c))};
    }
    png_set_PLTE(png, info, colours.data(), rows.palette->size());
  }
  if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0)
    png_set_pHYs(png, info, static_cast<png_uint_32>(image.dotsPerMeterX()),
                 static_cast<png_uint_32>(image.dotsPerMeterY()), PNG_RESOLUTION_METER);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_compression_level(png, kPngLevel);
  png_set_compression_buffer_size(png, 1 << 16);
  png_write_info(png, info);
  const int height = image.height();
  for (int y = 0; y < height; ++y) {
    rows.pack(y, row);
    png_write_row(png, row);
  }
  png_write_end(png, info);
  return true;
}

}  // namespace

std::optional<QByteArray> encode_png(const QImage& image, QString* why) {
  const auto fail = [why](const QString& reason) -> std::optional<QByteArray> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (image.isNull()) return fail(QStringLiteral("The picture is empty"));
  const bool alpha = image.hasAlphaChannel();
  const QImage::Format packed = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
  QImage converted;
  if (image.format() != packed) {
    converted = image.convertToFormat(packed);
    if (converted.isNull()) return fail(QStringLiteral("Out of memory"));
  }
  const QImage& source = converted.isNull() ? image : converted;

  Palette palette;
  const bool indexed = !alpha && palette.collect(source);
  const Rows rows{source, indexed ? &palette : nullptr, alpha};

  QByteArray png;
  Sink sink;
  sink.png = &png;
  std::vector<png_byte> row;
  try {
    row.resize(rows.bytes());
  } catch (const std::bad_alloc&) {
    return fail(QStringLiteral("Out of memory"));
  }
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, on_error, on_warning);
  png_infop info = writer ? png_create_info_struct(writer) : nullptr;
  if (!info) {
    png_destroy_write_struct(&writer, nullptr);
    return fail(QStringLiteral("Out of memory"));
  }
  png_set_write_fn(writer, &sink, on_write, on_flush);
  const bool written = write_png(writer, info, rows, row.data());
  png_destroy_write_struct(&writer, &info);
  if (!written) return fail(QString::fromUtf8(sink.error));
  return png;
}

struct PngEncoder::Job {
  QImage image;
  std::function<void(QImage&)> draw;
  std::thread worker;
  std::optional<QByteArray> png;
  QString error;
};

PngEncoder::PngEncoder() = default;

PngEncoder::~PngEncoder() {
  for (auto& job : jobs_)
    if (job->worker.joinable()) job->worker.join();
}

std::size_t PngEncoder::start(const QImage& image) {
  QImage shared = image;  // not copied: nobody writes to it any more
  return start(std::move(shared), {});
}

std::size_t PngEncoder::start(QImage&& picture, std::function<void(QImage&)> draw) {
  // Listed before it starts, so that the destructor waits for it.
  Job& j = *jobs_.emplace_back(std::make_unique<Job>());
  j.image = std::move(picture);
  j.draw = std::move(draw);
  const auto work = [&j] {
    if (j.draw && !j.image.isNull()) j.draw(j.image);
    j.png = encode_png(j.image, &j.error);
    // The PNG is a few hundred kilobytes; the picture may be 200 MB.
    j.image = QImage();
  };
  try {
    j.worker = std::thread(work);
  } catch (const std::system_error&) {
    work();  // no thread to be had: here, then
  }
  return jobs_.size() - 1;
}

std::optional<QByteArray> PngEncoder::result(std::size_t job, QString* why) {
  if (job >= jobs_.size()) return std::nullopt;
  Job& j = *jobs_[job];
  if (j.worker.joinable()) j.worker.join();
  if (!j.png && why) *why = j.error;
  return j.png;
}

}  // namespace tessarin
