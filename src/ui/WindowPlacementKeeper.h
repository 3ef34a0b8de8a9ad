// The main window's size, position and maximised state, stored when it closes
// and brought back at the next start on a screen that is still there.
#pragma once

#include "storage/Settings.h"
#include "ui/AppContext.h"

#include <QList>
#include <QRect>

class QWidget;

namespace tessel::ui {

/// Where a window stored at \a stored goes on the screens' available areas \a screens (the first is the
/// primary one): where it was when its title bar is on a screen, else centred on the screen that holds most
/// of it (the primary one when none does), never larger than that screen.
QRect placeOnScreens(const QRect& stored, const QList<QRect>& screens);

/// Moves and sizes \a window as stored; false, leaving it alone, when nothing is stored. The caller shows it
/// maximised when \a maximized is set.
bool restoreWindowPlacement(QWidget& window, const AppContext& context, bool& maximized);
/// Stores \a window's normal frame and whether it is maximised; a failed write is passed over (the window is
/// closing, and its place is no data of the user's).
void storeWindowPlacement(const QWidget& window, const AppContext& context);

} // namespace tessel::ui
