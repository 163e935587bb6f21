// The PNG encoder: its files hold exactly the pictures drawn, in the smallest
// exact colour type, up to the largest picture the program writes; drawing on
// worker threads gives the same pictures; failures say why and print nothing.
#include <gtest/gtest.h>
#include <png.h>

#include <QImage>
#include <array>
#include <csetjmp>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "model/construction.hpp"
#include "platform/pictures.hpp"
#include "platform/png_encoder.hpp"
#include "render/saved_picture.hpp"

namespace tessarin {
namespace {

constexpr int kRgb = PNG_COLOR_TYPE_RGB, kPalette = PNG_COLOR_TYPE_PALETTE,
              kRgba = PNG_COLOR_TYPE_RGB_ALPHA;

// The colour type in a PNG's header.
int colour_type(const QByteArray& png) {
  return png.size() > 25 ? static_cast<unsigned char>(png[25]) : -1;
}

const char* const kBusy[] = {"L5",    "m10",   "g101",  "m20",   "m30",   "i0111",
                             "s3110", "s1011", "s2101", "g113",  "g223",  "g313",
                             "m11",   "m21",   "m31",   "i0000", "r1000", "r2000"};
const char* const kP21c[] = {"s2001", "g212", "i0000"};

struct Diagram {
  const char* name;
  bool monoclinic;
  std::vector<const char*> entries;
};

// `d` with its positions and the stamp, and the geometry of its saved
// pictures for a window of `width` x `height` at saving choice `ipf`.
struct Saved {
  Module1 m;
  ViewGeometry g;
};
Saved saved(const Diagram& d, Integer width, Integer height, Integer ipf) {
  Module1 m;
  startup(m, width, height);
  if (d.monoclinic) set_lattice_system(m, true);
  for (const char* entry : d.entries) EXPECT_TRUE(apply_entry(m, entry)) << entry;
  m.eqpos = 1;
  m.istamp = true;
  return {m, saved_picture_geometry(width, height, ipf, m.ifont)};
}

const QString kStamp = QStringLiteral("12/05/2024 14:30");

// Every view of a few diagrams at saving sizes from 1/2 to 3 decodes to the
// picture drawn, pixel for pixel; the opaque pictures have no alpha channel,
// and both the palette and the RGB kind occur.
TEST(PngEncoder, FilesHoldTheDrawnPictures) {
  const Diagram empty{"empty", false, {}};
  const Diagram busy{"F-centred, 64 positions", false, {std::begin(kBusy), std::end(kBusy)}};
  const Diagram p21c{"P 2_1/c", true, {std::begin(kP21c), std::end(kP21c)}};
  struct Case {
    const Diagram& diagram;
    Integer ipf;
  };
  const Case cases[] = {{empty, 0}, {busy, 0}, {busy, 2}, {p21c, 0}, {p21c, 1}, {p21c, 3}};
  std::set<int> kinds;
  for (const Case& c : cases) {
    const Saved p = saved(c.diagram, 400, 300, c.ipf);
    for (int view = 1; view <= 3; ++view) {
      SCOPED_TRACE(testing::Message()
                   << c.diagram.name << " at choice " << c.ipf << ", view " << view);
      const QImage drawn = draw_saved_picture(p.m, p.g, view, kStamp);
      ASSERT_FALSE(drawn.isNull());
      const std::optional<QByteArray> png = encode_png(drawn);
      ASSERT_TRUE(png);
      const int kind = colour_type(*png);
      EXPECT_TRUE(kind == kPalette || kind == kRgb) << kind;
      kinds.insert(kind);
      EXPECT_TRUE(QImage::fromData(*png, "PNG").convertToFormat(QImage::Format_RGB32) == drawn);
    }
  }
  EXPECT_EQ(kinds, (std::set<int>{kRgb, kPalette}));
}

// Pictures other than the saved ones: alpha is kept, and other formats are
// written through a conversion.
TEST(PngEncoder, OtherFormatsRoundTrip) {
  QImage ramp(300, 20, QImage::Format_RGB32);  // more colours than a palette holds
  for (int y = 0; y < ramp.height(); ++y)
    for (int x = 0; x < ramp.width(); ++x) ramp.setPixel(x, y, qRgb(x % 256, y * 12, x / 2));
  QImage translucent(30, 20, QImage::Format_ARGB32);
  for (int y = 0; y < translucent.height(); ++y)
    for (int x = 0; x < translucent.width(); ++x)
      translucent.setPixel(x, y, qRgba(x * 8, 255 - y * 12, 7, (x * y) % 256));
  struct Case {
    const char* name;
    QImage image;
    int kind;
    QImage::Format comparedAs;
  };
  const Case cases[] = {
      {"RGB32 ramp", ramp, kRgb, QImage::Format_RGB32},
      {"ARGB32", translucent, kRgba, QImage::Format_ARGB32},
      {"premultiplied", translucent.convertToFormat(QImage::Format_ARGB32_Premultiplied), kRgba,
       QImage::Format_ARGB32},
      {"RGB888 ramp", ramp.convertToFormat(QImage::Format_RGB888), kRgb, QImage::Format_RGB32},
      {"grey", ramp.convertToFormat(QImage::Format_Grayscale8), kPalette, QImage::Format_RGB32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<QByteArray> png = encode_png(c.image);
    ASSERT_TRUE(png);
    EXPECT_EQ(colour_type(*png), c.kind);
    EXPECT_TRUE(QImage::fromData(*png, "PNG").convertToFormat(c.comparedAs) ==
                c.image.convertToFormat(c.comparedAs));
  }
}

using Row = std::function<void(int, const png_byte*)>;

struct Source {
  const QByteArray* bytes;
  qsizetype at = 0;
};

void read_from(png_structp reader, png_bytep out, png_size_t length) {
  auto* s = static_cast<Source*>(png_get_io_ptr(reader));
  if (s->at + static_cast<qsizetype>(length) > s->bytes->size()) png_error(reader, "truncated");
  std::memcpy(out, s->bytes->constData() + s->at, length);
  s->at += static_cast<qsizetype>(length);
}

// libpng leaves by longjmp: nothing here needs destroying.
bool read_png(png_structp reader, png_infop info, std::vector<png_byte>& buffer, const Row& row) {
  if (setjmp(png_jmpbuf(reader))) return false;
  png_read_info(reader, info);
  png_set_palette_to_rgb(reader);
  png_read_update_info(reader, info);
  buffer.resize(png_get_rowbytes(reader, info));
  const int height = static_cast<int>(png_get_image_height(reader, info));
  for (int y = 0; y < height; ++y) {
    png_read_row(reader, buffer.data(), nullptr);
    row(y, buffer.data());
  }
  return true;
}

// Reads `png` back a row at a time, each expanded to 8-bit RGB, so that the
// decoded picture is never held whole. False when libpng cannot read it.
bool read_rows(const QByteArray& png, const Row& row) {
  Source source{&png};
  png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(reader);
  png_set_read_fn(reader, &source, read_from);
  std::vector<png_byte> buffer;
  const bool read = read_png(reader, info, buffer, row);
  png_destroy_read_struct(&reader, &info, nullptr);
  return read;
}

// At the largest picture the export tool writes, 100 million pixels: one
// 10000 x 10000 view with more than 256 colours, compared row by row.
TEST(PngEncoder, PictureOfAHundredMillionPixels) {
  const Saved p = saved({"P 2_1/c", true, {std::begin(kP21c), std::end(kP21c)}}, 2000, 2000, 5);
  const QImage drawn = draw_saved_picture(p.m, p.g, 3, kStamp);
  ASSERT_EQ(drawn.size(), QSize(10000, 10000));
  const std::optional<QByteArray> png = encode_png(drawn);
  ASSERT_TRUE(png);
  EXPECT_EQ(colour_type(*png), kRgb);
  int rows = 0, differing = 0;
  ASSERT_TRUE(read_rows(*png, [&](int y, const png_byte* row) {
    ++rows;
    const auto* pixels = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
    for (int x = 0; x < drawn.width(); ++x, row += 3)
      if (qRgb(row[0], row[1], row[2]) != pixels[x]) {
        ++differing;
        break;
      }
  }));
  EXPECT_EQ(rows, 10000);
  EXPECT_EQ(differing, 0) << "rows";
}

// The three views drawn and encoded on three workers at once are byte for
// byte those drawn on one new thread, text and stamp included: fonts work on
// any thread, several at once. (Qt draws some large glyphs of a thread's
// first picture a little differently from its later ones; the workers'
// threads are new, like the one here.)
TEST(PngEncoder, WorkersDrawAsOneThreadDraws) {
  const Saved p = saved({"F-centred", false, {std::begin(kBusy), std::end(kBusy)}}, 400, 300, 2);
  SavedPngs pngs(p.m, p.g, kStamp);
  for (int view = 1; view <= 3; ++view) {
    SCOPED_TRACE(view);
    ASSERT_TRUE(pngs.made(view));
    const std::optional<QByteArray> png = pngs.png(view);
    ASSERT_TRUE(png);
    QImage alone;
    std::thread([&] { alone = draw_saved_picture(p.m, p.g, view, kStamp); }).join();
    EXPECT_TRUE(*png == encode_png(alone));
  }
}

// A picture that cannot be made or encoded yields nothing and the reason,
// and libpng prints nothing of its own.
TEST(PngEncoder, FailuresSayWhyAndPrintNothing) {
  const Saved huge = saved({"empty", false, {}}, 1'000'000'000, 100, 5);
  struct Case {
    const char* name;
    QImage image;
    const char* says;
  };
  const Case cases[] = {
      {"no picture", QImage(), "empty"},
      // Wider than libpng writes (a million pixels), yet only 4 MB.
      {"too wide", make_picture(1'000'001, 1), "width"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStderr();
    QString why;
    EXPECT_FALSE(encode_png(c.image, &why));
    PngEncoder workers;
    QString workersWhy;
    EXPECT_FALSE(workers.result(workers.start(c.image), &workersWhy));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(why.contains(QLatin1String(c.says), Qt::CaseInsensitive)) << why.toStdString();
    EXPECT_EQ(workersWhy, why);
  }
  SavedPngs pngs(huge.m, huge.g, QString());
  for (int view = 1; view <= 3; ++view) {
    EXPECT_FALSE(pngs.made(view));
    EXPECT_FALSE(pngs.png(view));
  }
}

}  // namespace
}  // namespace tessarin
