/*
 * Pure functions that turn grid state, typed text and dialog choices into values, keeping nothing
 * between calls.
 */
#include "ui/MainWindowRules.h"

#include <QList>

namespace tessel::ui {

QString mapHint(const TTesselGrid& grid)
{
    return QStringLiteral("Variables: ") + QString::fromStdString(grid.VariablesText());
}

int parseVariableCount(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // "4x" fails in toInt and "9" fails the count test; both give 0, which is no valid count
    // itself.
    return ok && MapShape::isValidCount(value) ? value : 0;
}

QString proposedSaveName(std::uint8_t counter)
{
    return QStringLiteral("Card") + QString::number(counter);
}

SaveKind saveKindForType(int type)
{
    switch (type) {
    case 1:
        return SaveKind::MapFile;
    case 2:
        return SaveKind::HtmlPage;
    default:
        return SaveKind::Nothing;
    }
}

} // namespace tessel::ui
