// What the windows need from the system, in one bundle the application
// hands to the main window; tests hand in scripted ones.
#pragma once

namespace tessarin {

class OutputDialogs;
class Prompts;
struct UpdateServices;

struct Services {
  Prompts& prompts;              // confirmations, messages, the alert sound
  OutputDialogs& outputDialogs;  // save, page setup and print dialogs
  const UpdateServices& update;  // network, desktop folder, opening files
};

}  // namespace tessarin
