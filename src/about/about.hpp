// The About routine and the update command: the two windows that exist at
// most once and are created when first shown.
#pragma once

#include <QPointer>
#include <functional>

#include "model/module1.hpp"

class QMainWindow;

namespace tessarin {

struct UpdateServices;
class WindowDownload;
class WindowIntro;

class AboutWindows {
 public:
  // The windows open over `mainWindow`; the intro's OK calls
  // `showMainWindow`. `about` writes `version` and `websource` into `record`.
  AboutWindows(Module1& record, const UpdateServices& services, QMainWindow* mainWindow,
               std::function<void()> showMainWindow);
  ~AboutWindows();
  AboutWindows(const AboutWindows&) = delete;
  AboutWindows& operator=(const AboutWindows&) = delete;

  // Sets `version` and `websource`, fills the intro window's texts (creating
  // the window when none is open) and shows it.
  void about();

  // Shows the update window, creating it (and checking the version online)
  // when none is open, else bringing the open one forward.
  void showUpdateWindow();

  // The open windows, or nullptr.
  WindowIntro* introWindow() const;
  WindowDownload* updateWindow() const;

 private:
  Module1& record_;
  const UpdateServices& services_;
  QMainWindow* main_;
  std::function<void()> showMain_;
  QPointer<WindowIntro> intro_;
  QPointer<WindowDownload> update_;
};

// Whether the system appearance is dark at this moment.
bool darkAppearance();

}  // namespace tessarin
