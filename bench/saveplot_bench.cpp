// Save Plots at the largest size the program offers: a 1920 x 1080 main
// window at saving factor 5, three 9600 x 5400 pictures. Measures the whole
// command (drawing and encoding on worker threads, renaming into place)
// against Qt's default PNG writer encoding the same three pictures one after
// another, in the same run, and the parts on their own.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "model/construction.hpp"
#include "output/output_dialogs.hpp"
#include "output/saveplot.hpp"
#include "platform/painter_surface.hpp"
#include "platform/pictures.hpp"
#include "platform/png_encoder.hpp"
#include "platform/safe_write.hpp"
#include "render/views.hpp"

namespace {

using tessarin::Module1;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kFactor = 5;
constexpr const char* kStamp = "13 Dec 2026 01:13:45";

// A busy diagram: F-centred, planes, glides, screws, centres, 64 positions.
// Its pictures are grey (the symbols cover the blue frame), 255 colours.
Module1 busy() {
  Module1 m;
  tessarin::startup(m, kWidth, kHeight);
  for (const char* entry : {"L5", "m10", "g101", "m20", "m30", "i0111", "s3110", "s1011", "s2101",
                            "g113", "g223", "g313", "m11", "m21", "m31", "i0000", "r1000", "r2000"})
    if (!tessarin::apply_entry(m, entry)) std::abort();
  m.eqpos = 1;
  m.ipf = kFactor;
  return m;
}

// P 2_1/c with its positions: the slanted blue frame is drawn smooth, so two
// of its pictures have more than 256 colours and are written as RGB.
Module1 monoclinic() {
  Module1 m;
  tessarin::startup(m, kWidth, kHeight);
  tessarin::set_lattice_system(m, true);
  for (const char* entry : {"s2001", "g212", "i0000"})
    if (!tessarin::apply_entry(m, entry)) std::abort();
  m.eqpos = 1;
  m.ipf = kFactor;
  return m;
}

Module1 diagram(std::int64_t which) { return which == 0 ? busy() : monoclinic(); }

// Every save dialog answers with a file of the first type offered in one
// folder.
class AcceptAll final : public tessarin::OutputDialogs {
 public:
  explicit AcceptAll(QString folder) : folder_(std::move(folder)) {}
  tessarin::SaveChoice saveFileName(QWidget*, const QString&, const QStringList& types,
                                    const QString& name) override {
    return {folder_ + QLatin1Char('/') + name, types.value(0)};
  }
  int choose(QWidget*, const QString&, const QString&, const QStringList&) override { return 0; }
  bool pageSetup(QWidget*, QPrinter&) override { return false; }
  bool print(QWidget*, QPrinter&) override { return false; }
  void report(QWidget*, const QString&) override { std::abort(); }

 private:
  QString folder_;
};

std::array<QImage, 3> drawThree(std::int64_t which = 0) {
  const Module1 m = diagram(which);
  const tessarin::ViewGeometry g =
      tessarin::saved_picture_geometry(kWidth, kHeight, kFactor, m.ifont);
  std::array<QImage, 3> pictures;
  for (int view = 1; view <= 3; ++view)
    pictures[static_cast<std::size_t>(view - 1)] =
        tessarin::draw_saved_picture(m, g, view, QString::fromLatin1(kStamp));
  return pictures;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The menu command with all three dialogs accepted, until the last file is in
// place, for the busy diagram (0) and the monoclinic one (1). Each iteration
// then has Qt's default writer (its default zlib level and adaptive row
// filters) encode the same three pictures one after another into files, and
// reports its time and the ratio of the two, and the sizes of both.
void SavePlots(benchmark::State& state) {
  QTemporaryDir dir;
  AcceptAll dialogs(dir.path());
  const Module1 m = diagram(state.range(0));
  const std::array<QImage, 3> pictures = drawThree(state.range(0));
  double saving = 0, qt = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    tessarin::saveplot(m, QSize(kWidth, kHeight), dialogs, nullptr, {});
    const double s = seconds_since(start);
    state.SetIterationTime(s);
    saving += s;

    const auto qtStart = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < pictures.size(); ++i)
      if (!pictures[i].save(dir.filePath(QStringLiteral("qt%1.png").arg(i)), "PNG")) std::abort();
    qt += seconds_since(qtStart);
  }
  state.counters["qt_writer_s"] = benchmark::Counter(qt, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = benchmark::Counter(saving / qt);
  qint64 bytes = 0, qtBytes = 0;
  for (const tessarin::View& view : tessarin::kViews)
    bytes += QFile(dir.filePath(QLatin1String(view.fileStem) + QLatin1String(".png"))).size();
  for (int i = 0; i < 3; ++i)
    qtBytes += QFile(dir.filePath(QStringLiteral("qt%1.png").arg(i))).size();
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["qt_bytes"] = static_cast<double>(qtBytes);
}
BENCHMARK(SavePlots)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3);

// Its first part on one thread: three pictures drawn one after another.
void DrawThree(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(drawThree());
}
BENCHMARK(DrawThree)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// One picture (the ca view of the busy diagram, 0, or of the monoclinic one,
// 1) encoded on one thread by the program's encoder (0) and by Qt's default
// writer (1); the size is reported as a counter.
void EncodeOne(benchmark::State& state) {
  const QImage picture = drawThree(state.range(0))[2];
  qint64 bytes = 0;
  for (auto _ : state) {
    if (state.range(1) == 0) {
      bytes = tessarin::encode_png(picture).value().size();
    } else {
      QBuffer buffer;
      buffer.open(QIODevice::WriteOnly);
      QImageWriter(&buffer, "png").write(picture);
      bytes = buffer.size();
    }
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(EncodeOne)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
