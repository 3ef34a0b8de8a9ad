// The prime implicant chart window, opened from the main window's menu as a
// user opens it: what it shows of each row, column and cell against the chart
// the core reduces, the count line, the cover of the result lines, and a chart
// that follows the map, the method and the language instead of showing an
// earlier map as the current one.
#include "AppFixture.h"

#include "engine/teach/PrimeChart.h"
#include "ui/Options.h"
#include "ui/PrimeChartForm.h"
#include "ui/PrimeChartModel.h"
#include "ui/TesselGridView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <algorithm>

using tessel::Cube;
using tessel::PrimeChart;
using tessel::PrimeFate;
using tessel::testing::analysed;
using tessel::testing::AppFixture;
using tessel::testing::child;
using tessel::ui::PrimeChartModel;
using tessel::ui::TPrimeChartForm;

namespace {

// The six "1" cells 0, 1, 2, 5, 6, 7 of a 3-variable map form a ring of pairs, 0-1, 1-5, 5-7, 7-6,
// 6-2, 2-0. Each cell lies in two primes and each prime covers two cells, so neither an essential
// prime nor dominance can start a reduction.
const QString kCyclicCore = QStringLiteral("Циклическое ядро: 6 импликант × 6 клеток");

TPrimeChartForm& chartOf(AppFixture& f)
{
    return f.app->PrimeChartForm();
}

// Goes through the menu action, so a test also covers the wiring between the command and the
// window. ShowChart() is called directly only where a test needs a cover of its own making.
void openChart(AppFixture& f)
{
    child<QAction>(f.form(), "MenuPrimeChart")->trigger();
}

/// The cubes of the result terms, as the main window shows them.
std::vector<Cube> resultCubes(AppFixture& f)
{
    std::vector<Cube> cubes;
    // The terms are turned into cubes with the shape of the analysis that found them.
    for (const tessel::TTerm& term : f.grid().Results())
        cubes.push_back(tessel::termCube(term, f.grid().Analysis().shape));
    return cubes;
}

// The words expected in the Russian interface. The switch has no default label, which lets the
// compiler warn when a new fate is added; InCore leaves the switch for the return at the end.
QString fateWord(PrimeFate fate)
{
    switch (fate) {
    case PrimeFate::Essential:
        return QStringLiteral("существенная");
    case PrimeFate::Dominated:
        return QStringLiteral("поглощена");
    case PrimeFate::CoversNothingLeft:
        return QStringLiteral("не нужна");
    case PrimeFate::InCore:
        break;
    }
    return QStringLiteral("в ядре");
}

QFont headerFont(const PrimeChartModel& model, int section, Qt::Orientation orientation)
{
    return model.headerData(section, orientation, Qt::FontRole).value<QFont>();
}

// A header without a colour of its own answers ForegroundRole with an invalid QVariant, so the
// mere presence of a value means grey, whatever the shade.
bool greyed(const PrimeChartModel& model, int section, Qt::Orientation orientation)
{
    return model.headerData(section, orientation, Qt::ForegroundRole).isValid();
}

/// The first place where the window shows something else than \a expected, the core's chart of the grid's map;
/// empty when it shows every row, column and mark as the core reduced them.
QString firstDifference(const PrimeChartModel& model, const PrimeChart& expected, const tessel::TTesselGrid& grid)
{
    // The sizes must agree before anything else is compared, because the loops below run to the
    // model's counts and use them as indices into the vectors of the expected chart.
    if (model.rowCount() != int(expected.primes.size()) || model.columnCount() != int(expected.cells.size()))
        return QStringLiteral("%1 × %2 shown").arg(model.rowCount()).arg(model.columnCount());
    for (int r = 0; r < model.rowCount(); ++r) {
        const tessel::ChartPrime& prime = expected.primes[std::size_t(r)];
        const QString at = QStringLiteral("row %1: ").arg(r);
        const QString term = QString::fromStdString(grid.TermText(prime.cube));
        // A prime that covers the whole map has no literals, so its term text is empty and the row
        // needs a name in words.
        if (model.headerData(r, Qt::Vertical, Qt::DisplayRole).toString()
            != (term.isEmpty() ? QStringLiteral("вся карта") : term))
            return at + QStringLiteral("term");
        if (model.headerData(r, Qt::Vertical, PrimeChartModel::FateWordRole).toString() != fateWord(prime.fate))
            return at + QStringLiteral("word");
        if (headerFont(model, r, Qt::Vertical).bold() != (prime.fate == PrimeFate::Essential))
            return at + QStringLiteral("bold");
        if (headerFont(model, r, Qt::Vertical).strikeOut() != (prime.fate == PrimeFate::Dominated))
            return at + QStringLiteral("struck out");
        // Grey and struck out are not the same for rows: a dominated prime is both, one with
        // nothing left to cover is only grey, and an essential one is bold and keeps its normal
        // colour.
        const bool removed = prime.fate == PrimeFate::Dominated || prime.fate == PrimeFate::CoversNothingLeft;
        if (greyed(model, r, Qt::Vertical) != removed)
            return at + QStringLiteral("grey");
        if (model.headerData(r, Qt::Vertical, PrimeChartModel::ChosenRole).toBool() != prime.chosen)
            return at + QStringLiteral("cover");
        // A prime still in the core was never taken out of the chart, so there is no round to look
        // for in its tool tip.
        if (prime.fate != PrimeFate::InCore
            && !model.headerData(r, Qt::Vertical, Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("шаге %1").arg(prime.round)))
            return at + QStringLiteral("round in the tool tip");
    }
    for (int c = 0; c < model.columnCount(); ++c) {
        const tessel::ChartCell& cell = expected.cells[std::size_t(c)];
        const QString at = QStringLiteral("column %1: ").arg(c);
        if (model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() != QString::number(cell.setNumber))
            return at + QStringLiteral("set number");
        // Columns know just two looks: in the core, or struck out and grey together, whatever the
        // reason for the removal.
        const bool removed = cell.fate != tessel::CellFate::InCore;
        if (headerFont(model, c, Qt::Horizontal).strikeOut() != removed || greyed(model, c, Qt::Horizontal) != removed)
            return at + QStringLiteral("struck out");
        for (int r = 0; r < model.rowCount(); ++r) {
            const tessel::ChartPrime& prime = expected.primes[std::size_t(r)];
            QString mark;
            // Essential cells are tested first because the prime covers them as well; the other
            // order would expect × where ⊗ belongs. The row of sets 0, 1, 8, 9 that alone covers 8
            // and 9 has × under 0 and 1 and ⊗ under 8 and 9. A cell the prime does not cover
            // expects an empty text.
            if (prime.essentialCells.test(cell.setNumber))
                mark = QStringLiteral("⊗");
            else if (prime.covers.test(cell.setNumber))
                mark = QStringLiteral("×");
            if (model.data(model.index(r, c), Qt::DisplayRole).toString() != mark)
                return at + QStringLiteral("mark of row %1").arg(r);
        }
    }
    return {};
}

int rowsWith(const PrimeChart& chart, PrimeFate fate)
{
    return int(std::count_if(
        chart.primes.begin(), chart.primes.end(), [fate](const tessel::ChartPrime& p) { return p.fate == fate; }));
}

/// The "1" cells of the 8-variable map that is 1 where 1, 3, 4, 5 or 7 of its variables are: 576 primes.
std::vector<int> manyPrimes()
{
    std::vector<int> ones;
    for (int m = 0; m < 256; ++m) {
        // The number of variables that are 1 in set m. The accepted weights give 8 + 56 + 70 + 56
        // + 8 = 198 cells. Neighbours differ by one in weight, so cells of weight 1 and 7 have no
        // "1" beside them and are 16 primes on their own; weights 3 to 5 give 56 × 10 = 560 groups
        // of four.
        const int weight = __builtin_popcount(unsigned(m));
        if (weight == 1 || (weight >= 3 && weight <= 5) || weight == 7)
            ones.push_back(m);
    }
    return ones;
}

/// The rows marked as the cover shown in the main window.
int chosenRows(const PrimeChartModel& model)
{
    int rows = 0;
    // A bool adds 0 or 1.
    for (int r = 0; r < model.rowCount(); ++r)
        rows += model.headerData(r, Qt::Vertical, PrimeChartModel::ChosenRole).toBool();
    return rows;
}

// Just sets the radio button; an open chart has to follow from that alone, with no further call
// from the test.
void chooseKnf(AppFixture& f)
{
    f.app->Options().RadioButton2->setChecked(true);
}

} // namespace

