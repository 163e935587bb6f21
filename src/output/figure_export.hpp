// File > Export Figure: one file of the views, their key and the group's
// name, laid out for a slide or a page.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "model/module1.hpp"
#include "render/display.hpp"
#include "render/figure.hpp"

class QWidget;

namespace tessarin {

class OutputDialogs;

// The layouts Export Figure offers, in the order its question lists them.
QStringList figure_layout_options();

// What one export did.
struct FigureExport {
  std::optional<FigureLayout> layout;  // nothing when the user cancelled the question
  QString written;                     // the file written, if any
  QStringList messages;                // what the user was told went wrong
};

// Asks for the layout (slide or page), then for a PNG, SVG or PDF file, and
// writes the figure of `content` there whole or not at all. With `complete`,
// the complete diagram.
FigureExport export_figure(const Module1& m, const FigureContent& content, OutputDialogs& dialogs,
                           QWidget* parent, const CompleteDiagram* complete = nullptr);

}  // namespace tessarin
