/*
 * Prints the diagram: an optional choice between three view pages and one figure page, then page
 * setup and the print dialog, then drawing straight onto the printer. The page setup starts from
 * `m.psettings` and is written back before the print dialog opens. The geometry comes from the
 * printable area in device units. A failure to open the printer, or any later failure, ends in a
 * message to the user and `printed` left false.
 */
#include "output/printer.hpp"

#include <QDir>
#include <QPainter>
#include <QPrinter>

#include "output/output_dialogs.hpp"
#include "output/page_settings.hpp"
#include "platform/painter_surface.hpp"
#include "platform/stamp.hpp"
#include "render/display.hpp"
#include "render/figure.hpp"
#include "render/frame.hpp"
#include "render/saved_picture.hpp"
#include "render/views.hpp"

namespace tessarin {

namespace {

// Names where the pages went, for messages: the PDF file's native path when printing to a file,
// else the printer's name.
QString destination(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat
             ? QDir::toNativeSeparators(printer.outputFileName())
             : printer.printerName();
}

}  // namespace

PrintOutcome printer(Module1& m, QSize window, OutputDialogs& dialogs, QWidget* parent,
                     const std::function<void()>& refresh, const CompleteDiagram* complete,
                     const FigureContent* figure) {
  PrintOutcome out;
  if (figure) {
    const int choice = dialogs.choose(
        parent, QStringLiteral("Print"), QStringLiteral("Print the views on"),
        {QStringLiteral("Three pages"), QStringLiteral("One page, with the key and the group")});
    // A cancelled choice returns before any dialog, with nothing printed and `psettings`
    // unchanged.
    if (choice < 0) return out;
    out.figure = choice == 1;
  }
  // The printer works in its own device resolution, the finest it has.
  QPrinter setup(QPrinter::HighResolution);
  setup.setDocName(QStringLiteral("Tessarin"));
  const QString moment = stamp_text_now();

  if (!m.psettings.empty()) apply_page_settings(setup, QString::fromStdString(m.psettings));
  if (!dialogs.pageSetup(parent, setup)) return out;
  // Stored before the print dialog, so the chosen page settings are kept even if printing is then
  // cancelled.
  m.psettings = page_layout_text(setup.pageLayout()).toStdString();
  if (!dialogs.print(parent, setup)) return out;

  QPainter painter;
  if (!painter.begin(&setup)) {
    const QString message =
        QStringLiteral("The pages could not be printed to \u201c%1\u201d.").arg(destination(setup));
    out.messages << message;
    dialogs.report(parent, message);
    return out;
  }

  // Sizes come from the printable area in device units, so the views fill
  // it exactly whatever the resolution.
  const QRectF area = setup.pageRect(QPrinter::DevicePixel);
  out.geometry =
      print_geometry(area.width(), area.height(), window.width(), window.height(), m.ifont);
  // The stamp reads ":<time> ", with the time taken before the dialogs opened.
  out.stamp = QLatin1Char(':') + moment + QLatin1Char(' ');
  const std::string stamp = out.stamp.toStdString();

  bool paged = true;
  if (out.figure) {
    PainterSurface surface(painter);
    // A page wider than tall, such as landscape, gets the slide layout.
    draw_figure(surface, m, *figure,
                area.width() > area.height() ? FigureLayout::Slide : FigureLayout::Page,
                area.width(), area.height(), complete);
  } else {
    PainterSurface surface(painter);
    // Set once: pages 2 and 3 start with the size the previous page left.
    surface.setFontSize(out.geometry.fontSize);
    for (const View& view : kViews) {
      // If a new page cannot be started, the remaining views are skipped and the job counts as
      // failed.
      if (view.number > 1) paged = setup.newPage();
      if (!paged) break;
      draw_view(surface, m, out.geometry, view.number, complete);
      if (m.istamp) draw_stamp(surface, out.geometry, stamp);
    }
  }
  // The painter is always ended, even after a failed page; either failure makes the outcome
  // unprinted.
  paged = painter.end() && paged;
  out.printed = paged;
  if (refresh) refresh();

  if (!paged) {
    const QString message =
        QStringLiteral("Printing to \u201c%1\u201d failed; the pages may be incomplete.")
            .arg(destination(setup));
    out.messages << message;
    dialogs.report(parent, message);
  }
  return out;
}
}  // namespace tessarin
