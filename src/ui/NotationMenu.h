// "Запись формулы" in the settings menu: the notation the whole result formula is shown in under the result list,
// copied in and written under pictures (the result lines themselves stay as they are). The choice is stored in the
// settings file at once.
#pragma once

#include "map/FormulaNotation.h"

#include <QObject>

class QActionGroup;
class QMenu;
class QWidget;

namespace tessel::ui {

class TOptions;

class NotationMenu : public QObject {
    Q_OBJECT
public:
    /// The submenu and its items become components of \a window.
    explicit NotationMenu(QWidget& window);

    QMenu* Menu() const { return m_menu; }
    FormulaNotation Current() const { return m_current; }
    /// Takes the stored choice of \a options and stores every later one there.
    void Bind(TOptions* options);
    /// Chooses \a notation as its item does.
    void Choose(FormulaNotation notation);

signals:
    void Changed(FormulaNotation notation);

private:
    /// Checks the item of \a notation, which the group's others then are not.
    void check(FormulaNotation notation);

    QMenu* m_menu = nullptr;
    QActionGroup* m_items = nullptr;
    TOptions* m_options = nullptr;
    FormulaNotation m_current = FormulaNotation::System;
};

} // namespace tessel::ui
