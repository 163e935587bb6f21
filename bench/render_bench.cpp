// How long a full repaint, a new layout and an export take, drawn through
// the QPainter surface exactly as the windows and the export tool draw.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <array>
#include <cstdlib>
#include <string>

#include "group/identify.hpp"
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

// The main window showing all three views and the key: three canvases of
// half the window each, each cleared and drawn as a canvas paints, from the
// view it drew and laid out at the first paint. Arguments: the window's
// width and height, and 1 for the complete diagram.
void FullRepaintAllThreeViews(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const bool complete = state.range(2) == 1;
  const Module1 m = richest(width, height);
  const tessarin::ViewGeometry g = tessarin::screen_geometry(m);
  const tessarin::CompleteDiagram diagram =
      tessarin::complete_diagram(m, tessarin::identify_group(m), true);
  if (complete && !diagram.elements.exact) std::abort();
  std::array<QImage, 3> canvases;
  std::array<tessarin::ViewCache, 3> caches;
  for (QImage& c : canvases) c = QImage(width / 2, height / 2, QImage::Format_ARGB32_Premultiplied);
  const auto paint = [&] {
    for (int view = 1; view <= 3; ++view) {
      QPainter painter(&canvases[view - 1]);
      tessarin::PainterSurface surface(painter);
      tessarin::clearwin(surface, m, g);
      caches[view - 1].draw(surface, m, g, view, complete ? &diagram : nullptr);
    }
  };
  paint();
  for (auto _ : state) {
    paint();
    benchmark::DoNotOptimize(canvases[2].constBits());
  }
}
BENCHMARK(FullRepaintAllThreeViews)
    ->ArgNames({"w", "h", "complete"})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Args({3840, 2160, 0})
    ->Args({3840, 2160, 1})
    ->Unit(benchmark::kMillisecond);

// What a change of the construction or the size costs on top: drawing the
// three views into their pictures and laying out their labels, measured by
// the canvases' own surface, without painting.
void LayOutAllThreeViews(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const bool complete = state.range(2) == 1;
  const Module1 m = richest(width, height);
  const tessarin::ViewGeometry g = tessarin::screen_geometry(m);
  const tessarin::CompleteDiagram diagram =
      tessarin::complete_diagram(m, tessarin::identify_group(m), true);
  QImage canvas(width / 2, height / 2, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&canvas);
  tessarin::PainterSurface surface(painter);
  tessarin::clearwin(surface, m, g);
  for (auto _ : state)
    for (int view = 1; view <= 3; ++view) {
      const tessarin::ViewPicture picture =
          tessarin::view_picture(surface, m, g, view, complete ? &diagram : nullptr);
      benchmark::DoNotOptimize(picture.dropped());
    }
}
BENCHMARK(LayOutAllThreeViews)
    ->ArgNames({"w", "h", "complete"})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Args({3840, 2160, 0})
    ->Args({3840, 2160, 1})
    ->Unit(benchmark::kMillisecond);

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
