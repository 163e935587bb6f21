// tessarin-export: the window-less renderer. Builds a diagram from command
// entries and prints its positions or writes its three projections as PNG,
// SVG or PDF files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cerrno>
#include <csignal>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "cli/options.hpp"
#include "group/elements.hpp"
#include "group/identify.hpp"
#include "model/construction.hpp"
#include "model/construction_file.hpp"
#include "model/module1.hpp"
#include "model/text.hpp"
#include "platform/picture_format.hpp"
#include "platform/pictures.hpp"
#include "platform/safe_read.hpp"
#include "platform/safe_write.hpp"
#include "platform/stamp.hpp"
#include "platform/vector_pictures.hpp"
#include "render/clear_position.hpp"
#include "render/figure.hpp"
#include "render/saved_picture.hpp"
#include "render/views.hpp"

namespace {

using tessarin::Integer;
using tessarin::Module1;

// Every failure, of the input or of the output.
constexpr int kFailure = 2;

std::string system_reason(int error) { return std::generic_category().message(error); }

// Standard error carries this tool's own messages only; the toolkit's notes
// about the headless environment (no runtime folder, no display) are noise
// here. Its critical errors still come through.
void quiet_toolkit(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::cerr << "tessarin-export: " << tessarin::printable(message.toStdString()) << '\n';
}

// One line, whatever the input it quotes holds.
int fail(const std::string& message) {
  std::cerr << "tessarin-export: " << tessarin::printable(message) << '\n';
  return kFailure;
}

// A standard stream that was closed is opened on /dev/null, so that no file
// this tool opens takes its number and receives what was meant for it.
// Returns whether standard output was closed: writing to it must still fail.
bool reserve_standard_streams() {
  bool outputClosed = false;
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) outputClosed = true;
    // The lowest free number: `fd` itself, the ones below being open.
    const int null = open("/dev/null", O_RDWR);
    if (null > fd) {
      dup2(null, fd);
      close(null);
    }
  }
  return outputClosed;
}

