/*
 * Builds a menu action registered with both its menu and the window, and tests key events for the
 * pop-up menu keys.
 */
#include "ui/MenuCommand.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

namespace tessel::ui {

QAction* addMenuCommand(QWidget* window, QObject* owner, QMenu* menu, const char* name, const QString& caption,
    const QString& hint, const QKeySequence& shortcut)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    action->setStatusTip(hint);
    action->setShortcut(shortcut);
    menu->addAction(action);
    window->addAction(action);
    return action;
}

bool isContextMenuKey(const QKeyEvent& event)
{
    // The keypad flag is dropped before the exact comparison; Ctrl+Shift+F10 still does not match.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Menu && modifiers == Qt::NoModifier)
        || (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

} // namespace tessel::ui