// Each test slot builds its own AppFixture, so no map, setting or open window passes from one test
// to the next.
class PrimeChartFormTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowIsAToolWindowBesideTheMap();
    void theChartShowsWhatTheReductionDid_data();
    void theChartShowsWhatTheReductionDid();
    void rowsAndColumnsSayWhyTheyWereStruckOut();
    void aBadCellIsShownAndOpensNoChart();
    void aCoverTermThatIsNoPrimeIsNamed();
    void theChartFollowsTheMapAndNeverShowsAnEarlierOne();
    void theCoverIsMarkedOnlyWhileItsLinesBelongToTheMap();
    void theChartFollowsTheMethodOfTheSettings();
    void theTextsFollowTheLanguage();
};

void PrimeChartFormTest::theWindowIsAToolWindowBesideTheMap()
{
    AppFixture f;
    analysed(f, 3, { 0, 1, 2, 5, 6, 7 });
    QAction* command = child<QAction>(f.form(), "MenuPrimeChart");
    QCOMPARE(command->text(), QStringLiteral("Таблица импликант..."));
    QCOMPARE(command->statusTip(),
        QStringLiteral("Таблица простых импликант карты: существенные, поглощённые, циклическое ядро"));
    QVERIFY(command->shortcut().isEmpty());
    QVERIFY(child<QMenu>(f.form(), "MapMenu")->actions().contains(command));

    openChart(f);
    TPrimeChartForm& chart = chartOf(f);
    QVERIFY(chart.isVisible());
    QVERIFY(!chart.isModal());
    QVERIFY(f.ranDialogs.isEmpty()); // shown beside the map, not run as a dialog
    QCOMPARE(chart.objectName(), QStringLiteral("PrimeChartForm"));
    QCOMPARE(chart.windowTitle(), QStringLiteral("Таблица простых импликант"));
    QCOMPARE(f.messages.shown.size(), std::size_t(1)); // "Analyze Complete." of the analysis only

    // Resizable, and a chart larger than the window scrolls both ways inside it.
    QVERIFY(chart.isSizeGripEnabled());
    // QWIDGETSIZE_MAX is Qt's default maximum, so this holds only as long as nobody limits the
    // size of the window.
    QCOMPARE(chart.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // The chart stays open during this second analysis and has to take over the larger map, 198
    // columns wide, by itself.
    analysed(f, 8, manyPrimes());
    QVERIFY(chart.Model().rowCount() > 100);
    chart.resize(500, 400);
    // The ranges of the scroll bars are settled by layout events after the resize, hence the
    // retrying checks.
    QTRY_VERIFY(chart.ChartTable->horizontalScrollBar()->maximum() > 0);
    QTRY_VERIFY(chart.ChartTable->verticalScrollBar()->maximum() > 0);
}

// The last two columns are the numbers of essential and dominated primes, worked out apart from
// the program. They tie down the core's chart itself, which the test otherwise uses as its own
// yardstick.
void PrimeChartFormTest::theChartShowsWhatTheReductionDid_data()
{
    QTest::addColumn<int>("variables");
    QTest::addColumn<std::vector<int>>("ones");
    QTest::addColumn<std::vector<int>>("dontCares");
    QTest::addColumn<bool>("knf");
    QTest::addColumn<QString>("countLine");
    QTest::addColumn<int>("essential");
    QTest::addColumn<int>("dominated");

    const std::vector<int> none;
    const QString noCore = QStringLiteral("Циклического ядра нет: существенные импликанты покрывают всё");
    QTest::newRow("cyclic: no essential prime, all in the core")
        << 3 << std::vector<int> { 0, 1, 2, 5, 6, 7 } << none << false << kCyclicCore << 0 << 0;
    // The square 0, 1, 8, 9 is essential for 8 and 9. Of the cells 3, 4, 6, 7 then left, 0-4 keeps
    // only 4 and falls to 4-6, and 1-3 keeps only 3 and falls to 3-7. That makes 3-7 and 4-6
    // essential and leaves nothing for 6-7: three essential, two dominated, one not needed.
    QTest::newRow("essentials and dominance leave no core")
        << 4 << std::vector<int> { 0, 1, 3, 4, 6, 7, 8, 9 } << none << false << noCore << 3 << 2;
    // Set 7 gives the primes 5-7 and 6-7 but needs no cover, so they count for 5 and 6 alone and
    // fall to 1-5 and 2-6. These become essential and leave only cell 0, where 0-1 and 0-2 are
    // equal: one is dominated and the other becomes essential.
    QTest::newRow("a * cell joins primes but is no column, three rounds")
        << 3 << std::vector<int> { 0, 1, 2, 5, 6 } << std::vector<int> { 7 } << false << noCore << 3 << 3;
    // Cell 4 lies only in the square 4, 5, 6, 7. Without those cells the other six primes cover
    // two each of 1, 3, 2, 10, 8, 9, which close into a ring like the first one.
    QTest::newRow("one essential prime beside a core")
        << 4 << std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 } << none << false << kCyclicCore << 1 << 0;
    // The "0" cells are 3 and 4, binary 011 and 100. They are not neighbours, so each is an
    // implicate by itself and essential.
    QTest::newRow("implicates of the 0 cells")
        << 3 << std::vector<int> { 0, 1, 2, 5, 6, 7 } << none << true
        << QStringLiteral("Циклического ядра нет: существенные имплиценты покрывают всё") << 2 << 0;
    QTest::newRow("the whole map is one prime")
        << 2 << std::vector<int> { 0, 1, 2, 3 } << none << false << noCore << 1 << 0;
    QTest::newRow("no target cell") << 3 << none << none << false
                                    << QStringLiteral("На карте нет клеток со значением 1: таблица пуста") << 0 << 0;
    // The 16 lone cells of weight 1 and 7 are the essential primes; the 560 groups of four over
    // the 56 + 70 + 56 = 182 other cells remain as the core.
    QTest::newRow("8 variables, hundreds of primes")
        << 8 << manyPrimes() << none << false << QStringLiteral("Циклическое ядро: 560 импликант × 182 клетки") << 16
        << 0;
}

