// File > Print: the three views on three pages, or the figure on one.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

#include "model/module1.hpp"
#include "output/print_geometry.hpp"
#include "render/display.hpp"
#include "render/figure.hpp"

class QWidget;

namespace tessarin {

class OutputDialogs;

// What one print command did.
struct PrintOutcome {
  bool printed = false;   // the pages went to the printer (or file)
  bool figure = false;    // the one page of the figure, not the three views
  ViewGeometry geometry;  // of the pages, when printed
  QString stamp;          // the printed stamp text
  QStringList messages;   // what the user was told went wrong
};

// For a main window of `window` size: page setup (starting from
// `m.psettings`, which it then replaces), print dialog, and the ab, bc and ca
// views on pages 1, 2 and 3, drawn at the page's geometry; only `psettings`
// changes. Calls `refresh` when pages were drawn.
// With `complete`, the complete diagram. With `figure`, the user is first
// asked whether to print the three pages or the figure of `figure` on one
// page (laid out as a page, or as a slide on a page wider than tall).
PrintOutcome printer(Module1& m, QSize window, OutputDialogs& dialogs, QWidget* parent,
                     const std::function<void()>& refresh,
                     const CompleteDiagram* complete = nullptr,
                     const FigureContent* figure = nullptr);

}  // namespace tessarin
