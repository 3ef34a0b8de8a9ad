// The truth table grid: shows a TTruthTable with its fixed header row of
// column names (function columns shaded grey) and an editor that always sits
// in the current cell; what is typed goes straight into the table.
#pragma once

#include "input/TruthTable.h"
#include "ui/GridGeometry.h"

#include <QAbstractScrollArea>

class QLineEdit;

namespace tessel::ui {

class TruthTableView : public QAbstractScrollArea, public MapObserver {
    Q_OBJECT
public:
    static constexpr int kDefaultColWidth = 25;
    static constexpr int kDefaultRowHeight = 20;
    static constexpr qreal kMaxFontPoints = 10.0;

    explicit TruthTableView(TTruthTable& table, QWidget* parent = nullptr);
    ~TruthTableView() override;

    TTruthTable& Table() { return m_table; }
    const GridGeometry& Geometry() const { return m_geometry; }
    /// Rebuilds the layout after the table changed its shape or names, and draws it again.
    void mapRepaint() override;

    QPoint CurrentCell() const { return m_current; }
    void SetCurrentCell(int col, int row);
    QLineEdit* Editor() const { return m_editor; }
    QRect CellRect(int col, int row) const { return m_geometry.cellRect(col, row); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void syncShape();
    void updateScrollBars();
    void limitFont();
    void widenForNames();
    void ensureVisible(int col, int row);
    void placeEditor();
    bool handleEditorKey(QKeyEvent* event);

    TTruthTable& m_table;
    GridGeometry m_geometry;
    QPoint m_current { 0, 1 };
    QLineEdit* m_editor = nullptr;
};

} // namespace tessel::ui
