// The main window's canvases: three projections and the symbol key.
#pragma once

#include <QWidget>

#include "render/display.hpp"

namespace tessarin {

class Window1;

class ViewCanvas : public QWidget {
  Q_OBJECT
 public:
  // view 1, 2, 3 draw the ab, bc, ca projections; 4 is the key canvas.
  ViewCanvas(int view, Window1& owner, QWidget* parent);
  int view() const { return view_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Canvas_Paint();
  void Canvas4_Paint();

  int view_;
  Window1& owner_;
  ViewCache cache_;  // drawn and laid out once per change of what it shows
};

}  // namespace tessarin