void PrimeChartFormTest::theChartShowsWhatTheReductionDid()
{
    QFETCH(int, variables);
    QFETCH(std::vector<int>, ones);
    QFETCH(std::vector<int>, dontCares);
    QFETCH(bool, knf);
    QFETCH(QString, countLine);
    QFETCH(int, essential);
    QFETCH(int, dominated);
    AppFixture f;
    // The method is chosen before the analysis, because result lines found with the other method
    // are not marked as a cover of this chart.
    if (knf)
        chooseKnf(f);
    analysed(f, variables, ones);
    // The fixture's analysis was given only the "1" cells. The "*" cells are added afterwards and
    // the map is analysed again, so that the result lines belong to the finished map.
    if (!dontCares.empty()) {
        for (int m : dontCares)
            f.grid().SetCellOfSet(m, "*");
        f.grid().Repaint();
        QVERIFY(f.analyse());
    }
    openChart(f);

    TPrimeChartForm& chart = chartOf(f);
    // Built from the same input and the same cover as the window's chart, so the ChosenRole of
    // each row can be compared too.
    const PrimeChart expected = tessel::primeChart(f.grid().AnalysisInput(), resultCubes(f));
    QCOMPARE(rowsWith(expected, PrimeFate::Essential), essential);
    QCOMPARE(rowsWith(expected, PrimeFate::Dominated), dominated);
    // An empty text means no difference; on a failure QCOMPARE prints the row or column where the
    // window departs from the core.
    QCOMPARE(firstDifference(chart.Model(), expected, f.grid()), QString());
    QCOMPARE(chart.ChartCount->text(), countLine);
    QVERIFY(chart.ChartCount->isVisible());
    QVERIFY(!chart.ChartStale->isVisible());
    QVERIFY(chart.ChartLegend->text().contains(
        knf ? QStringLiteral("простые имплиценты карты (КНФ)") : QStringLiteral("простые импликанты карты (ДНФ)")));
    // The cover of the result lines is marked, every term of it.
    QCOMPARE(chosenRows(chart.Model()), int(f.grid().Results().size()));
}

