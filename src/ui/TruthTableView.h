// The truth table grid: shows a TTruthTable with its fixed header row of
// column names (function columns shaded grey) and an editor that always sits
// in the current cell; what is typed goes straight into the table.
#pragma once

#include "input/TruthTable.h"
#include "ui/CellGridView.h"

namespace tessel::ui {

class TruthTableView : public CellGridView {
    Q_OBJECT
public:
    static constexpr int kDefaultColWidth = 25;
    static constexpr int kDefaultRowHeight = 20;

    explicit TruthTableView(TTruthTable& table, QWidget* parent = nullptr);
    ~TruthTableView() override;

    TTruthTable& Table() { return m_table; }
    /// Rebuilds the layout after the table changed its shape or names, and draws it again.
    void mapRepaint() override;

    void SetCurrentCell(int col, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

    void writeCell(int col, int row, const std::string& text) override;
    bool editorEvent(QEvent* event) override;
    void fontChanged() override;
    void viewMoved() override;

private:
    void syncShape();
    void widenForNames();
    void placeEditor();
    bool handleEditorKey(QKeyEvent* event);

    TTruthTable& m_table;
};

} // namespace tessel::ui
