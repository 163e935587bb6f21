// The texts and the placement of the intro window, as pure functions so that
// they can be checked without a window.
#pragma once

#include <QString>
#include <string>

#include "tessarin/version.hpp"

class QPalette;

namespace tessarin {

#ifdef Q_OS_MACOS
inline constexpr bool kMacOS = true;
#else
inline constexpr bool kMacOS = false;
#endif

// How the user's keyboard reaches File/Undo: Cmd+Z is the Command key on a
// Mac and Ctrl everywhere else.
std::string undo_shortcut(bool macOS);

// The help text of the intro window, its lines joined with `CR`, naming the
// Undo shortcut of the platform it runs on.
std::string help_text(const std::string& CR, bool macOS = kMacOS);

// The credit line and the version, and a note when the appearance is dark.
std::string credit_text(const std::string& version, const std::string& CR, bool dark);

// Whether a palette is a dark appearance: light text on a darker window.
bool is_dark_palette(const QPalette& palette);

// Left (or top) edge that centres a window `own` wide over a span starting at
// `start` that is `span` wide; never off the screen's left (or top) edge.
int centred_edge(int start, int span, int own);

// A label shows line breaks only as "\n": the program joins its lines with a
// carriage return, and text from the network may bring "\r\n".
QString label_text(const std::string& utf8);

}  // namespace tessarin
