#include "output/saveplot.hpp"

#include <array>

#include "output/output_dialogs.hpp"
#include "output/png_encoder.hpp"
#include "platform/pictures.hpp"
#include "platform/stamp.hpp"
#include "shell/application.hpp"
#include "shell/window1.hpp"

namespace tessarin {

namespace {

struct Picture {
  int view;
  const char* name;  // proposed; the ca view is offered as "ac.png"
};

constexpr std::array<Picture, 3> kPictures{{{1, "ab.png"}, {2, "bc.png"}, {3, "ac.png"}}};

}  // namespace

SaveOutcome saveplot(Module1& m, QSize window, OutputDialogs& dialogs, QWidget* parent,
                     const std::function<void()>& refresh) {
  SaveOutcome out;
  // Every picture carries the moment the command was chosen.
  out.stamp = stamp_text_now();
  // The screen's geometry, put back with pf = 1 (the screen's factor, whatever
  // it was before) when the pictures are done.
  const SavedPictureGeometry screen{m.canvaswidth, m.canvasheight, m.xbord, m.ybord, 1.0};

  out.geometry = saved_picture_geometry(window.width(), window.height(), m.ipf);
  use_saved_picture_geometry(m, out.geometry);
  out.baseFontSize = saved_picture_font_size(m);

  // All three exist before any is drawn.
  std::array<QImage, 3> pictures;
  for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i] = make_saved_picture(m);

  // Each picture is encoded on a worker as soon as it is drawn, while the
  // next is drawn and while the user answers the dialogs; a file is written
  // only once its dialog is answered.
  PngEncoder encoder;
  std::array<std::size_t, 3> jobs{};
  std::array<bool, 3> made{};
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    made[i] = !pictures[i].isNull();
    if (!made[i]) continue;
    draw_saved_picture(pictures[i], m, kPictures[i].view, out.stamp);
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
      tell(cannot_save_message(path, why));
      continue;
    }
    if (auto error = write_file_atomically(path, *png)) {
      tell(*error);
      continue;
    }
    out.written << path;
  }

  use_saved_picture_geometry(m, screen);
  if (refresh) refresh();
  return out;
}

void saveplot() {
  Window1* w = mainWindow();
  if (!w) return;
  saveplot(state(), w->contentSize(), outputDialogs(), w, [w] { w->refresh(); });
}

}  // namespace tessarin
