#include "shell/application.hpp"

namespace tessarin {

Application::Application() : window_(record_, Services{prompts_, outputDialogs_, update_}) {}

void Application::open(bool showCommands) {
  window_.Event_Opening();
  if (showCommands) {
    record_.showcommands = 1;
    window_.refresh();
  }
}

}  // namespace tessarin
