// The running program: it owns the one diagram record, the system's services
// and the main window, and hands the first two to the windows it creates.
#pragma once

#include <QSettings>

#include "about/window_download.hpp"
#include "model/module1.hpp"
#include "output/output_dialogs.hpp"
#include "shell/services.hpp"
#include "shell/window1.hpp"
#include "widgets/prompts.hpp"

namespace tessarin {

class Application {
 public:
  // Creates the main window hidden; `open` runs the start-up.
  Application();

  // The opening handler: start-up values and the intro (which shows the main
  // window); with `showCommands`, the developer's "Symmetry Operations" list;
  // then the construction file `construction`, if one is named.
  void open(bool showCommands, const QString& construction = QString());

  Module1& record() { return record_; }
  Window1& mainWindow() { return window_; }

 private:
  Module1 record_;
  // The platform's place for a user's settings; the dialogs keep their
  // folders there too.
  QSettings settings_{QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tessarin"),
                      QStringLiteral("Tessarin")};
  DialogPrompts prompts_{&settings_};
  QtOutputDialogs outputDialogs_{&settings_};
  UpdateServices update_ = systemUpdateServices();
  Window1 window_;
};

}  // namespace tessarin
