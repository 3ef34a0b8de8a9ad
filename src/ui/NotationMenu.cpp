/*
 * Offers the formula notations as a submenu of mutually exclusive items and keeps the current one.
 * A click and a call from the program both end in Choose(), which checks the item, stores the
 * notation when options are bound and then emits Changed. Bind() goes the other way: it takes the
 * stored notation into the menu and announces it without storing it again.
 */
#include "ui/NotationMenu.h"

#include "ui/Options.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <iterator>

namespace tessel::ui {

namespace {

struct NotationItem {
    FormulaNotation notation;
    const char* name;
    const char* caption;
};

/// The items, each with an example in its own notation (characters a language file can hold; "&&" is one "&"
/// in a menu's text, a single one marks the key of the item).
constexpr NotationItem kItems[] = {
    { FormulaNotation::System, "NotationSystem", "Как в строках результата: |A*B+C" },
    { FormulaNotation::Overbar, "NotationOverbar", "Черта над отрицанием" },
    { FormulaNotation::Prime, "NotationPrime", "Штрих: A'B + C" },
    { FormulaNotation::Logic, "NotationLogic", "Знаки логики: ¬ с конъюнкцией и дизъюнкцией" },
    { FormulaNotation::C, "NotationC", "Язык C: !A &&&& B || C" },
    { FormulaNotation::Verilog, "NotationVerilog", "Verilog: ~A && B | C" },
    { FormulaNotation::Vhdl, "NotationVhdl", "VHDL: (not A and B) or C" },
    { FormulaNotation::Latex, "NotationLatex", "LaTeX: \\overline{A}B + C" },
};

} // namespace

NotationMenu::NotationMenu(QWidget& window)
    : QObject(&window)
{
    m_menu = new QMenu(QStringLiteral("Запись формулы"), &window);
    m_menu->setObjectName(QStringLiteral("NotationMenu"));
    m_menu->setStatusTip(
        QStringLiteral("Как записывать всю формулу результата под списком, при копировании и на рисунке"));
    m_menu->menuAction()->setStatusTip(m_menu->statusTip());
    m_items = new QActionGroup(this);
    m_items->setExclusive(true);
    for (const NotationItem& item : kItems) {
        auto* action = new QAction(QString::fromUtf8(item.caption), &window);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setCheckable(true);
        // Before Bind() the current notation is System, so the first item starts checked.
        action->setChecked(item.notation == m_current);
        m_items->addAction(action);
        m_menu->addAction(action);
        connect(action, &QAction::triggered, this, [this, notation = item.notation] { Choose(notation); });
    }
}

void NotationMenu::check(FormulaNotation notation)
{
    // Items are found by position, so the constructor must add one action to the group for each
    // entry of kItems, in the same order. setChecked does not emit triggered, so checking an item
    // here does not lead back into Choose().
    const QList<QAction*> actions = m_items->actions(); // in the order of kItems
    for (std::size_t i = 0; i < std::size(kItems); ++i) {
        if (kItems[i].notation == notation)
            actions[static_cast<qsizetype>(i)]->setChecked(true);
    }
}

void NotationMenu::Bind(TOptions* options)
{
    // A null pointer ends the storing and leaves the current notation as it is.
    m_options = options;
    if (!options)
        return;
    m_current = options->Settings().formulaNotation;
    check(m_current);
    emit Changed(m_current);
}

void NotationMenu::Choose(FormulaNotation notation)
{
    check(notation);
    if (notation == m_current)
        return;
    // The member is set before the signal, so a receiver that asks Current() gets the new
    // notation.
    m_current = notation;
    if (m_options)
        m_options->SetFormulaNotation(notation);
    emit Changed(notation);
}

} // namespace tessel::ui
