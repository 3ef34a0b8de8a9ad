/*
 * Builds the content of the chart from a map and a cover, then answers Qt's item queries from it.
 * chartContent takes the reduced chart from the core and lists terms, literal counts and cell
 * values in the order of its primes and cells, so one row or column number serves all the lists.
 * SetContent replaces the content as a whole. data goes through markData, headerData through
 * rowHeaderData or columnHeaderData, and these turn the fates of rows and columns into marks,
 * fonts, tints and tool tips. Wording is fetched from m_texts at each query, so a change of
 * language needs no new content.
 */
#include "ui/PrimeChartModel.h"

#include "engine/common/TermText.h"

#include "engine/common/GlueInput.h"
#include "grid/TesselGrid.h"
#include "ui/ComponentText.h"
#include "ui/PrimeChartStyle.h"
#include "ui/PrimeChartTexts.h"

#include <QBrush>
#include <QFont>

#include <algorithm>

namespace tessel::ui {

namespace {

/// "X1=0, X2=1, X3=0": the values of the variables in the cell of set number \a m.
QString variableValues(const TTesselGrid& grid, int m)
{
    QStringList values;
    for (int i = 1; i <= grid.VariableCount(); ++i) {
        // Variables count from 1, and the grid's shape says which bit of the set number belongs to
        // each. With bits 4, 2 and 1 for three variables, set 5 reads 1, 0, 1.
        const bool one = (static_cast<unsigned>(m) & grid.Shape().variableBit(i)) != 0;
        values << QString::fromStdString(grid.VarName(i)) + (one ? QStringLiteral("=1") : QStringLiteral("=0"));
    }
    return values.join(QStringLiteral(", "));
}

/// "0, 1, 5": the set numbers of \a cells, ascending.
QString setList(const CellSet& cells)
{
    QStringList numbers;
    cells.forEach([&numbers](int m) { numbers << QString::number(m); });
    return numbers.join(QStringLiteral(", "));
}

QFont fontWith(bool bold, bool struckOut)
{
    // Only what is set here overrides the view's own font.
    QFont font;
    // No call for false: setBold(false) would count as an explicit setting as well and override a
    // bold font of the view.
    if (bold)
        font.setBold(true);
    if (struckOut)
        font.setStrikeOut(true);
    return font;
}

} // namespace

ChartContent chartContent(const TTesselGrid& grid, TGlueMethod method, const std::vector<Cube>& chosen)
{
    const GlueInput map = grid.AnalysisInput(method);
    const auto text = [&](const Cube& cube) {
        return QString::fromStdString(termText(cube, grid.VariableCount(), method, grid.VarNames()));
    };
    ChartContent content;
    content.method = map.method;
    content.chart = primeChart(map, chosen);
    for (const ChartPrime& prime : content.chart.primes) {
        content.terms << text(prime.cube);
        content.literals.push_back(literalCount(prime.cube, grid.VariableCount()));
    }
    for (const ChartCell& cell : content.chart.cells)
        content.cellValues << variableValues(grid, cell.setNumber);
    // A cube of the cover that equals no prime has no row that could be marked, so its term is
    // kept apart. An empty cover leaves the list empty.
    for (const Cube& cube : chosen) {
        const auto& primes = content.chart.primes;
        if (std::none_of(primes.begin(), primes.end(), [&cube](const ChartPrime& p) { return p.cube == cube; }))
            content.notPrime << text(cube);
    }
    return content;
}

PrimeChartModel::PrimeChartModel(const PrimeChartTexts& texts, QObject* parent)
    : QAbstractTableModel(parent)
    , m_texts(texts)
{
}

void PrimeChartModel::SetContent(ChartContent content)
{
    // The move has to lie between the two calls, since rowCount and columnCount read m_content:
    // attached views must drop their old indexes before the size of the chart changes.
    beginResetModel();
    m_content = std::move(content);
    endResetModel();
}

void PrimeChartModel::TextsChanged()
{
    // A reset, not a change of data: the header's width follows its longest word.
    beginResetModel();
    endResetModel();
}

QString PrimeChartModel::RowName(int row) const
{
    // The row must be in range, nothing is checked here. The tool tips also pass the row number
    // stored in the by field of a dominated row or a covered column.
    const QString& term = m_content.terms[row];
    return term.isEmpty() ? m_texts.Text(ChartText::WholeMap) : term;
}

int PrimeChartModel::rowCount(const QModelIndex& parent) const
{
    // A table has no children, so a valid parent gets no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_content.chart.primes.size());
}

int PrimeChartModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_content.chart.cells.size());
}

