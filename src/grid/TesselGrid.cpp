/*
 * Edits and reads the cell texts of the map in a fixed square store, of which the current shape
 * covers only a part. Set numbers reach a cell through the shape, so the shape has to be in place
 * before cells are read or written by set number. SetCell, SetCellOfSet and reshape neither record
 * nor repaint; the edits built on them open an EditStep before the first write and repaint after
 * the last. The message port, result list and observer may be null and are tested before use.
 */
#include "grid/TesselGrid.h"

#include "map/Utf8Text.h"

#include <algorithm>

namespace tessel {

namespace {

const std::string kEmptyText;

} // namespace

TTesselGrid::TTesselGrid()
{
    SetVariableCount(4);
    m_fileMap = Snapshot(); // a new map is what an empty file would hold
}

bool TTesselGrid::SetVariableCount(int n)
{
    if (!MapShape::isValidCount(n)) {
        ShowMessage(MessageKind::Information, "Invalid number of variables");
        return false;
    }
    const EditStep step(*this);
    reshape(n);
    Repaint();
    return true;
}

// Cell texts keep their column and row, so those outside a smaller shape stay in the store, and a
// set number may now lead to another cell.
void TTesselGrid::reshape(int n)
{
    m_shape.variableCount = n;
    // The tables always belong to the current split before anybody reads them.
    BuildAxisCodes(m_shape.rowVars(), m_rowCodes);
    BuildAxisCodes(m_shape.colVars(), m_colCodes);
}

const std::string& TTesselGrid::Cells(int col, int row) const
{
    // Each index is tested by itself because the flat index would hide an overrun: column 33 of
    // row 0 gives 0 * 33 + 33 = 33, which is column 0 of row 1.
    if (col < 0 || row < 0 || col >= kStoreSize || row >= kStoreSize)
        return kEmptyText;
    return m_cells[storeIndex(col, row)];
}

void TTesselGrid::SetCell(int col, int row, std::string_view text)
{
    if (col < 0 || row < 0 || col >= kStoreSize || row >= kStoreSize)
        return;
    m_cells[storeIndex(col, row)] = std::string(text);
}

const std::string& TTesselGrid::CellOfSet(int m) const
{
    return Cells(m_shape.columnOf(m), m_shape.rowOf(m));
}

void TTesselGrid::SetCellOfSet(int m, std::string_view text)
{
    SetCell(m_shape.columnOf(m), m_shape.rowOf(m), text);
}

void TTesselGrid::WriteCells(const CellWrites& writes)
{
    const EditStep step(*this);
    for (const CellWrite& write : writes)
        SetCell(write.col, write.row, write.text);
    Repaint();
}

MapSnapshot TTesselGrid::Snapshot() const
{
    MapSnapshot snapshot { m_shape, {}, m_varNames };
    snapshot.cells.reserve(static_cast<std::size_t>(m_shape.cellCount()));
    // Set-number order, not store order: entry m is the text of set m, wherever the shape places
    // it.
    for (int m = 0; m < m_shape.cellCount(); ++m)
        snapshot.cells.push_back(CellOfSet(m));
    return snapshot;
}

std::string TTesselGrid::ColumnLabel(int col) const
{
    const std::string& entry = m_colCodes.at(col - 1);
    // An entry "0011" with 2 column variables gives substr(4 - 2), "11". The min keeps the
    // unsigned subtraction from wrapping when the entry is shorter than the count.
    return entry.substr(entry.size() - std::min<std::size_t>(entry.size(), ColVars()));
}

std::string TTesselGrid::RowLabel(int row) const
{
    const std::string& entry = m_rowCodes.at(row - 1);
    return entry.substr(entry.size() - std::min<std::size_t>(entry.size(), RowVars()));
}

int TTesselGrid::FindVariable(std::string_view name) const
{
    const std::string_view wanted = utf8Prefix(name, kNameCapacity);
    for (int i = 1; i <= VariableCount(); ++i) {
        // Among equal names the lowest number wins.
        if (m_varNames[i] == wanted)
            return i;
    }
    return 0;
}

std::string TTesselGrid::VariablesText() const
{
    return variablesText(m_varNames, VariableCount());
}

std::optional<CellPosition> TTesselGrid::FirstInvalidCell() const
{
    for (int c = 1; c <= DataColumns(); ++c) {
        for (int r = 1; r <= DataRows(); ++r) {
            const std::string& t = Cells(c, r);
            const bool badFirst = !t.empty() && t[0] != '*' && t[0] != '0' && t[0] != '1';
            // The length test catches texts such as "10", whose first character is allowed; an
            // empty text passes both tests.
            if (badFirst || t.size() > 1)
                return CellPosition { c, r };
        }
    }
    return std::nullopt;
}

bool TTesselGrid::ValidateCard()
{
    if (!FirstInvalidCell())
        return true;
    ShowMessage(MessageKind::Error, "Invalid data in cell.");
    return false;
}

void TTesselGrid::FillCard(std::string_view value)
{
    // Opened before the question, so that AskToDropResults finds an open step to note it in, and
    // the clear joins the fill.
    const EditStep step(*this);
    AskToDropResults(MessageKind::Warning);
    CleareCard();
    for (int c = 1; c <= DataColumns(); ++c) {
        for (int r = 1; r <= DataRows(); ++r)
            SetCell(c, r, value);
    }
    Repaint();
}

void TTesselGrid::CleareCard()
{
    // Without the loaded mark the cells stay as they are, even typed ones.
    if (FileLoaded == 0)
        return;
    const EditStep step(*this);
    // More than the largest map, so that cells a loaded file left outside the shape go too.
    for (int c = 1; c <= 32; ++c) {
        for (int r = 1; r <= 32; ++r)
            SetCell(c, r, "");
    }
    FileLoaded = 0;
    Repaint();
}

void TTesselGrid::AskToDropResults(MessageKind kind)
{
    // Undoing or redoing the edit that asks offers the same, whether or not there were lines to drop now.
    if (m_openSteps > 0)
        m_stepQuestion = kind;
    // A missing list counts as an empty one. The answer is not returned, so Cancel cannot stop the
    // caller.
    if (!ListBox || ListBox->lineCount() == 0)
        return;
    if (ShowMessage(kind, "Results of analyze will be lost, Continue?", MessageButtons::OkCancel) == MessageAnswer::Ok)
        ListBox->clear();
}

MessageAnswer TTesselGrid::ShowMessage(MessageKind kind, std::string_view text, MessageButtons buttons)
{
    if (!Messages)
        return defaultAnswer(buttons);
    return Messages->showMessage(kind, text, buttons);
}

void TTesselGrid::Repaint()
{
    if (Observer)
        Observer->mapRepaint();
}

} // namespace tessel
