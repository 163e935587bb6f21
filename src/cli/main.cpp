// tessarin-export: the window-less renderer. Builds a diagram from command
// entries and prints its positions or writes its three projections as PNG.
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/options.hpp"
#include "model/construction.hpp"
#include "model/module1.hpp"
#include "model/text.hpp"
#include "platform/pictures.hpp"
#include "platform/stamp.hpp"
#include "render/saved_picture.hpp"

namespace {

using tessarin::Integer;
using tessarin::Module1;

constexpr int kBadInput = 2;

// Standard error carries this tool's own messages only; the toolkit's notes
// about the headless environment (no runtime folder, no display) are noise
// here. Its critical errors still come through.
void quiet_toolkit(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::cerr << "tessarin-export: " << message.toStdString() << '\n';
}

int fail(const std::string& message) {
  std::cerr << "tessarin-export: " << message << '\n';
  return kBadInput;
}

// Builds the diagram exactly as the dialogs would: general position first,
// then each entry in turn.
std::optional<std::string> build(Module1& m, const tessarin::cli::Options& o) {
  tessarin::startup(m, o.width, o.height);
  if (o.monoclinic) tessarin::set_lattice_system(m, true);
  if (auto r = tessarin::set_general_position(m, o.x, o.y, o.z); !r)
    return "--position: " + r.message;
  for (const std::string& entry : o.entries) {
    const tessarin::Outcome r = tessarin::apply_entry(m, entry);
    if (r) continue;
    // Messages about the entry's form already quote it; capacity ones do not.
    if (r.message.rfind("\"" + entry + "\"", 0) == 0) return r.message;
    return "cannot add \"" + entry + "\": " + r.message;
  }
  m.eqpos = o.positions ? 1 : 0;
  m.sym = o.symbols ? 1 : 0;
  m.istep = o.step;
  m.istamp = o.stamp;
  m.linethickness = o.linethickness;
  m.ifont = o.ifont;
  m.ipf = o.ipf;
  return std::nullopt;
}

// The folders `dir` needs that do not exist yet, outermost first.
QStringList missing_folders(const QString& dir) {
  QStringList missing;
  QFileInfo info(QDir::cleanPath(QDir(dir).absolutePath()));
  while (!info.exists()) {
    missing.prepend(info.absoluteFilePath());
    const QString parent = info.absolutePath();
    if (parent == info.absoluteFilePath()) break;
    info = QFileInfo(parent);
  }
  return missing;
}

void remove_folders(const QStringList& created) {
  for (auto it = created.crbegin(); it != created.crend(); ++it) QDir().rmdir(*it);
}

std::optional<std::string> write_pictures(const Module1& m, const tessarin::cli::Options& o,
                                          const QString& dir) {
  const QFileInfo target(dir);
  if (target.exists() && !target.isDir())
    return "--out " + dir.toStdString() + ": this is a file, not a folder";
  Module1 picture = m;
  tessarin::use_saved_picture_geometry(picture,
                                       tessarin::saved_picture_geometry(o.width, o.height, o.ipf));
  if (picture.canvaswidth < 1 || picture.canvasheight < 1 ||
      picture.canvaswidth > tessarin::cli::kMaxPictureSide ||
      picture.canvasheight > tessarin::cli::kMaxPictureSide ||
      picture.canvaswidth * picture.canvasheight > tessarin::cli::kMaxPicturePixels)
    return "--size " + std::to_string(o.width) + "x" + std::to_string(o.height) +
           " at this scale makes pictures of " + std::to_string(picture.canvaswidth) + "x" +
           std::to_string(picture.canvasheight) +
           " pixels; they must be at least 1x1 and at most " +
           std::to_string(tessarin::cli::kMaxPictureSide) + " pixels a side and " +
           std::to_string(tessarin::cli::kMaxPicturePixels / 1'000'000) + " million pixels";

  const QStringList created = missing_folders(dir);
  if (!QDir().mkpath(dir)) {
    remove_folders(created);
    return "cannot create the folder " + QDir::toNativeSeparators(dir).toStdString();
  }
  // Taken once: all three pictures carry the same moment.
  const QString stamp = o.stamp ? tessarin::stamp_text_now() : QString();
  static const char* const names[] = {"ab.png", "bc.png", "ac.png"};
  tessarin::PngBatch batch;
  for (int view = 1; view <= 3; ++view) {
    const QImage image = tessarin::draw_saved_picture(picture, view, stamp);
    const QString path = QDir(dir).filePath(QString::fromLatin1(names[view - 1]));
    std::optional<QString> error =
        image.isNull() ? std::optional<QString>(QStringLiteral("cannot make a picture of %1x%2 "
                                                               "pixels (out of memory?)")
                                                    .arg(picture.canvaswidth)
                                                    .arg(picture.canvasheight))
                       : batch.stage(image, path);
    if (!error && view == 3) error = batch.commit();
    if (error) {
      remove_folders(created);
      return error->toStdString();
    }
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const tessarin::cli::Parsed parsed = tessarin::cli::parse_arguments(args);
  if (parsed.error) return fail(*parsed.error);
  const tessarin::cli::Options& o = parsed.options;
  if (o.help) {
    std::cout << tessarin::cli::help_text();
    return 0;
  }

  Module1 m;
  if (auto error = build(m, o)) return fail(*error);

  if (o.out) {
    // No display is needed or wanted, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    qInstallMessageHandler(quiet_toolkit);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    if (auto error = write_pictures(m, o, QString::fromLocal8Bit(o.out->c_str())))
      return fail(*error);
  }

  if (o.list) {
    std::string text;
    for (Integer j = 1; j <= m.np; ++j) {
      text += tessarin::shortest_text(m.pos[1][j]) + ' ' + tessarin::shortest_text(m.pos[2][j]) +
              ' ' + tessarin::shortest_text(m.pos[3][j]) + ' ' +
              tessarin::shortest_text(m.pos[4][j]) + '\n';
    }
    std::cout << text << std::flush;
  }
  return 0;
}
