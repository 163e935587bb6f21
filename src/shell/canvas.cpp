#include "shell/canvas.hpp"

#include <QPainter>

#include "platform/painter_surface.hpp"
#include "render/display.hpp"
#include "render/key.hpp"
#include "shell/key_fit.hpp"
#include "shell/window1.hpp"
#include "shell/window_debug.hpp"

namespace tessarin {

ViewCanvas::ViewCanvas(int view, Window1& owner, QWidget* parent)
    : QWidget(parent), view_(view), owner_(owner) {
  // Painting is a canvas's only behaviour: no focus, no input.
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setObjectName(QStringLiteral("Canvas%1").arg(view));
}

void ViewCanvas::paintEvent(QPaintEvent*) {
  if (view_ == 4)
    Canvas4_Paint();
  else
    Canvas_Paint();
}

void ViewCanvas::Canvas_Paint() {
  QPainter painter(this);
  PainterSurface surface(painter);
  const Module1& m = owner_.record();
  const ViewGeometry g = screen_geometry(m);
  clearwin(surface, m, g);
  cache_.draw(surface, m, g, view_, owner_.complete(),
              m.showcommands == 1 ? &owner_.commandList() : nullptr);
}

void ViewCanvas::Canvas4_Paint() {
  // Drawn, not scaled from a picture: crisp at every size and pixel ratio.
  // Fitted to the area the views share, which a notice may shorten.
  const QSize content = owner_.viewArea();
  // The complete diagram's second ink gets a line of its own.
  const CompleteDiagram* complete = owner_.complete();
  const bool derivedLine = complete && complete->colourDerived;
  const KeyRect r = fit_key(content.width(), content.height(),
                            static_cast<int>(derivedLine ? kKeyDerivedHeight : kKeyHeight));
  QPainter painter(this);
  PainterSurface surface(painter);
  draw_key(surface, r.x, r.y, r.width / kKeyWidth, derivedLine);
}

}  // namespace tessarin
