// The About routine and the update command: the two windows that exist at
// most once and are created when first shown.
#pragma once

namespace tessarin {

class WindowDownload;
class WindowIntro;

// Sets `version` and `websource`, fills the intro window's texts (creating
// the window when none is open) and shows it.
void about();

// Shows the update window, creating it (and checking the version online)
// when none is open, else bringing the open one forward.
void showUpdateWindow();

// The open windows, or nullptr.
WindowIntro* introWindow();
WindowDownload* updateWindow();

// Whether the system appearance is dark at this moment.
bool darkAppearance();

}  // namespace tessarin
