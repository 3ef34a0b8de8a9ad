// What every window of the application shares: the message port through which
// all message boxes go, and where the program finds and keeps its files.
#pragma once

#include "map/UserPort.h"
#include "storage/FileLocations.h"
#include "storage/IniFile.h"

#include <vector>

namespace tessel::ui {

struct AppContext {
    /// Every message box of the windows and of the core goes through this port (a fake in tests).
    MessagePort* messages = nullptr;
    /// The program's folder, the settings file, the writable folder for the template and the user's language
    /// files, and the folders that hold the language files and help pages.
    FileLocations files;
    /// The built-in texts of every window, as the windows wrote them into the template at start.
    std::vector<IniEntry> builtInTexts;
};

} // namespace tessel::ui