// Writes `text` to standard output, or says why it could not: a full disk or
// a closed stream is a failure like any other.
std::optional<std::string> print(const std::string& text, bool outputClosed) {
  int error = outputClosed ? EBADF : 0;
  const char* data = text.data();
  std::size_t left = text.size();
  while (error == 0 && left > 0) {
    const ssize_t n = write(STDOUT_FILENO, data, left);
    if (n < 0) {
      if (errno != EINTR) error = errno;
      continue;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (error == 0) return std::nullopt;
  return "cannot write to standard output: " + system_reason(error);
}

// The construction file at `path`, read into `m` as Open Construction reads it.
std::optional<std::string> open_construction(Module1& m, const std::string& path) {
  // No more than the format allows, and one byte to tell a larger file;
  // never a FIFO or a device, which could keep the tool waiting for ever.
  const auto read = tessarin::read_small_file(QByteArray::fromStdString(path),
                                              tessarin::kMaxConstructionFileBytes);
  if (const QString* why = std::get_if<QString>(&read))
    return "--open " + path + ": " + why->toStdString();
  const QByteArray& bytes = std::get<QByteArray>(read);
  const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (const tessarin::LoadResult r = tessarin::read_construction(text, m); !r)
    return "--open " + path + ": " + r.message;
  return std::nullopt;
}

// Builds the diagram exactly as the dialogs would: general position first,
// then each entry in turn; or the construction file first, then the entries.
std::optional<std::string> build(Module1& m, const tessarin::cli::Options& o) {
  tessarin::startup(m, o.width, o.height);
  if (o.open) {
    if (auto error = open_construction(m, *o.open)) return error;
  } else if (o.monoclinic) {
    tessarin::set_lattice_system(m, true);
  }
  if (!o.open || o.positionGiven)
    if (auto r = tessarin::set_general_position(m, o.x, o.y, o.z); !r)
      return "--position: " + r.message;
  for (const std::string& entry : o.entries) {
    const tessarin::Outcome r = tessarin::apply_entry(m, entry);
    if (r) continue;
    // Messages about the entry's form already quote it; capacity ones do not.
    if (r.message.rfind("\"" + entry + "\"", 0) == 0) return r.message;
    return "cannot add \"" + entry + "\": " + r.message;
  }
  // A construction file brings its own display switches; the options turn
  // them on or off only when given.
  if (!o.open || o.positions) m.eqpos = o.positions ? 1 : 0;
  if (!o.open || !o.symbols) m.sym = o.symbols ? 1 : 0;
  m.istep = o.step;
  m.istamp = o.stamp;
  m.linethickness = o.linethickness;
  m.ifont = o.ifont;
  m.ipf = o.ipf;
  return std::nullopt;
}

// --clear-position: the general position moved to a clear one near it, as
// the window offers; standard error says which was used.
std::optional<std::string> use_clear_position(Module1& m) {
  const tessarin::GroupReport report = tessarin::identify_group(m);
  const tessarin::GroupElements elements = tessarin::group_elements(m, report);
  if (!elements.exact) return "--clear-position: " + elements.problem;
  const std::array<double, 3> given = tessarin::general_position(m);
  const std::optional<std::array<double, 3>> found =
      tessarin::clear_position(m, report, elements, given);
  if (!found) return "--clear-position: no clear general position was found near this one";
  if (*found != given)
    if (auto r = tessarin::set_general_position(m, (*found)[0], (*found)[1], (*found)[2]); !r)
      return "--clear-position: " + r.message;
  std::string text;
  for (int k = 1; k <= 3; ++k) text += (k > 1 ? "," : "") + tessarin::shortest_text(m.pos[k][1]);
  std::cerr << "tessarin-export: general position " << text
            << (*found == given ? " (clear as it was)" : "") << '\n';
  return std::nullopt;
}

std::string listing(const Module1& m) {
  std::string text;
  for (Integer j = 1; j <= m.np; ++j) {
    text += tessarin::shortest_text(m.pos[1][j]) + ' ' + tessarin::shortest_text(m.pos[2][j]) +
            ' ' + tessarin::shortest_text(m.pos[3][j]) + ' ' +
            tessarin::shortest_text(m.pos[4][j]) + '\n';
  }
  return text;
}

// `dir` without the slashes that end it (the root stays "/").
std::string without_final_slashes(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// The folders `dir` needs that do not exist yet, outermost first.
std::vector<std::string> missing_folders(std::string dir) {
  std::vector<std::string> missing;
  struct stat st {};
  while (!dir.empty() && stat(dir.c_str(), &st) != 0 && errno == ENOENT) {
    missing.insert(missing.begin(), dir);
    const std::size_t slash = dir.rfind('/');
    if (slash == std::string::npos || slash == 0) break;
    dir = without_final_slashes(dir.substr(0, slash));
  }
  return missing;
}

// The three pictures written beside their names but not yet in place, and
// the folders made for them. Unless committed, all of it goes away again.
class StagedPictures {
 public:
  ~StagedPictures() {
    batch_.reset();  // removes the temporaries, so that the folders are empty
    for (auto it = created_.crbegin(); it != created_.crend(); ++it) rmdir(it->c_str());
  }

  // Makes `dir` and the folders above it that are missing.
  std::optional<std::string> make_folder(const std::string& dir) {
    for (const std::string& folder : missing_folders(without_final_slashes(dir))) {
      if (mkdir(folder.c_str(), 0777) == 0) {
        created_.push_back(folder);
        continue;
      }
      const int error = errno;
      struct stat st {};
      if (error == EEXIST && stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
      return "cannot create the folder " + dir + ": " + system_reason(error);
    }
    // A file where a folder above it should be stops it short of ENOENT.
    struct stat st {};
    if (stat(dir.c_str(), &st) != 0)
      return "cannot create the folder " + dir + ": " + system_reason(errno);
    return std::nullopt;
  }

  // The file's bytes, or nothing when they could not be made (`why` says why).
  std::optional<std::string> add(const std::string& path, const std::optional<QByteArray>& bytes,
                                 const QString& why,
                                 tessarin::SavedKind kind = tessarin::SavedKind::Picture) {
    const QByteArray name = QByteArray::fromStdString(path);
    if (!bytes) return tessarin::cannot_save_message(name, why, kind).toStdString();
    // Two files of one run under one name: the later would replace the
    // earlier without a word.
    const QString same = where(path);
    for (const auto& [earlier, shown] : added_)
      if (earlier == same)
        return (kind == tessarin::SavedKind::Construction ? "--save " : "--figure ") + path +
               ": this is where the picture " + shown + " goes";
    added_.emplace_back(same, path);
    if (kind == tessarin::SavedKind::Construction) construction_ = name;
    if (auto failure = batch_->add(name, *bytes))
      return tessarin::cannot_save_message(failure->path, failure->why, kind_of(failure->path))
          .toStdString();
    return std::nullopt;
  }

  std::optional<std::string> commit() {
    if (auto failure = batch_->commit())
      return tessarin::cannot_save_message(failure->path, failure->why, kind_of(failure->path))
          .toStdString();
    created_.clear();
    return std::nullopt;
  }

 private:
  // Where `path` lands: its folder resolved (links included) when it exists.
  static QString where(const std::string& path) {
    const QFileInfo file(QString::fromStdString(path));
    const QString folder = file.absoluteDir().canonicalPath();
    return folder.isEmpty() ? file.absoluteFilePath() : folder + '/' + file.fileName();
  }
  tessarin::SavedKind kind_of(const QByteArray& path) const {
    return path == construction_ ? tessarin::SavedKind::Construction
                                 : tessarin::SavedKind::Picture;
  }

  std::vector<std::pair<QString, std::string>> added_;  // where each file lands, as named
  QByteArray construction_;
  std::vector<std::string> created_;
  std::optional<tessarin::FileBatch> batch_{std::in_place};
};

// Draws the three pictures in the chosen format and writes each beside its
// name in `dir` (the folder's name in the system's own bytes, as given).
std::optional<std::string> stage_pictures(StagedPictures& staged, const Module1& m,
                                          const tessarin::cli::Options& o, const std::string& dir,
                                          const tessarin::CompleteDiagram* complete) {
  struct stat st {};
  if (stat(dir.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
    return "--out " + dir + ": this is a file, not a folder";
  const tessarin::ViewGeometry g =
      tessarin::saved_picture_geometry(o.width, o.height, o.ipf, m.ifont);
  if (g.canvaswidth < 1 || g.canvasheight < 1 || g.canvaswidth > tessarin::cli::kMaxPictureSide ||
      g.canvasheight > tessarin::cli::kMaxPictureSide ||
      g.canvaswidth * g.canvasheight > tessarin::cli::kMaxPicturePixels)
    return "--size " + std::to_string(o.width) + "x" + std::to_string(o.height) +
           " at this scale makes pictures of " + std::to_string(g.canvaswidth) + "x" +
           std::to_string(g.canvasheight) + " pixels; they must be at least 1x1 and at most " +
           std::to_string(tessarin::cli::kMaxPictureSide) + " pixels a side and " +
           std::to_string(tessarin::cli::kMaxPicturePixels / 1'000'000) + " million pixels";

  if (auto error = staged.make_folder(dir)) return error;
  // Taken once: all three pictures carry the same moment.
  const QString stamp = o.stamp ? tessarin::stamp_text_now() : QString();
  const tessarin::PictureType& type = tessarin::picture_type(o.format);
  const std::string folder = without_final_slashes(dir);
  // PNG pictures are drawn and encoded on three workers at once.
  std::optional<tessarin::SavedPngs> pngs;
  if (o.format == tessarin::PictureFormat::png) pngs.emplace(m, g, stamp, complete);
  for (const tessarin::View& view : tessarin::kViews) {
    if (pngs && !pngs->made(view.number))
      return "cannot make a picture of " + std::to_string(g.canvaswidth) + "x" +
             std::to_string(g.canvasheight) + " pixels (out of memory?)";
    QString why;
    const std::optional<QByteArray> bytes =
        pngs ? pngs->png(view.number, &why)
             : tessarin::draw_saved_vector(m, g, view.number, stamp, o.format, &why, complete);
    const std::string path =
        (folder == "/" ? "" : folder) + '/' + view.fileStem + '.' + type.suffix;
    if (auto error = staged.add(path, bytes, why)) return error;
  }
  return std::nullopt;
}

// Draws the figure of the three views and writes it beside its name.
std::optional<std::string> stage_figure(StagedPictures& staged, const Module1& m,
                                        const tessarin::cli::Options& o,
                                        const tessarin::CompleteDiagram* complete) {
  // The tool names the group whenever it has a name.
  const tessarin::FigureContent content{tessarin::figure_title(tessarin::identify_group(m), true),
                                        tessarin::figure_views(0)};
  QString why;
  const std::optional<QByteArray> bytes = tessarin::draw_figure_file(
      m, content, o.layout.value_or(tessarin::FigureLayout::Slide), o.figureFormat, &why, complete);
  return staged.add(*o.figure, bytes, why);
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool outputClosed = reserve_standard_streams();
  // Past a file-size limit a write then fails with its reason instead of
  // ending the run.
  std::signal(SIGXFSZ, SIG_IGN);

  std::vector<std::string> args(argv + 1, argv + argc);
  const tessarin::cli::Parsed parsed = tessarin::cli::parse_arguments(args);
  if (parsed.error) return fail(*parsed.error);
  const tessarin::cli::Options& o = parsed.options;
  if (o.help) {
    if (auto error = print(tessarin::cli::help_text(), outputClosed)) return fail(*error);
    return 0;
  }

  Module1 m;
  if (auto error = build(m, o)) return fail(*error);
  if (o.clearPosition)
    if (auto error = use_clear_position(m)) return fail(*error);

  // The pictures and the construction file are written beside their names
  // first and put in place only once the printing is done too, so that a
  // failure of any of them changes no file.
  std::unique_ptr<QGuiApplication> app;
  std::optional<StagedPictures> pictures;
  if (o.out || o.figure || o.save) pictures.emplace();
  if (o.out || o.figure) {
    // No display is needed or wanted, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    qInstallMessageHandler(quiet_toolkit);
    static int qtArgc = 1;
    static char* qtArgv[] = {argv[0], nullptr};
    app = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
    std::optional<tessarin::CompleteDiagram> complete;
    if (o.complete) {
      complete = tessarin::complete_diagram(m, tessarin::identify_group(m), o.colourDerived);
      if (!complete->elements.exact)
        return fail("--complete: this construction's group cannot be named exactly");
    }
    if (o.out)
      if (auto error = stage_pictures(*pictures, m, o, *o.out, complete ? &*complete : nullptr))
        return fail(*error);
    if (o.figure)
      if (auto error = stage_figure(*pictures, m, o, complete ? &*complete : nullptr))
        return fail(*error);
  }
  // After the pictures, whose folder it may share: that folder exists now.
  if (o.save)
    if (auto error = pictures->add(*o.save,
                                   QByteArray::fromStdString(tessarin::write_construction(m)),
                                   QString(), tessarin::SavedKind::Construction))
      return fail(*error);
  std::string text;
  if (o.group || o.elements) {
    const tessarin::GroupReport report = tessarin::identify_group(m);
    if (o.group) text += tessarin::group_text(report);
    if (o.elements) {
      const tessarin::GroupElements elements = tessarin::group_elements(m, report);
      if (!elements.exact) return fail("--elements: " + elements.problem);
      text += tessarin::elements_text(elements);
    }
  }
  if (o.list) text += listing(m);
  if (!text.empty())
    if (auto error = print(text, outputClosed)) return fail(*error);
  if (pictures)
    if (auto error = pictures->commit()) return fail(*error);
  return 0;
}
