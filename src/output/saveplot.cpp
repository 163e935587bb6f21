#include "output/saveplot.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "output/output_dialogs.hpp"
#include "platform/picture_format.hpp"
#include "platform/pictures.hpp"
#include "platform/safe_write.hpp"
#include "platform/stamp.hpp"
#include "platform/vector_pictures.hpp"
#include "render/views.hpp"

namespace tessarin {

SaveOutcome saveplot(const Module1& m, QSize window, OutputDialogs& dialogs, QWidget* parent,
                     const std::function<void()>& refresh, const CompleteDiagram* complete) {
  SaveOutcome out;
  // Every picture carries the moment the command was chosen.
  out.stamp = stamp_text_now();
  // The windows keep drawing `m` in the screen's geometry while the dialogs
  // are open; the pictures have their own.
  out.geometry = saved_picture_geometry(window.width(), window.height(), m.ipf, m.ifont);

  // All three exist before any is drawn; then each is drawn and encoded on a
  // worker, the three at once, while the user answers the dialogs. A file is
  // written only once its dialog is answered. (One saved as SVG or PDF is
  // drawn again as such; its PNG is simply not used.)
  SavedPngs pictures(m, out.geometry, out.stamp, complete);

  QStringList types;
  for (const PictureType& t : kPictureTypes) types << QString::fromLatin1(t.mimeType);
  // Three pictures of one diagram are nearly always wanted in one type: each
  // dialog proposes the type chosen in the one before.
  PictureFormat proposed = picture_format_of(dialogs.lastSavedType()).value_or(PictureFormat::png);
  const auto tell = [&](const QString& message) {
    out.messages << message;
    dialogs.report(parent, message);
  };
  for (const View& view : kViews) {
    // The dialog's type list offers the others.
    const QString name = QString::fromLatin1(view.fileStem) + QLatin1Char('.') +
                         QString::fromLatin1(picture_type(proposed).suffix);
    if (!pictures.made(view.number)) {
      // Nothing to save; say so instead of offering a file.
      tell(QStringLiteral("The picture \u201c%1\u201d (%2 \u00d7 %3 pixels) could not be created: "
                          "there is not enough memory for it. Choose a smaller saving size.")
               .arg(name)
               .arg(out.geometry.canvaswidth)
               .arg(out.geometry.canvasheight));
      continue;
    }
    const SaveChoice choice =
        dialogs.saveFileName(parent, QString::fromLatin1(view.saveTitle), types, name);
    if (choice.path.isEmpty()) continue;
    const QByteArray path = QFile::encodeName(choice.path);
    const PictureFormat format = picture_format_of(choice.mimeType).value_or(PictureFormat::png);
    proposed = format;
    QString why;
    const std::optional<QByteArray> bytes =
        format == PictureFormat::png
            ? pictures.png(view.number, &why)
            : draw_saved_vector(m, out.geometry, view.number, out.stamp, format, &why, complete);
    if (!bytes) {
      tell(cannot_save_message(path, why));
      continue;
    }
    if (auto failure = write_file(path, *bytes)) {
      tell(cannot_save_message(failure->path, failure->why));
      continue;
    }
    out.written << choice.path;
  }

  // `m` never changed; the closing repaint stays part of the command.
  if (refresh) refresh();
  return out;
}

QString saved_files_message(const QStringList& written) {
  if (written.isEmpty()) return {};
  const QString folder = QFileInfo(written.first()).absolutePath();
  QStringList names;
  for (const QString& path : written) {
    if (QFileInfo(path).absolutePath() != folder) {
      names.clear();
      break;
    }
    names << QFileInfo(path).fileName();
  }
  const auto listed = [](QStringList items) {
    const QString last = items.takeLast();
    return items.isEmpty() ? last
                           : items.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
  };
  if (names.isEmpty()) {
    QStringList paths;
    for (const QString& path : written) paths << QDir::toNativeSeparators(path);
    return QStringLiteral("Saved %1").arg(listed(paths));
  }
  return QStringLiteral("Saved %1 in %2").arg(listed(names), QDir::toNativeSeparators(folder));
}

}  // namespace tessarin
