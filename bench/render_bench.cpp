// How long a full repaint and an export take, drawn through the QPainter
// surface exactly as the windows and the export tool draw.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <array>
#include <cstdlib>
#include <string>

#include "model/construction.hpp"
#include "model/module1.hpp"
#include "platform/painter_surface.hpp"
#include "platform/pictures.hpp"
#include "platform/safe_write.hpp"
#include "render/display.hpp"
#include "render/saved_picture.hpp"

namespace {

using tessarin::Module1;

// The richest diagram the program allows: F-centred with every kind of
// element, 18 steps (the F centring takes two of the 20 operations), and the
// largest position list the cell can hold (64).
Module1 richest(tessarin::Integer windowWidth, tessarin::Integer windowHeight) {
  Module1 m;
  tessarin::startup(m, windowWidth, windowHeight);
  for (const char* entry : {"L5", "m10", "g101", "m20", "m30", "i0111", "s3110", "s1011", "s2101",
                            "g113", "g223", "g313", "m11", "m21", "m31", "i0000", "r1000", "r2000"})
    if (!tessarin::apply_entry(m, entry)) std::abort();
  if (m.np != 64) std::abort();
  m.eqpos = 1;
  return m;
}

// The main window at 1920 x 1080 showing all three views and the key: three
// 960 x 540 canvases, each cleared and drawn.
void FullRepaintAllThreeViews(benchmark::State& state) {
  const Module1 m = richest(1920, 1080);
  const tessarin::ViewGeometry g = tessarin::screen_geometry(m);
  std::array<QImage, 3> canvases;
  for (QImage& c : canvases) c = QImage(960, 540, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    for (int view = 1; view <= 3; ++view) {
      QPainter painter(&canvases[view - 1]);
      tessarin::PainterSurface surface(painter);
      tessarin::clearwin(surface, m, g);
      tessarin::display(surface, m, g, view);
    }
    benchmark::DoNotOptimize(canvases[2].constBits());
  }
}
BENCHMARK(FullRepaintAllThreeViews)->Unit(benchmark::kMillisecond);

tessarin::ViewGeometry saved_geometry(const Module1& m) {
  return tessarin::saved_picture_geometry(800, 600, 4, m.ifont);
}

// Drawing the three 3200 x 2400 pictures of an 800 x 600 window at factor 4,
// without encoding them.
void DrawThreeSavedPictures(benchmark::State& state) {
  const Module1 m = richest(800, 600);
  const tessarin::ViewGeometry g = saved_geometry(m);
  for (auto _ : state)
    for (int view = 1; view <= 3; ++view) {
      QImage image = tessarin::draw_saved_picture(m, g, view, QStringLiteral("13/12/2026 10:00"));
      benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(DrawThreeSavedPictures)->Unit(benchmark::kMillisecond);

// The whole export: drawing and PNG encoding on three workers at once, and
// writing the three files.
void ExportThreePngs(benchmark::State& state) {
  const Module1 m = richest(800, 600);
  const tessarin::ViewGeometry g = saved_geometry(m);
  QTemporaryDir dir;
  for (auto _ : state) {
    tessarin::FileBatch batch;
    tessarin::SavedPngs pngs(m, g, QString());
    for (int view = 1; view <= 3; ++view) {
      const auto png = pngs.png(view);
      if (!png ||
          batch.add(QFile::encodeName(dir.filePath(QStringLiteral("%1.png").arg(view))), *png))
        std::abort();
    }
    if (batch.commit()) std::abort();
  }
}
BENCHMARK(ExportThreePngs)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
