/*
 * Runs File > Export Figure: asks through OutputDialogs for a layout, then for a file name and
 * picture type, draws the figure into bytes in that format and writes them with write_file. Each
 * cancel or failure returns the FigureExport filled so far, so a caller can tell a cancelled
 * question (no layout) from a cancelled save (a layout but no file) and from a failure (messages).
 */
#include "output/figure_export.hpp"

#include <QFile>

#include "output/output_dialogs.hpp"
#include "platform/picture_format.hpp"
#include "platform/safe_write.hpp"
#include "platform/vector_pictures.hpp"

namespace tessarin {

QStringList figure_layout_options() {
  return {QStringLiteral("Slide (16:9)"), QStringLiteral("Page (A4)")};
}

FigureExport export_figure(const Module1& m, const FigureContent& content, OutputDialogs& dialogs,
                           QWidget* parent, const CompleteDiagram* complete) {
  FigureExport out;
  const QString title = QStringLiteral("Export Figure");
  // choose returns the button's index, so index 0 must stay the slide entry to match the mapping
  // below; -1 means the user cancelled.
  const int layout = dialogs.choose(parent, title, QStringLiteral("Lay the figure out for"),
                                    figure_layout_options());
  if (layout < 0) return out;
  out.layout = layout == 0 ? FigureLayout::Slide : FigureLayout::Page;

  QStringList types;
  for (const PictureType& t : kPictureTypes) types << QString::fromLatin1(t.mimeType);
  const SaveChoice choice =
      dialogs.saveFileName(parent, title, types, QStringLiteral("figure.png"));
  if (choice.path.isEmpty()) return out;
  const QByteArray path = QFile::encodeName(choice.path);
  // A MIME type the picture formats do not recognise falls back to PNG.
  const PictureFormat format = picture_format_of(choice.mimeType).value_or(PictureFormat::png);
  const auto tell = [&](const QString& message) {
    out.messages << message;
    dialogs.report(parent, message);
  };
  QString why;
  const std::optional<QByteArray> bytes =
      draw_figure_file(m, content, *out.layout, format, &why, complete);
  if (!bytes) {
    tell(cannot_save_message(path, why));
    return out;
  }
  if (auto failure = write_file(path, *bytes)) {
    tell(cannot_save_message(failure->path, failure->why));
    return out;
  }
  out.written = choice.path;
  return out;
}

}  // namespace tessarin