Qt::ItemFlags PrimeChartModel::flags(const QModelIndex& index) const
{
    // Enabled but not selectable or editable: the chart is there to be read.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QVariant PrimeChartModel::data(const QModelIndex& index, int role) const
{
    // The range is checked here and in headerData because prime and cell index their vectors
    // unchecked.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    return markData(index.row(), index.column(), role);
}

QVariant PrimeChartModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section < 0)
        return {};
    if (orientation == Qt::Vertical)
        return section < rowCount() ? rowHeaderData(section, role) : QVariant();
    return section < columnCount() ? columnHeaderData(section, role) : QVariant();
}

// Covers both ways a row can drop out. Either one greys the header and the marks, but only a
// dominated row has its header struck through as well.
bool PrimeChartModel::rowRemoved(int row) const
{
    const PrimeFate fate = prime(row).fate;
    return fate == PrimeFate::Dominated || fate == PrimeFate::CoversNothingLeft;
}

// Looks at the cells that made the row essential, not at all it covers. If such a row covers sets
// 1, 3 and 5 and only 3 is in essentialCells, set 3 gets the essential mark and the others the
// plain one.
bool PrimeChartModel::isEssentialMark(int row, int column) const
{
    return prime(row).fate == PrimeFate::Essential && prime(row).essentialCells.test(cell(column).setNumber);
}

QVariant PrimeChartModel::markData(int row, int column, int role) const
{
    const ChartPrime& p = prime(row);
    const ChartCell& c = cell(column);
    const bool covers = p.covers.test(c.setNumber);
    const bool essentialMark = covers && isEssentialMark(row, column);
    switch (role) {
    case Qt::DisplayRole:
        return covers ? (essentialMark ? chartstyle::kEssentialMark : chartstyle::kCoverMark) : QVariant();
    case Qt::TextAlignmentRole:
        return static_cast<int>(Qt::AlignCenter);
    case Qt::FontRole:
        return essentialMark ? fontWith(true, false) : QVariant();
    case Qt::ForegroundRole: {
        // An essential row keeps its marks: it is taken. Other marks fade with their struck-out row or column.
        const bool faded = rowRemoved(row) || (c.fate != CellFate::InCore && p.fate != PrimeFate::Essential);
        // In a struck-out column the mark of a core row turns grey while that of an essential row
        // keeps the view's colour, which is what the empty QVariant stands for.
        return covers && !essentialMark && faded ? QBrush(chartstyle::kRemovedText) : QVariant();
    }
    case Qt::BackgroundRole:
        // Does not ask for covers: a blank cell where a core row meets a core column is tinted
        // too.
        return p.fate == PrimeFate::InCore && c.fate == CellFate::InCore ? QBrush(chartstyle::kCoreTint) : QVariant();
    case ChosenRole:
        return p.chosen;
    case Qt::ToolTipRole: {
        if (!covers)
            return {};
        const QString pattern = m_texts.Text(essentialMark ? ChartText::EssentialMarkTip : ChartText::MarkTip);
        // One call fills both places, so a percent sign with a digit inside a term is not taken
        // for a placeholder.
        return plainToolTip(pattern.arg(RowName(row), QString::number(c.setNumber)));
    }
    default:
        return {};
    }
}

