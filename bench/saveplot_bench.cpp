// Save Plots at the largest size the program offers: a 1920 x 1080 main
// window at saving factor 5, three 9600 x 5400 pictures. Measures the whole
// command (drawing, encoding on worker threads, renaming into place) against
// its parts, and what Qt's PNG compression levels cost on these pictures.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <array>
#include <cstdlib>

#include "model/construction.hpp"
#include "output/output_dialogs.hpp"
#include "output/saveplot.hpp"
#include "platform/painter_surface.hpp"
#include "platform/pictures.hpp"
#include "platform/png_encoder.hpp"
#include "platform/safe_write.hpp"

namespace {

using tessarin::Module1;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kFactor = 5;

// A busy diagram: F-centred, planes, glides, screws, centres, 64 positions.
Module1 diagram() {
  Module1 m;
  tessarin::startup(m, kWidth, kHeight);
  for (const char* entry : {"L5", "m10", "g101", "m20", "m30", "i0111", "s3110", "s1011", "s2101",
                            "g113", "g223", "g313", "m11", "m21", "m31", "i0000", "r1000", "r2000"})
    if (!tessarin::apply_entry(m, entry)) std::abort();
  m.eqpos = 1;
  m.ipf = kFactor;
  return m;
}

// Every save dialog answers with a file in one folder.
class AcceptAll final : public tessarin::OutputDialogs {
 public:
  explicit AcceptAll(QString folder) : folder_(std::move(folder)) {}
  QString saveFileName(QWidget*, const QString&, const QString& name) override {
    return folder_ + QLatin1Char('/') + name;
  }
  bool pageSetup(QWidget*, QPrinter&) override { return false; }
  bool print(QWidget*, QPrinter&) override { return false; }
  void report(QWidget*, const QString&) override { std::abort(); }

 private:
  QString folder_;
};

std::array<QImage, 3> drawThree(Module1& m) {
  tessarin::use_saved_picture_geometry(m,
                                       tessarin::saved_picture_geometry(kWidth, kHeight, kFactor));
  std::array<QImage, 3> pictures;
  for (int i = 0; i < 3; ++i) {
    pictures[static_cast<std::size_t>(i)] =
        tessarin::make_picture(static_cast<int>(m.canvaswidth), static_cast<int>(m.canvasheight));
    QPainter painter(&pictures[static_cast<std::size_t>(i)]);
    tessarin::PainterSurface surface(painter);
    tessarin::draw_saved_view(surface, m, i + 1, "13 Dec 2026 01:13:45");
  }
  return pictures;
}

// The menu command with all three dialogs accepted.
void SavePlots(benchmark::State& state) {
  QTemporaryDir dir;
  AcceptAll dialogs(dir.path());
  Module1 m = diagram();
  for (auto _ : state) tessarin::saveplot(m, QSize(kWidth, kHeight), dialogs, nullptr, {});
}
BENCHMARK(SavePlots)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// Its first part: three pictures drawn one after another.
void DrawThree(benchmark::State& state) {
  Module1 m = diagram();
  for (auto _ : state) benchmark::DoNotOptimize(drawThree(m));
}
BENCHMARK(DrawThree)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// Encoding alone, as the command does it: each picture on its own worker,
// then written.
void EncodeThreeOnWorkers(benchmark::State& state) {
  Module1 m = diagram();
  const auto pictures = drawThree(m);
  QTemporaryDir dir;
  for (auto _ : state) {
    tessarin::PngEncoder encoder;
    for (const QImage& picture : pictures) encoder.start(picture);
    for (std::size_t i = 0; i < 3; ++i)
      if (tessarin::write_file(QFile::encodeName(dir.filePath(QString::number(i) + ".png")),
                               *encoder.result(i)))
        std::abort();
  }
}
BENCHMARK(EncodeThreeOnWorkers)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// Encoding alone the plain way: Qt's default writer, one file after another.
void EncodeThreeInARowDefault(benchmark::State& state) {
  Module1 m = diagram();
  const auto pictures = drawThree(m);
  QTemporaryDir dir;
  for (auto _ : state)
    for (int i = 0; i < 3; ++i)
      pictures[static_cast<std::size_t>(i)].save(dir.filePath(QString::number(i) + ".png"), "PNG");
}
BENCHMARK(EncodeThreeInARowDefault)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// One picture at each compression setting (-1 is Qt's default; the others
// are zlib levels 0, 2, 4, 6, 8 and 9); the file size is reported as a
// counter.
void EncodeOneAtCompression(benchmark::State& state) {
  Module1 m = diagram();
  const QImage picture = drawThree(m)[2];
  qint64 bytes = 0;
  for (auto _ : state) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(static_cast<int>(state.range(0)));
    writer.write(picture);
    bytes = buffer.size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(EncodeOneAtCompression)
    ->Arg(-1)
    ->Arg(10)
    ->Arg(23)
    ->Arg(45)
    ->Arg(67)
    ->Arg(89)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(2);

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
