// What the windows need from the system, in one bundle the application
// hands to the main window; tests hand in scripted ones.
#pragma once

#include <QCoreApplication>
#include <functional>

class QSettings;

namespace tessarin {

class OutputDialogs;
class Prompts;
struct UpdateServices;

struct Services {
  Prompts& prompts;              // confirmations, messages, the alert sound
  OutputDialogs& outputDialogs;  // save, page setup and print dialogs
  const UpdateServices& update;  // network, desktop folder, opening files
  // Where the settings are kept between runs; none keeps nothing (tests
  // that do not ask for a store of their own never touch the user's).
  QSettings* settings = nullptr;
  // Ends the program once the user has settled what to keep.
  std::function<void()> quit = [] { QCoreApplication::exit(0); };
};

}  // namespace tessarin
