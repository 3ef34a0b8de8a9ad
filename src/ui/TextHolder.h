// A text that a window shows now and then (a notice, a question, a pattern
// for counts) kept as the caption of an action that no menu shows: a
// component of the window like any other, so that the language template lists
// it and a language file translates it ("Form1.NewMapText.Caption=New map").
#pragma once

#include <QAction>
#include <QObject>
#include <QString>

namespace tessel::ui {

/// The holder of \a text, a child of \a owner (the window or one of its components) named \a name.
inline QAction* textHolder(QObject* owner, const char* name, const QString& text)
{
    auto* holder = new QAction(text, owner);
    holder->setObjectName(QString::fromLatin1(name));
    return holder;
}

} // namespace tessel::ui
