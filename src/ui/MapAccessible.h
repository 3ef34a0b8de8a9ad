// The map view as assistive technology sees it: a table of the data cells,
// each cell with a name that says its set, the value of every variable, the
// value it holds and the result terms that cover it, a description of where it
// lies, and the focused cell as the table's focus. The view announces the
// focused cell whenever the focus moves to another one.
#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace tessel::ui {

class TesselGridView;

/// Makes the interfaces of map views; installed once, by the first map view.
QAccessibleInterface* mapAccessibleFactory(const QString& className, QObject* object);

class MapAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit MapAccessible(TesselGridView* view);
    ~MapAccessible() override;

    /// The interface of data cell (col, row), columns and rows from 1; null outside the map.
    QAccessibleInterface* cell(int col, int row) const;

    // QAccessibleInterface
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface, rows and columns from 0 as the interface counts them
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { }

private:
    TesselGridView* view() const;

    /// The cells asked for so far, by column and row; a cell of a map that shrank since is no longer valid.
    mutable QHash<int, QAccessible::Id> m_cells;
};

/// One data cell of the map, by its column and row.
class MapCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    MapCellAccessible(TesselGridView* view, int col, int row);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_col - 1; }
    int rowIndex() const override { return m_row - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<TesselGridView> m_view;
    int m_col;
    int m_row;
};

} // namespace tessel::ui