void PrimeChartFormTest::rowsAndColumnsSayWhyTheyWereStruckOut()
{
    AppFixture f;
    analysed(f, 4, { 0, 1, 3, 4, 6, 7, 8, 9 });
    openChart(f);
    const PrimeChartModel& model = chartOf(f).Model();
    // The cover is left empty because only fates, rounds and the removing rows or cells are read
    // from this chart, not which primes were chosen.
    const PrimeChart expected = tessel::primeChart(f.grid().AnalysisInput(), {});
    QStringList rowTips;
    for (int r = 0; r < model.rowCount(); ++r)
        rowTips << model.headerData(r, Qt::Vertical, Qt::ToolTipRole).toString();
    QStringList columnTips;
    for (int c = 0; c < model.columnCount(); ++c)
        columnTips << model.headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString();

    for (std::size_t r = 0; r < expected.primes.size(); ++r) {
        const tessel::ChartPrime& prime = expected.primes[r];
        const QString& tip = rowTips[qsizetype(r)];
        if (prime.fate == PrimeFate::Dominated) {
            // For a prime, by is the index of the row that dominates it; for a cell, further down,
            // it is the index of a column.
            const QString by = model.RowName(prime.by);
            QVERIFY2(tip.contains(QStringLiteral("Поглощена на шаге %1 строкой %2").arg(prime.round).arg(by)),
                qPrintable(tip));
        }
    }
    // |X2*|X3 is the only prime of 8 and of 9: essential in the first round, it takes 0, 1, 8 and 9 along. The
    // map rule's cover has it too.
    QCOMPARE(rowTips[0],
        QStringLiteral(
            "|X2*|X3: литералов 2; её наборы: 0, 1, 8, 9\nСущественная на шаге 1: только она покрывает наборы: 8, 9\n"
            "Входит в покрытие, показанное в главном окне"));
    // A column index, not a set number: the columns are 0, 1, 3, 4, 6, 7, 8, 9, so set 8 stands at
    // index 6.
    const int set8 = 6;
    QCOMPARE(model.data(model.index(0, set8), Qt::ToolTipRole).toString(),
        QStringLiteral("Набор 8 покрывает только |X2*|X3, поэтому она существенная"));
    // Row 1 does not cover set 8, and an empty crossing has no tool tip at all, not even an empty
    // text.
    QCOMPARE(model.data(model.index(1, set8), Qt::ToolTipRole), QVariant());
    QCOMPARE(columnTips[set8],
        QStringLiteral(
            "Набор 8: X1=1, X2=0, X3=0, X4=0\nВычеркнута на шаге 1: её покрывает существенная строка |X2*|X3"));
    for (std::size_t c = 0; c < expected.cells.size(); ++c) {
        const tessel::ChartCell& cell = expected.cells[c];
        // With columns the one with more rows goes: if every row of cell A also covers cell B,
        // then covering A covers B, and B asks for nothing more. With rows it is the smaller one
        // that goes.
        if (cell.fate == tessel::CellFate::Dominating)
            QVERIFY2(columnTips[qsizetype(c)].contains(QStringLiteral("все строки набора %1 покрывают и её")
                                                           .arg(expected.cells[std::size_t(cell.by)].setNumber)),
                qPrintable(columnTips[qsizetype(c)]));
    }
}

