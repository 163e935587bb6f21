/*
 * Pure helpers for the intro window: its help and credit strings, a test of whether a palette is
 * dark, the edge that centres a window, and the conversion of UTF-8 text into label lines.
 */
#include "about/about_text.hpp"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace tessarin {

std::string undo_shortcut(bool macOS) { return macOS ? "\u2318Z" : "Ctrl+Z"; }

std::string help_text(const std::string& CR, bool macOS) {
  std::string t;
  t += "You may display the symmetry elements, ";
  t += "the equivalent positions, or both. ";
  t += "Symmetry elements are represented ";
  t += "using the International Tables symbols. ";
  t += "Equivalent positions are shown by a circle ";
  t += "(comma indicates inversion).";
  t += CR + CR;
  t += "For all views, the origin is at the top left corner.";
  t += CR;
  t += "For monoclinic, b is the unique axis (\u03B2 \u2260 90\u00B0).";
  t += CR;
  t += "Saving or printing produces ab, bc, and ac views.";
  t += CR + CR;
  t += "There are multiple levels of File/Undo or ";
  t += undo_shortcut(macOS);
  t += ".";
  return t;
}

std::string credit_text(const std::string& version, const std::string& CR, bool dark) {
  std::string t = "By the Tessarin project" + CR;
  t += "Version " + version + "  (64 bit) HiDPI." + CR + CR;
  // The note goes before the closing period, so a dark appearance ends the text with " dark mode."
  // after the blank line.
  if (dark) t += " dark mode";
  t += ".";
  return t;
}

bool is_dark_palette(const QPalette& palette) {
  return palette.color(QPalette::Window).lightness() <
         palette.color(QPalette::WindowText).lightness();
}

int centred_edge(int start, int span, int own) {
  // For start 0, span 1920 and own 500 the edge is 0 + 960 - 250 = 710. A window wider than its
  // span, own 600 over span 400, gives -100 and is held at 0.
  const double edge = std::trunc(start + span / 2.0 - own / 2.0);
  return std::max(0, static_cast<int>(edge));
}

QString label_text(const std::string& utf8) {
  QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  // "\r\n" must be replaced first: replacing lone carriage returns first would turn each pair into
  // two line breaks, a blank line.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace tessarin
