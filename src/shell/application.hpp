// The process-wide diagram state and the application's start-up.
#pragma once

#include "model/module1.hpp"

namespace tessarin {

class Window1;

// The one state record of the running program.
Module1& state();

// The main window, once created (nullptr before).
Window1* mainWindow();
void setMainWindow(Window1* window);

// The opening handler: check marks, start-up values, geometry from the main
// window's content size, a repaint, and finally the intro (or, without one,
// the main window itself).
void openApplication(Window1& window);

}  // namespace tessarin