QVariant PrimeChartModel::rowHeaderData(int row, int role) const
{
    const ChartPrime& p = prime(row);
    switch (role) {
    case Qt::DisplayRole:
        return RowName(row);
    case LiteralsRole:
        return QString::number(m_content.literals[static_cast<std::size_t>(row)]);
    case FateWordRole:
        return fateWord(row);
    case ChosenRole:
        return p.chosen;
    case Qt::FontRole:
        return fontWith(p.fate == PrimeFate::Essential, p.fate == PrimeFate::Dominated);
    case Qt::ForegroundRole:
        return rowRemoved(row) ? QBrush(chartstyle::kRemovedText) : QVariant();
    case Qt::BackgroundRole:
        // The tint of the cover wins in the header. A chosen core row still shows the core's tint
        // in its cells, which markData colours without regard to chosen.
        if (p.chosen)
            return QBrush(chartstyle::kChosenTint);
        return p.fate == PrimeFate::InCore ? QBrush(chartstyle::kCoreTint) : QVariant();
    case Qt::ToolTipRole:
        return plainToolTip(rowTip(row));
    default:
        return {};
    }
}

QVariant PrimeChartModel::columnHeaderData(int column, int role) const
{
    const ChartCell& c = cell(column);
    switch (role) {
    case Qt::DisplayRole:
        return QString::number(c.setNumber);
    case Qt::FontRole:
        // Covered and dominating columns look alike here; columnTip tells them apart.
        return fontWith(false, c.fate != CellFate::InCore);
    case Qt::ForegroundRole:
        return c.fate != CellFate::InCore ? QBrush(chartstyle::kRemovedText) : QVariant();
    case Qt::BackgroundRole:
        return c.fate == CellFate::InCore ? QBrush(chartstyle::kCoreTint) : QVariant();
    case Qt::ToolTipRole:
        return plainToolTip(columnTip(column));
    default:
        return {};
    }
}

QString PrimeChartModel::fateWord(int row) const
{
    // No default branch, so that a compiler can warn when a new fate has no word. The core's word
    // is returned after the switch, which gives every path a result.
    switch (prime(row).fate) {
    case PrimeFate::Essential:
        return m_texts.Text(ChartText::EssentialWord);
    case PrimeFate::Dominated:
        return m_texts.Text(ChartText::DominatedWord);
    case PrimeFate::CoversNothingLeft:
        return m_texts.Text(ChartText::NothingLeftWord);
    case PrimeFate::InCore:
        break;
    }
    return m_texts.Text(ChartText::CoreWord);
}

QString PrimeChartModel::rowTip(int row) const
{
    const ChartPrime& p = prime(row);
    const QString round = QString::number(p.round);
    // The first line says what the row covers, the second what became of it, and a row of the
    // cover shown gets a third.
    QStringList lines { m_texts.Text(ChartText::RowTip)
                            .arg(RowName(row), QString::number(m_content.literals[static_cast<std::size_t>(row)]),
                                setList(p.covers)) };
    switch (p.fate) {
    case PrimeFate::Essential:
        lines << m_texts.Text(ChartText::EssentialTip).arg(round, setList(p.essentialCells));
        break;
    case PrimeFate::Dominated:
        lines << m_texts.Text(ChartText::DominatedTip).arg(round, RowName(p.by));
        break;
    case PrimeFate::CoversNothingLeft:
        lines << m_texts.Text(ChartText::NothingLeftTip).arg(round);
        break;
    case PrimeFate::InCore:
        lines << m_texts.Text(ChartText::CoreTip);
        break;
    }
    if (p.chosen)
        lines << m_texts.Text(ChartText::ChosenTip);
    return lines.join(QLatin1Char('\n'));
}

QString PrimeChartModel::columnTip(int column) const
{
    const ChartCell& c = cell(column);
    const QString round = QString::number(c.round);
    QStringList lines {
        m_texts.Text(ChartText::SetTip).arg(QString::number(c.setNumber), m_content.cellValues[column])
    };
    // The meaning of by depends on the fate: a row number for a covered column, a column number
    // for a dominating one. With by equal to 2, the first names the term of row 2, the second the
    // set number of column 2.
    switch (c.fate) {
    case CellFate::CoveredByEssential:
        lines << m_texts.Text(ChartText::CoveredTip).arg(round, RowName(c.by));
        break;
    case CellFate::Dominating:
        lines << m_texts.Text(ChartText::DominatingTip).arg(round, QString::number(cell(c.by).setNumber));
        break;
    case CellFate::InCore:
        lines << m_texts.Text(ChartText::CoreTip);
        break;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace tessel::ui
