#include "output/saveplot.hpp"

#include <QFile>
#include <array>

#include "output/output_dialogs.hpp"
#include "platform/pictures.hpp"
#include "platform/png_encoder.hpp"
#include "platform/safe_write.hpp"
#include "platform/stamp.hpp"

namespace tessarin {

namespace {

struct Picture {
  int view;
  const char* name;  // proposed; the ca view is offered as "ac.png"
};

constexpr std::array<Picture, 3> kPictures{{{1, "ab.png"}, {2, "bc.png"}, {3, "ac.png"}}};

}  // namespace

SaveOutcome saveplot(const Module1& m, QSize window, OutputDialogs& dialogs, QWidget* parent,
                     const std::function<void()>& refresh) {
  SaveOutcome out;
  // Every picture carries the moment the command was chosen.
  out.stamp = stamp_text_now();
  out.geometry = saved_picture_geometry(window.width(), window.height(), m.ipf);
  // Drawn from a copy in the pictures' geometry: the windows keep drawing `m`
  // in the screen's while the dialogs are open.
  Module1 drawn = m;
  use_saved_picture_geometry(drawn, out.geometry);
  out.baseFontSize = saved_picture_font_size(drawn);

  // All three exist before any is drawn.
  std::array<QImage, 3> pictures;
  for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i] = make_saved_picture(drawn);

  // Each picture is encoded on a worker as soon as it is drawn, while the
  // next is drawn and while the user answers the dialogs; a file is written
  // only once its dialog is answered.
  PngEncoder encoder;
  std::array<std::size_t, 3> jobs{};
  std::array<bool, 3> made{};
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    made[i] = !pictures[i].isNull();
    if (!made[i]) continue;
    draw_saved_picture(pictures[i], drawn, kPictures[i].view, out.stamp);
    jobs[i] = encoder.start(pictures[i]);
    // Its pixels go once encoded, instead of lasting through the dialogs.
    pictures[i] = QImage();
  }

  const auto tell = [&](const QString& message) {
    out.messages << message;
    dialogs.report(parent, message);
  };
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const QString name = QString::fromLatin1(kPictures[i].name);
    if (!made[i]) {
      // Nothing to save; say so instead of offering a file.
      tell(QStringLiteral("The picture \u201c%1\u201d (%2 \u00d7 %3 pixels) could not be created: "
                          "there is not enough memory for it. Choose a smaller saving size.")
               .arg(name)
               .arg(out.geometry.canvaswidth)
               .arg(out.geometry.canvasheight));
      continue;
    }
    const QString path = dialogs.saveFileName(parent, QStringLiteral("image/png"), name);
    if (path.isEmpty()) continue;
    QString why;
    const std::optional<QByteArray> png = encoder.result(jobs[i], &why);
    if (!png) {
      tell(cannot_save_message(QFile::encodeName(path), why));
      continue;
    }
    if (auto failure = write_file(QFile::encodeName(path), *png)) {
      tell(cannot_save_message(failure->path, failure->why));
      continue;
    }
    out.written << path;
  }

  // `m` never changed; the closing repaint stays part of the command.
  if (refresh) refresh();
  return out;
}
}  // namespace tessarin
