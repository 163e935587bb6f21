// The page setup kept for the run: a page layout as one line of text and
// back. Qt has no text form of its own for it.
#pragma once

#include <QPageLayout>
#include <QString>
#include <optional>

class QPrinter;

namespace tessarin {

// Page size, orientation, units, margins and full-page mode, for example
// "size=A4;orientation=portrait;units=mm;margins=10 10 10 10;mode=standard".
QString page_layout_text(const QPageLayout& layout);

// The layout written by page_layout_text, or nothing for any other text.
std::optional<QPageLayout> page_layout_from_text(const QString& text);

// Gives `printer` the page setup of `text`; false when the text is not one
// or the printer refuses it (the printer then keeps its own setup).
bool apply_page_settings(QPrinter& printer, const QString& text);

}  // namespace tessarin
