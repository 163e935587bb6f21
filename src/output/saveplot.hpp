// File > Save Plots: the three views as pictures at the saving size, each as
// PNG, SVG or PDF.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

#include "model/module1.hpp"
#include "render/display.hpp"
#include "render/saved_picture.hpp"

class QWidget;

namespace tessarin {

class OutputDialogs;

// What one save command did.
struct SaveOutcome {
  ViewGeometry geometry;  // of the pictures, with the text size each started with
  QString stamp;          // the time stamp text (drawn only when switched on)
  QStringList written;    // the files written, in dialog order
  QStringList messages;   // what the user was told went wrong
};

// For a main window of `window` size: draws the ab, bc and ca views of `m`
// into three pictures at the saving size, asks for a file for each, writes
// those accepted, then calls `refresh`. The first dialog proposes the type
// saved last, each later one the type chosen in the one before.
// With `complete`, the complete diagram.
SaveOutcome saveplot(const Module1& m, QSize window, OutputDialogs& dialogs, QWidget* parent,
                     const std::function<void()>& refresh,
                     const CompleteDiagram* complete = nullptr);

// Where the files `written` went, for the status bar: their names and the
// folder they share, else each whole path; empty when nothing was written.
QString saved_files_message(const QStringList& written);

}  // namespace tessarin
