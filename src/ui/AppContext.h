// What every window of the application shares: the message port through which
// all message boxes go, and where the program keeps its files.
#pragma once

#include "map/UserPort.h"

#include <string>

namespace tessel::ui {

struct AppContext {
    /// Every message box of the windows and of the core goes through this port (a fake in tests).
    MessagePort* messages = nullptr;
    /// The folder of the program file, ending in '/': the language files and help pages lie below it.
    std::string programFolder;
    /// The settings file beside the program.
    std::string settingsFileName;
};

} // namespace tessel::ui
