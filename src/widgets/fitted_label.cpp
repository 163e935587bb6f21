/*
 * Sets widget fonts by pixel size, and shrinks a label's font one pixel at a time until its text
 * fits the label's contents rectangle.
 */
#include "widgets/fitted_label.hpp"

#include <QFontMetrics>
#include <QLabel>

namespace tessarin {

void setPixelSize(QWidget* widget, int pixels) {
  QFont font = widget->font();
  font.setPixelSize(pixels);
  widget->setFont(font);
}

void fitLabel(QLabel* label, int pixels, bool wholeHeight) {
  constexpr int kSmallest = 8;
  QFont font = label->font();
  const QRect area = label->contentsRect();
  const int flags =
      static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
  // If pixels is below 8 the loop never runs and the label keeps its current font; if no size down
  // to 8 fits, the font stays at 8.
  for (int size = pixels; size >= kSmallest; --size) {
    font.setPixelSize(size);
    const QRect needed = QFontMetrics(font).boundingRect(area, flags, label->text());
    if (needed.width() <= area.width() && (!wholeHeight || needed.height() <= area.height())) break;
  }
  label->setFont(font);
}

}  // namespace tessarin
