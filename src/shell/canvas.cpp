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
  clearwin(surface, m);
  display(surface, m, view_, m.showcommands == 1 ? &owner_.commandList() : nullptr);
}

void ViewCanvas::Canvas4_Paint() {
  // Drawn, not scaled from a picture: crisp at every size and pixel ratio.
  const QSize content = owner_.contentSize();
  const KeyRect r = fit_key(content.width(), content.height());
  QPainter painter(this);
  PainterSurface surface(painter);
  draw_key(surface, r.x, r.y, r.width / kKeyWidth);
}

}  // namespace tessarin
