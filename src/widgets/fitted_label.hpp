// Fixed-size labels whose text must fit whatever fonts the system has.
#pragma once

class QLabel;
class QWidget;

namespace tessarin {

// The layouts are measured in pixels, so their text sizes are pixel sizes:
// a point size would grow with the screen's dots per inch and overflow them.
void setPixelSize(QWidget* widget, int pixels);

// Sets `label`'s font to `pixels` high, or smaller until every line (each
// line wrapped when the label wraps words) fits the label's width, and, if
// `wholeHeight`, all of it fits its height. Fonts differ in width from one
// system to another; the label's size does not.
void fitLabel(QLabel* label, int pixels, bool wholeHeight);

}  // namespace tessarin
