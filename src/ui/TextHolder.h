// A text that a window shows now and then (a notice, a question, a pattern
// for counts) kept as the caption of an action that no menu shows: a
// component of the window like any other, so that the language template lists
// it and a language file translates it ("Form1.NewMapText.Caption=New map").
#pragma once

#include <QAction>
#include <QObject>
#include <QString>
#include <QWidget>

namespace tessel::ui {

/// The holder of \a text, a child of \a owner (the window or one of its components) named \a name.
inline QAction* textHolder(QObject* owner, const char* name, const QString& text)
{
    auto* holder = new QAction(text, owner);
    holder->setObjectName(QString::fromLatin1(name));
    return holder;
}

/// The title of \a window as a component of its own ("TitleText"), so that a language file translates it; the
/// window follows the holder's text as it changes.
inline void translatableTitle(QWidget* window, const QString& text)
{
    QAction* title = textHolder(window, "TitleText", text);
    window->setWindowTitle(title->text());
    QObject::connect(title, &QAction::changed, window, [window, title] { window->setWindowTitle(title->text()); });
}

} // namespace tessel::ui