void PrimeChartFormTest::aBadCellIsShownAndOpensNoChart()
{
    AppFixture f;
    child<QLineEdit>(f.form(), "Edit1")->setText(QStringLiteral("3"));
    // Put straight into the grid, with no analysis before it, so the one message expected below
    // can only come from the attempt to open the chart.
    f.grid().SetCell(3, 2, "5");
    openChart(f);
    QVERIFY(!chartOf(f).isVisible());
    QCOMPARE(f.messages.texts(), std::vector<std::string> { "Invalid data in cell." });
    // The user is taken to the offending cell.
    QCOMPARE(f.form().MapView()->CurrentCell(), QPoint(3, 2));
}

void PrimeChartFormTest::aCoverTermThatIsNoPrimeIsNamed()
{
    AppFixture f;
    analysed(f, 3, { 0, 1, 2, 5, 6, 7 });
    TPrimeChartForm& chart = chartOf(f);
    const Cube cell0 { 0, 0 }; // set 0 alone: inside |X1*|X2 and |X1*|X3
    const Cube pair01 { 1, 0 }; // |X1*|X2, a prime
    // Bypasses the menu, which would pass the cover of the result lines. Cell 0 comes first in the
    // list, so a term without a row must not keep the prime after it from being marked.
    chart.ShowChart(f.grid(), tessel::gmDNF, { cell0, pair01 });
    QCOMPARE(chart.ChartCount->text(),
        kCyclicCore + QStringLiteral("\nТерм покрытия |X1*|X2*|X3 не простой: его строки в таблице нет"));
    // Two terms were passed, but only the prime has a row to mark.
    QCOMPARE(chosenRows(chart.Model()), 1);
}

