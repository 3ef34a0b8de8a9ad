/*
 * Puts text from the result list and the grid on the system clipboard, reading both at the moment
 * of the call, so the list and the grid must outlive this object.
 */
#include "ui/MapClipboard.h"

#include "grid/TesselGrid.h"
#include "storage/MapTsv.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>

namespace tessel::ui {

MapClipboard::MapClipboard(QObject* parent, QListWidget& resultList, const TTesselGrid& grid)
    : QObject(parent)
    , m_list(resultList)
    , m_grid(grid)
{
}

void MapClipboard::CopyLines()
{
    // The lines follow the order of the list, not the order in which they were selected.
    QString text;
    for (int row = 0; row < m_list.count(); ++row) {
        if (m_list.item(row)->isSelected())
            text += m_list.item(row)->text() + QLatin1Char('\n');
    }
    // Without a selection the clipboard keeps what it held.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void MapClipboard::CopyFormula()
{
    if (m_list.count() > 0)
        QGuiApplication::clipboard()->setText(QString::fromStdString(m_grid.ResultFormulaText(m_grid.Notation)));
}

void MapClipboard::CopyText()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(tabSeparatedMap(m_grid.Snapshot())));
}

} // namespace tessel::ui
