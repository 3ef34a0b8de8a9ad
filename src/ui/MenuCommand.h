// A command of the main window: an action with the component name that the
// language files address it by, its caption, hint and shortcut, in a menu.
#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QKeyEvent;
class QMenu;
class QObject;
class QWidget;

namespace tessel::ui {

/// An action named \a name owned by \a owner, added to \a menu; its hint shows in the status bar. The
/// shortcut works while the menus are closed, because the action is added to \a window as well.
QAction* addMenuCommand(QWidget* window, QObject* owner, QMenu* menu, const char* name, const QString& caption,
    const QString& hint, const QKeySequence& shortcut = {});

/// The keys that open the pop-up menu of the control with the focus: the menu key and Shift+F10.
bool isContextMenuKey(const QKeyEvent& event);

} // namespace tessel::ui