void PrimeChartFormTest::theChartFollowsTheMapAndNeverShowsAnEarlierOne()
{
    AppFixture f;
    f.form().show();
    // Focus and key events need a window that is really on the screen, so the test waits for it
    // before typing.
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    analysed(f, 3, { 0, 1, 2, 5, 6, 7 });
    openChart(f);
    TPrimeChartForm& chart = chartOf(f);
    QCOMPARE(chart.ChartCount->text(), kCyclicCore);

    // A "1" typed into set 3 (column 3, row 1): the chart is that of the new map at once.
    f.form().activateWindow();
    tessel::ui::TesselGridView* view = f.form().MapView();
    view->setFocus();
    view->SetCurrentCell(f.grid().Shape().columnOf(3), f.grid().Shape().rowOf(3));
    // The first key opens the cell's editor, which is why Return goes to the editor and not to the
    // view.
    QTest::keyClick(view, Qt::Key_1);
    QTest::keyClick(view->Editor(), Qt::Key_Return);
    QCOMPARE(f.grid().CellOfSet(3), std::string("1"));
    // The expected chart has an empty cover, so this also checks that no row is still marked from
    // the analysis made before the edit.
    QCOMPARE(firstDifference(chart.Model(), tessel::primeChart(f.grid().AnalysisInput(), {}), f.grid()), QString());
    // With set 3 the primes are the squares 0-1-2-3, 1-3-5-7 and 2-3-6-7. Each is essential, for
    // 0, 5 and 6, and no core remains.
    QVERIFY(chart.ChartCount->text() != kCyclicCore);

    // A value the chart cannot take: emptied, and it says so, while the user is still typing.
    view->SetCurrentCell(f.grid().Shape().columnOf(4), f.grid().Shape().rowOf(4));
    QTest::keyClick(view, Qt::Key_5);
    // The value is still in the editor, without Return, and the chart must already be gone: its
    // rows, its count line and the notice change together.
    QVERIFY(!chart.HasChart());
    QCOMPARE(chart.Model().rowCount(), 0);
    QVERIFY(!chart.ChartCount->isVisible());
    QVERIFY(chart.ChartStale->isVisible());
    QCOMPARE(chart.ChartStale->text(),
        QStringLiteral("Таблица относится к прежней карте. Откройте её снова командой "
                       "«Таблица импликант...» в меню «Карта»."));
    QCOMPARE(f.messages.shown.size(), std::size_t(1)); // no message while typing

    // Esc takes the value back: the chart of the map is there again.
    QTest::keyClick(view->Editor(), Qt::Key_Escape);
    QVERIFY(chart.HasChart());
    QVERIFY(!chart.ChartStale->isVisible());
    QCOMPARE(firstDifference(chart.Model(), tessel::primeChart(f.grid().AnalysisInput(), {}), f.grid()), QString());

    // Another number of variables makes a chart of its own.
    child<QLineEdit>(f.form(), "Edit1")->setText(QStringLiteral("4"));
    // The column count is taken from the grid's own targets, so the test does not depend on what
    // the new map holds.
    QCOMPARE(chart.Model().columnCount(), int(f.grid().AnalysisInput().targets.count()));
    QCOMPARE(firstDifference(chart.Model(), tessel::primeChart(f.grid().AnalysisInput(), {}), f.grid()), QString());
}

