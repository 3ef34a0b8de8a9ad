/*
 * Presents the map view to assistive technology as a table of cells. The ways to reach a cell
 * (child index, row and column, screen point, current cell) are turned into a column and row from
 * 1 and end in cell(), which makes the interface on first request and keeps its id for the next. A
 * cell stores only its position and a guarded pointer to the view, and reads its texts, state and
 * rectangle from the view at each call. Cells therefore outlive changes of the map, and have to
 * test isValid() before they touch the grid.
 */
#include "ui/MapAccessible.h"

#include "ui/MapCellText.h"
#include "ui/TesselGridView.h"

#include <QWindow>

namespace tessel::ui {

namespace {

constexpr int kColumnsPerRow = 256; ///< more than any map has: a key per column and row

} // namespace

QAccessibleInterface* mapAccessibleFactory(const QString& className, QObject* object)
{
    // Qt asks with the object's class name and then with those of its base classes, so a class
    // derived from the view is served too.
    if (className == QLatin1String(TesselGridView::staticMetaObject.className()))
        if (auto* view = qobject_cast<TesselGridView*>(object))
            return new MapAccessible(view);
    return nullptr;
}

// --- the map ---------------------------------------------------------------------------------------------------

MapAccessible::MapAccessible(TesselGridView* view)
    : QAccessibleWidget(view, QAccessible::Table)
{
}

MapAccessible::~MapAccessible()
{
    // The cells have no QObject whose end would remove them from Qt's registry, so they are
    // deleted here by id.
    for (const QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
}

TesselGridView* MapAccessible::view() const
{
    return static_cast<TesselGridView*>(widget());
}

QAccessibleInterface* MapAccessible::cell(int col, int row) const
{
    TTesselGrid& grid = view()->Grid();
    // The range is tested before the lookup because m_cells still holds cells of a larger earlier
    // map. Such a cell is not handed out until the map covers its position again.
    if (col < 1 || row < 1 || col > grid.DataColumns() || row > grid.DataRows())
        return nullptr;
    // Column 3 of row 2 has the key 2 * 256 + 3 = 515. The key does not depend on the map's
    // present width, so it stays right when the map changes size.
    const int key = row * kColumnsPerRow + col;
    const auto found = m_cells.constFind(key);
    if (found != m_cells.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto* made = new MapCellAccessible(view(), col, row);
    // Registering hands the interface to Qt, which owns it from then on; only the id is kept here.
    // Later requests get the same object.
    m_cells.insert(key, QAccessible::registerAccessibleInterface(made));
    return made;
}

QAccessibleInterface* MapAccessible::child(int index) const
{
    const int columns = columnCount();
    // A map without columns also stops here, before the division below.
    if (index < 0 || index >= columns * rowCount())
        return nullptr;
    // Children are counted row by row: with 4 columns, index 6 is column 6 % 4 + 1 = 3 of row 6 /
    // 4 + 1 = 2.
    return cell(index % columns + 1, index / columns + 1);
}

int MapAccessible::childCount() const
{
    return columnCount() * rowCount();
}

int MapAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // A cell of another table, or one that lies outside the map by now, has no index.
    if (!child || child->parent() != this || !child->isValid())
        return -1;
    // The const_cast is needed because tableCellInterface() is not a const method; nothing is
    // changed through it.
    auto* cellOf = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    return cellOf ? cellOf->rowIndex() * columnCount() + cellOf->columnIndex() : -1;
}

QAccessibleInterface* MapAccessible::childAt(int x, int y) const
{
    // The geometry counts from the viewport's corner, while Qt passes a screen point. A column or
    // row outside the data becomes null in cell().
    const QPoint at = view()->viewport()->mapFromGlobal(QPoint(x, y));
    const GridGeometry& geometry = view()->Geometry();
    return cell(geometry.columnAt(at.x()), geometry.rowAt(at.y()));
}

QAccessibleInterface* MapAccessible::focusChild() const
{
    const QPoint current = view()->CurrentCell();
    return cell(current.x(), current.y());
}

QString MapAccessible::text(QAccessible::Text t) const
{
    // The map's hint names its variables along each axis.
    if (t == QAccessible::Name && view()->accessibleName().isEmpty())
        return view()->statusTip().trimmed();
    return QAccessibleWidget::text(t);
}

QAccessible::Role MapAccessible::role() const
{
    return QAccessible::Table;
}

void* MapAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast picks the right base: the table interface lies at another address than the object
    // itself, and a void pointer no longer tells them apart.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* MapAccessible::cellAt(int row, int column) const
{
    return cell(column + 1, row + 1);
}

int MapAccessible::selectedCellCount() const
{
    const QRect block = view()->Selection();
    return block.width() * block.height();
}

QList<QAccessibleInterface*> MapAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    const QRect block = view()->Selection();
    // QRect's right() and bottom() name the last column and row inside the block, hence <=. An
    // empty selection runs no loop.
    for (int row = block.top(); row <= block.bottom(); ++row)
        for (int col = block.left(); col <= block.right(); ++col)
            if (QAccessibleInterface* selected = cell(col, row))
                cells << selected;
    return cells;
}

QString MapAccessible::columnDescription(int column) const
{
    return QString::fromStdString(view()->Grid().ColumnLabel(column + 1));
}

QString MapAccessible::rowDescription(int row) const
{
    return QString::fromStdString(view()->Grid().RowLabel(row + 1));
}

int MapAccessible::columnCount() const
{
    return view()->Grid().DataColumns();
}

int MapAccessible::rowCount() const
{
    return view()->Grid().DataRows();
}

// --- one cell -------------------------------------------------------------------------------------------------

MapCellAccessible::MapCellAccessible(TesselGridView* view, int col, int row)
    : m_view(view)
    , m_col(col)
    , m_row(row)
{
}

bool MapCellAccessible::isValid() const
{
    // The pointer turns null when the view is destroyed. Only the upper bounds are tested, since
    // cell() makes no cell below column or row 1.
    return m_view && m_col <= m_view->Grid().DataColumns() && m_row <= m_view->Grid().DataRows();
}

QWindow* MapCellAccessible::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface* MapCellAccessible::parent() const
{
    return m_view ? QAccessible::queryAccessibleInterface(m_view) : nullptr;
}

QString MapCellAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    const TTesselGrid& grid = m_view->Grid();
    switch (t) {
    case QAccessible::Name: {
        // The terms are said while the result lines that name them are shown.
        const std::vector<int> terms
            = m_view->ResultLinesShown() ? termsCoveringCell(grid, m_col, m_row) : std::vector<int> {};
        return cellName(grid, m_col, m_row, terms, m_view->CellTexts());
    }
    case QAccessible::Description:
        return cellPlace(grid, m_col, m_row, m_view->CellTexts());
    case QAccessible::Value:
        return QString::fromStdString(grid.Cells(m_col, m_row));
    default:
        return {};
    }
}

QRect MapCellAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect cell = m_view->CellRect(m_col, m_row);
    // An empty rectangle is returned as it is, without a screen position; state() calls the same
    // cell invisible.
    if (cell.isEmpty())
        return {};
    return QRect(m_view->viewport()->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::State MapCellAccessible::state() const
{
    QAccessible::State state;
    if (!isValid())
        return state;
    state.focusable = true;
    state.selectable = true;
    state.editable = true;
    state.selected = isSelected();
    // The current cell counts as focused only while the view itself has the keyboard focus.
    state.focused = m_view->hasFocus() && m_view->CurrentCell() == QPoint(m_col, m_row);
    state.invisible = m_view->CellRect(m_col, m_row).isEmpty();
    return state;
}

void* MapCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

bool MapCellAccessible::isSelected() const
{
    return isValid() && m_view->Selection().contains(m_col, m_row);
}

} // namespace tessel::ui
