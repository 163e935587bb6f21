/*
 * Builds the main window over the record and the services, and runs start-up: the opening handler,
 * then the optional command list, then the named construction.
 */
#include "shell/application.hpp"

namespace tessarin {

Application::Application()
    : window_(record_, Services{prompts_, outputDialogs_, update_, &settings_}) {}

void Application::open(bool showCommands, const QString& construction) {
  window_.Event_Opening();
  if (showCommands) {
    record_.showcommands = 1;
    window_.refresh();
  }
  if (!construction.isEmpty()) window_.openConstruction(construction);
}

}  // namespace tessarin