void PrimeChartFormTest::theCoverIsMarkedOnlyWhileItsLinesBelongToTheMap()
{
    AppFixture f;
    analysed(f, 3, { 0, 1, 2, 5, 6, 7 });
    openChart(f);
    const PrimeChartModel& model = chartOf(f).Model();
    // Three pairs are enough for the six cells of the ring, so half of the six primes are marked.
    QCOMPARE(chosenRows(model), 3);

    // Cell (1, 1) is set 0, a "1" of this map.
    f.grid().CommitTypedCell(1, 1, "*", "1");
    QCOMPARE(chosenRows(model), 0); // the lines are out of date
    // Undo restores the very map the lines were found for, so they count again without another
    // analysis.
    QVERIFY(f.grid().Undo());
    QCOMPARE(chosenRows(model), 3); // the analysed map is back

    // A new analysis marks its own cover; one found with the other method is no cover of this chart.
    f.grid().CommitTypedCell(1, 1, "*", "1");
    QVERIFY(f.analyse());
    QCOMPARE(chosenRows(model), int(f.grid().Results().size()));
    // Without this the comparison above would also pass if both sides were 0.
    QVERIFY(chosenRows(model) > 0);
    chooseKnf(f);
    QCOMPARE(chosenRows(model), 0);
}

void PrimeChartFormTest::theChartFollowsTheMethodOfTheSettings()
{
    AppFixture f;
    analysed(f, 3, { 0, 1, 2, 5, 6, 7 });
    openChart(f);
    TPrimeChartForm& chart = chartOf(f);
    chooseKnf(f);
    QCOMPARE(chart.ChartCount->text(), QStringLiteral("Циклического ядра нет: существенные имплиценты покрывают всё"));
    // Row 0 is the implicate of set 3, binary 011: X1+|X2+|X3 is 0 there and nowhere else.
    QCOMPARE(chart.Model().headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("X1+|X2+|X3"));
    QVERIFY(chart.ChartLegend->text().contains(QStringLiteral("простые имплиценты")));

    // The menu item switches back; a closed chart stays closed.
    child<QAction>(f.form(), "MenuDnf")->trigger();
    QCOMPARE(chart.ChartCount->text(), kCyclicCore);
    chart.close();
    // The method changes while the window is closed. That must not bring it up, yet opening it
    // afterwards has to show the chart of the method now chosen.
    chooseKnf(f);
    QVERIFY(!chart.isVisible());
    openChart(f);
    QCOMPARE(chart.Model().Content().method, tessel::gmKNF);
}

void PrimeChartFormTest::theTextsFollowTheLanguage()
{
    AppFixture f;
    // QFile::copy() does not create folders, so the target folder has to exist first.
    QDir().mkpath(f.path(QStringLiteral("Languages")));
    QVERIFY(QFile::copy(
        QStringLiteral(TESSEL_SOURCE_DIR "/Languages/English.lng"), f.path(QStringLiteral("Languages/English.lng"))));
    // Starts the program again with the language file already in its folder.
    f.restart();
    analysed(f, 3, { 0, 1, 2, 5, 6, 7 });
    openChart(f);
    TPrimeChartForm& chart = chartOf(f);

    f.app->Options().ComboBox1->setEditText(QStringLiteral("English"));
    // The form's change handler is called directly after the text is set. The open chart must then
    // change its title, count line, legend and row words without being opened again.
    f.app->Options().ComboBox1Change();
    QCOMPARE(chart.windowTitle(), QStringLiteral("Prime implicant chart"));
    QCOMPARE(chart.ChartCount->text(), QStringLiteral("Cyclic core: 6 implicants × 6 cells"));
    QCOMPARE(chart.Model().headerData(0, Qt::Vertical, PrimeChartModel::FateWordRole).toString(),
        QStringLiteral("in the core"));
    QVERIFY(chart.ChartLegend->text().contains(QStringLiteral("prime implicants of the map (DNF)")));
    QCOMPARE(child<QAction>(f.form(), "MenuPrimeChart")->text(), QStringLiteral("Implicant chart..."));

    // Going back has to restore the very texts shown at the start, so nothing may stay behind in
    // English.
    f.app->Options().ComboBox1->setEditText(QStringLiteral("Русский"));
    f.app->Options().ComboBox1Change();
    QCOMPARE(chart.windowTitle(), QStringLiteral("Таблица простых импликант"));
    QCOMPARE(chart.ChartCount->text(), kCyclicCore);
}

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(PrimeChartFormTest)
#include "PrimeChartFormTest.moc"
