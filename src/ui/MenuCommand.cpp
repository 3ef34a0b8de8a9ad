/*
 * Creates an action once and registers it in two places, the menu that displays it and the window
 * where its shortcut works; the owner deletes it.
 */
#include "ui/MenuCommand.h"

#include <QAction>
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

} // namespace tessel::ui
