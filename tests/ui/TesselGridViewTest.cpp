// The map view: width rules, labels and sizes per variable count, the font
// limit, in-place editing, term highlighting with scrolling, and moving and
// sizing rows and columns.
#include "ui/TesselGridView.h"
#include "support/FakePorts.h"
#include "ui/GridGeometry.h"
#include "ui/MapPaintRules.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <set>

using tessel::TTesselGrid;
using tessel::ui::GridGeometry;
using tessel::ui::TesselGridView;

namespace {

/// A map with its view, shown at a given size.
struct ViewFixture {
    // The message port is attached before the first change to the grid, so anything the grid
    // reports from then on lands in the fake. The view is shown and waited for because most tests
    // send it mouse or key events or depend on real painting.
    explicit ViewFixture(int variables, QSize size = { 400, 300 })
    {
        grid.Messages = &messages;
        grid.SetVariableCount(variables);
        view.resize(size);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    // Turns the highlighted cells into set numbers through the grid's shape. As a std::set it
    // compares equal whatever order the view keeps its cells in, and it has the same form as the
    // sets that the term test builds from the results.
    std::set<int> highlightedSets() const
    {
        std::set<int> found;
        for (const auto& cell : view.HighlightedCells())
            found.insert(grid.Shape().setNumber(cell.Col, cell.Row));
        return found;
    }
    // The order of these three members matters: the view is built on the grid and the grid points
    // at the messages, so destruction in reverse order removes the view first and the messages
    // last.
    tessel::testing::FakeMessages messages;
    TTesselGrid grid;
    TesselGridView view { grid };
};

} // namespace

// The tests share no state: those that need a shown view build their own fixture, while the width
// rule and geometry tests call the plain functions and GridGeometry without any widget.
class TesselGridViewTest : public QObject {
    Q_OBJECT

private slots:
    void widthRules_data();
    void widthRules();
    void gridFollowsTheVariableCount_data();
    void gridFollowsTheVariableCount();
    void fontIsLimitedToTenPoints();
    void widthsFollowTheFontAndTheShapeWithoutAPaint();
    void sizedDataColumnKeepsItsWidthThroughRepaints();
    void typingEditsTheCurrentCell_data();
    void typingEditsTheCurrentCell();
    void leftAndRightLeaveATypedValue();
    void f2EditsInsideTheText();
    void selectTermHighlightsUntilTheNextRepaint();
    void selectTermSkipsCellsScrolledOut();
    void labelColumnResizedByTheUserKeepsItsWidthWhenScrolled();
    void movingAColumnMovesItsTexts_data();
    void movingAColumnMovesItsTexts();
    void sizingNeedsTheOption_data();
    void sizingNeedsTheOption();
    void geometryHitTestsAndScrollLimits();
};

// A column's spare room is its default width minus the label width. In these rows less than 6
// spare pixels widen the default by 10, and 20 or more narrow it by 5.
void TesselGridViewTest::widthRules_data()
{
    QTest::addColumn<int>("labelWidth");
    QTest::addColumn<int>("defaultWidth");
    QTest::addColumn<int>("newDefault");
    QTest::addColumn<int>("dataWidth"); // 0: the data columns keep their widths
    // Spare room is 25 - 24 = 1, so both widths grow by one step of 10 to 35.
    QTest::newRow("four digits grow 25") << 24 << 25 << 35 << 35;
    // After that step the spare room is 35 - 24 = 11, which neither grows nor shrinks. The rule
    // therefore comes to rest and does not swing back.
    QTest::newRow("four digits stay at 35") << 24 << 35 << 35 << 0;
    QTest::newRow("three digits keep 25") << 18 << 25 << 25 << 0;
    QTest::newRow("label leaves 5 pixels") << 20 << 25 << 35 << 35;
    // Spare room is exactly 30 - 10 = 20. The default width shrinks at this value, but the data
    // columns keep theirs, so the two functions must not share one comparison.
    QTest::newRow("shrink at equality for rows only") << 10 << 30 << 25 << 0;
    // One pixel more, 30 - 9 = 21, makes the data columns shrink too.
    QTest::newRow("shrink below equality for both") << 9 << 30 << 25 << 25;
    // Spare room is 34, yet a single call takes off 5 pixels and does not jump to the fitting
    // width. Reaching a fitting width may need several calls.
    QTest::newRow("one digit in a wide column") << 6 << 40 << 35 << 35;
}

void TesselGridViewTest::widthRules()
{
    QFETCH(int, labelWidth);
    QFETCH(int, defaultWidth);
    QFETCH(int, newDefault);
    QFETCH(int, dataWidth);
    QCOMPARE(tessel::ui::adaptDefaultColWidth(labelWidth, defaultWidth), newDefault);
    QCOMPARE(tessel::ui::adaptedDataColumnWidth(labelWidth, defaultWidth), dataWidth);
}

void TesselGridViewTest::gridFollowsTheVariableCount_data()
{
    QTest::addColumn<int>("variables");
    for (int n = 2; n <= 8; ++n)
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

// The fixture starts with 4 variables and changes the count after the view is shown, so the test
// covers a view that follows its grid. For 4 itself the count stays as it was.
void TesselGridViewTest::gridFollowsTheVariableCount()
{
    QFETCH(int, variables);
    ViewFixture f(4);
    f.grid.SetVariableCount(variables);
    const GridGeometry& g = f.view.Geometry();
    // Columns take the larger half of the variables and rows the smaller, with one more of each
    // for the labels. With 5 variables, 5 / 2 = 2 go to the rows and 3 to the columns, giving 4 +
    // 1 rows and 8 + 1 columns.
    QCOMPARE(g.colCount(), (1 << (variables - variables / 2)) + 1);
    QCOMPARE(g.rowCount(), (1 << (variables / 2)) + 1);

    // The width rules settle after a few paints: D fits the row labels, the data columns the column labels.
    const QFontMetrics metrics(f.view.font());
    const int rowLabel = metrics.horizontalAdvance(QString::fromStdString(f.grid.RowLabel(1)));
    const int colLabel = metrics.horizontalAdvance(QString::fromStdString(f.grid.ColumnLabel(1)));
    // The bounds are the resting range of the width rule: below 6 spare pixels it grows, from 20
    // on it shrinks. A row label 18 pixels wide may thus settle anywhere from 24 to 37, depending
    // on the width it started from.
    QTRY_VERIFY(g.defaultColWidth() >= rowLabel + 6 && g.defaultColWidth() <= rowLabel + 19);
    const int d = g.defaultColWidth();
    // A result of 0 means that the column labels ask for no change, in which case the data columns
    // are expected to have the default width.
    const int wanted = tessel::ui::adaptedDataColumnWidth(colLabel, d);
    QCOMPARE(g.colWidth(0), d);
    for (int c = 1; c < g.colCount(); ++c)
        QTRY_COMPARE(g.colWidth(c), wanted != 0 ? wanted : d);
    // The width rules act on columns alone; the row height stays at its default for each variable
    // count.
    QCOMPARE(g.rowHeight(1), TesselGridView::kDefaultSize);
}

// Checks both sides of the limit: 12 points are cut to 10, while 8 points are left as they are.
void TesselGridViewTest::fontIsLimitedToTenPoints()
{
    ViewFixture f(4);
    QFont big = f.view.font();
    big.setPointSize(12);
    f.view.setFont(big);
    // The comparison is retried while events are processed, so the view may correct the font after
    // setFont has returned.
    QTRY_COMPARE(f.view.font().pointSizeF(), 10.0);
    QFont small = f.view.font();
    small.setPointSize(8);
    f.view.setFont(small);
    // Painting at once gives the view a chance to alter the font again. The small size has to
    // survive that, so the limit works downwards only.
    f.view.viewport()->repaint();
    QCOMPARE(f.view.font().pointSizeF(), 8.0);
}

// Uses plain comparisons and no waiting, so the widths must already be settled when the
// constructor, setFont or SetVariableCount returns. Code that reads the geometry before the first
// paint depends on this.
void TesselGridViewTest::widthsFollowTheFontAndTheShapeWithoutAPaint()
{
    TTesselGrid grid;
    grid.SetVariableCount(8);
    TesselGridView view(grid); // never shown, so never painted
    QVERIFY(!view.isVisible());
    // Where the width rules settle: D fits the row labels, the data columns follow the column labels.
    auto expectSettled = [&view, &grid] {
        const QFontMetrics metrics(view.font());
        const int rowLabel = metrics.horizontalAdvance(QString::fromStdString(grid.RowLabel(1)));
        const int colLabel = metrics.horizontalAdvance(QString::fromStdString(grid.ColumnLabel(1)));
        const GridGeometry& g = view.Geometry();
        const int d = g.defaultColWidth();
        QVERIFY2(d >= rowLabel + 6 && d <= rowLabel + 19, qPrintable(QStringLiteral("D = %1").arg(d)));
        // Applying the rule once more must give the same width. This shows that the view repeated
        // the rule until it came to rest and did not stop after one step.
        QCOMPARE(tessel::ui::adaptDefaultColWidth(rowLabel, d), d);
        const int wanted = tessel::ui::adaptedDataColumnWidth(colLabel, d);
        QCOMPARE(g.colWidth(0), d);
        for (int c = 1; c < g.colCount(); ++c)
            QCOMPARE(g.colWidth(c), wanted != 0 ? wanted : d);
    };
    expectSettled();
    // Kept so that the next check can prove that the font change moved the width; a width left
    // over from the old font might otherwise happen to pass.
    const int before = view.Geometry().defaultColWidth();

    QFont tiny = view.font();
    tiny.setPixelSize(4);
    view.setFont(tiny);
    expectSettled();
    QVERIFY(view.Geometry().defaultColWidth() != before);

    QFont large = view.font();
    // Setting a point size replaces the pixel size chosen above. 10 is the largest size that the
    // view accepts, so the limit does not interfere here.
    large.setPointSize(10);
    view.setFont(large);
    expectSettled();

    grid.SetVariableCount(7);
    // With 7 variables 7 / 2 = 3 go to the rows and 4 to the columns: 16 data columns and the
    // label column.
    QCOMPARE(view.Geometry().colCount(), 17);
    expectSettled();
}

void TesselGridViewTest::sizedDataColumnKeepsItsWidthThroughRepaints()
{
    // 7 variables: the column labels set every data column's width, but only when the font or the shape changes.
    ViewFixture f(7);
    const int ruled = f.view.Geometry().colWidth(3);
    // Makes sure that 60 differs from the width the rules chose; otherwise the test could not tell
    // a kept width from a recomputed one.
    QVERIFY(ruled != 60);
    f.view.SetColRowSizing(true);
    f.view.SetColWidth(2, 60);
    // Repaints in both ways, by painting the viewport directly and through the grid's own Repaint
    // followed by another paint. Neither may run the width rules over the user's width.
    f.view.viewport()->repaint();
    f.grid.Repaint();
    f.view.viewport()->repaint();
    QCOMPARE(f.view.Geometry().colWidth(2), 60);
    // The neighbour keeps the ruled width, so sizing one column does not spread to the others.
    QCOMPARE(f.view.Geometry().colWidth(3), ruled);
}

// Return and Down both store the text, Escape drops it. The last row shows that a cell is not
// restricted to the single characters 0, 1 and *.
void TesselGridViewTest::typingEditsTheCurrentCell_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("finalKey");
    QTest::addColumn<QString>("stored");
    QTest::newRow("one confirmed") << QStringLiteral("1") << int(Qt::Key_Return) << QStringLiteral("1");
    QTest::newRow("star then down") << QStringLiteral("*") << int(Qt::Key_Down) << QStringLiteral("*");
    QTest::newRow("escape restores") << QStringLiteral("1") << int(Qt::Key_Escape) << QStringLiteral("0");
    QTest::newRow("any text is kept") << QStringLiteral("10") << int(Qt::Key_Return) << QStringLiteral("10");
}

// The first character goes to the view, which opens the editor with it. The rest and the closing
// key go to the editor, as they would once it has the focus.
void TesselGridViewTest::typingEditsTheCurrentCell()
{
    QFETCH(QString, typed);
    QFETCH(int, finalKey);
    QFETCH(QString, stored);
    ViewFixture f(4);
    // Gives Escape a known text to bring back. Cells are addressed by column first and row second,
    // here column 3 in row 2.
    f.grid.SetCell(3, 2, "0");
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.view.CellRect(3, 2).center());
    QCOMPARE(f.view.CurrentCell(), QPoint(3, 2));
    QTest::keyClicks(&f.view, typed.left(1));
    QVERIFY(f.view.IsEditing());
    // For one-character values the remainder is empty and no key is sent; for "10" this types the
    // "0".
    QTest::keyClicks(f.view.Editor(), typed.mid(1));
    QTest::keyClick(f.view.Editor(), Qt::Key(finalKey));
    QVERIFY(!f.view.IsEditing());
    QCOMPARE(QString::fromStdString(f.grid.Cells(3, 2)), stored);
}

// In an editor opened by typing, Left and Right store the value and move to the neighbouring cell.
// That differs from an editor opened with F2, where the same keys move the caret.
void TesselGridViewTest::leftAndRightLeaveATypedValue()
{
    ViewFixture f(4);
    f.view.setFocus();
    f.view.SetCurrentCell(1, 1);
    // "1 -> 0 -> *" fills three cells, as Up, Down and Enter would end each value.
    QTest::keyClicks(&f.view, QStringLiteral("1"));
    QTest::keyClick(f.view.Editor(), Qt::Key_Right);
    QVERIFY(!f.view.IsEditing());
    QCOMPARE(f.view.CurrentCell(), QPoint(2, 1));
    QTest::keyClicks(&f.view, QStringLiteral("0"));
    QTest::keyClick(f.view.Editor(), Qt::Key_Right);
    QTest::keyClicks(&f.view, QStringLiteral("*"));
    // Left works like Right in the other direction: it stores "*" in column 3 and goes back to
    // column 2, which already holds "0".
    QTest::keyClick(f.view.Editor(), Qt::Key_Left);
    QCOMPARE(f.grid.Cells(1, 1), std::string("1"));
    QCOMPARE(f.grid.Cells(2, 1), std::string("0"));
    QCOMPARE(f.grid.Cells(3, 1), std::string("*"));
    QCOMPARE(f.view.CurrentCell(), QPoint(2, 1));
    // The selection has to shrink to the current cell. A move that changed only the current cell
    // would leave the old selection behind.
    QCOMPARE(f.view.Selection(), QRect(2, 1, 1, 1));
}

void TesselGridViewTest::f2EditsInsideTheText()
{
    ViewFixture f(4);
    f.grid.SetCell(2, 2, "10");
    f.view.setFocus();
    f.view.SetCurrentCell(2, 2);
    QTest::keyClick(&f.view, Qt::Key_F2);
    QVERIFY(f.view.IsEditingInsideText());
    QCOMPARE(f.view.Editor()->text(), QStringLiteral("10"));
    // Left moves the caret inside the text; the cell stays open and the focus stays on it.
    QTest::keyClick(f.view.Editor(), Qt::Key_Left);
    QVERIFY(f.view.IsEditing());
    QCOMPARE(f.view.CurrentCell(), QPoint(2, 2));
    // The caret started behind "10" and Left put it between the digits, so Backspace removes the
    // "1" and "0" remains.
    QTest::keyClick(f.view.Editor(), Qt::Key_Backspace);
    QTest::keyClick(f.view.Editor(), Qt::Key_Return);
    QCOMPARE(f.grid.Cells(2, 2), std::string("0"));

    // F2 while typing a value opens it inside its text as well.
    QTest::keyClicks(&f.view, QStringLiteral("1"));
    // Typing replaces the cell's text and opens the editor in the mode where Left would leave the
    // cell. F2 switches this same open editor over, which the Left key below then proves.
    QVERIFY(!f.view.IsEditingInsideText());
    QTest::keyClick(f.view.Editor(), Qt::Key_F2);
    QTest::keyClick(f.view.Editor(), Qt::Key_Left);
    QVERIFY(f.view.IsEditing());
    QTest::keyClick(f.view.Editor(), Qt::Key_Return);
    QCOMPARE(f.grid.Cells(2, 2), std::string("1"));
}

// The six ones give two terms: 5, 7, 13 and 15 share the bits x1x1 and form a loop of four, while
// 0 and 2 form a pair. Two terms are needed to show that selecting one clears the other.
void TesselGridViewTest::selectTermHighlightsUntilTheNextRepaint()
{
    ViewFixture f(4);
    for (int m : { 5, 7, 13, 15, 0, 2 })
        f.grid.SetCellOfSet(m, "1");
    // The results are filled by this analysis, so it must run before any term is selected.
    QVERIFY(f.grid.Test());
    QCOMPARE(f.grid.Results().size(), std::size_t(2));

    auto termSets = [&f](int k) {
        std::set<int> sets;
        for (const auto& cell : f.grid.Results()[k].Cells)
            sets.insert(f.grid.Shape().setNumber(cell.Col, cell.Row));
        return sets;
    };
    // Without this, the later comparisons could not show which of the terms is highlighted.
    QVERIFY(termSets(0) != termSets(1));

    f.view.SelectTerm(0);
    QCOMPARE(f.highlightedSets(), termSets(0));
    // Valid terms are 0 and 1. An index past the end is ignored and does not clear the highlight.
    f.view.SelectTerm(2); // beyond the results: nothing changes
    QCOMPARE(f.highlightedSets(), termSets(0));
    f.view.SelectTerm(1); // only the second of two stays
    QCOMPARE(f.highlightedSets(), termSets(1));
    // The highlight is temporary state of the view and is dropped when the grid asks for a
    // repaint.
    f.grid.Repaint();
    QVERIFY(f.view.HighlightedCells().empty());
}

// Sets 0 to 31 agree in their upper three bits and fit into one loop of 32 cells, far more than a
// view of this size can show.
void TesselGridViewTest::selectTermSkipsCellsScrolledOut()
{
    ViewFixture f(8, { 220, 180 });
    // Data rows 1 and 2 hold ones in every column.
    for (int m = 0; m < 32; ++m)
        f.grid.SetCellOfSet(m, "1");
    QVERIFY(f.grid.Test());
    // The target is given as column and row, so this makes column 3 the first data column and row
    // 2 the first data row in sight.
    f.view.ScrollTo(3, 2);
    QCOMPARE(f.view.Geometry().topRow(), 2);
    QCOMPARE(f.view.Geometry().leftCol(), 3);
    f.view.SelectTerm(0);
    std::set<std::pair<int, int>> expected;
    for (const auto& cell : f.grid.Results()[0].Cells) {
        // Of the 32 cells, row 2 from column 3 to 16 remains, which is 14. Cells beyond the right
        // edge of the small view are expected as well: what counts is being scrolled out at the
        // top or left, not being visible.
        if (cell.Row >= 2 && cell.Col >= 3)
            expected.insert({ cell.Col, cell.Row });
    }
    QVERIFY(!expected.empty());
    // Together with the check above, this makes sure that scrolling really cut the term and left
    // something of it.
    QVERIFY(expected.size() < f.grid.Results()[0].Cells.size());
    std::set<std::pair<int, int>> shown;
    for (const auto& cell : f.view.HighlightedCells())
        shown.insert({ cell.Col, cell.Row });
    QCOMPARE(shown, expected);
    // Scrolling drops the highlight; it is not recomputed for the cells that come back into sight.
    f.view.ScrollTo(1, 1);
    QVERIFY(f.view.HighlightedCells().empty());
}

// Makes row 3 40 pixels high and scrolls it to the top, then checks its label cell: the height
// must stay with the row and the position must take the scrolling into account.
void TesselGridViewTest::labelColumnResizedByTheUserKeepsItsWidthWhenScrolled()
{
    ViewFixture f(8, { 220, 180 });
    f.view.SetColRowSizing(true);
    f.view.SetRowHeight(3, 40);
    f.view.ScrollTo(2, 3);
    const QRect row3 = f.view.CellRect(0, 3);
    QCOMPARE(row3.height(), 40);
    // As the first row in sight, row 3 starts right below the header row and one grid line.
    QCOMPARE(row3.top(), f.view.Geometry().rowHeight(0) + GridGeometry::kLineWidth);
    QVERIFY(f.view.CellRect(0, 2).isEmpty());
}

void TesselGridViewTest::movingAColumnMovesItsTexts_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::newRow("moving on") << true;
    QTest::newRow("moving off") << false;
}

// Column 1 is dragged onto column 3. It is taken out and put back there, so columns 2 and 3 each
// move one place to the left and the texts 1234 become 2314; the two columns do not simply trade
// places.
void TesselGridViewTest::movingAColumnMovesItsTexts()
{
    QFETCH(bool, allowed);
    ViewFixture f(4);
    for (int c = 1; c <= 4; ++c)
        f.grid.SetCell(c, 1, std::to_string(c));
    f.view.SetMoveColRow(allowed);
    QWidget* port = f.view.viewport();
    // The press and the release both hit the label row, and no move event comes between them, so
    // the target column has to be found from the release position.
    QTest::mousePress(port, Qt::LeftButton, {}, f.view.CellRect(1, 0).center());
    QTest::mouseRelease(port, Qt::LeftButton, {}, f.view.CellRect(3, 0).center());
    std::string row;
    for (int c = 1; c <= 4; ++c)
        row += f.grid.Cells(c, 1);
    QCOMPARE(QString::fromStdString(row), allowed ? QStringLiteral("2314") : QStringLiteral("1234"));
}

void TesselGridViewTest::sizingNeedsTheOption_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::newRow("sizing on") << true;
    QTest::newRow("sizing off") << false;
}

void TesselGridViewTest::sizingNeedsTheOption()
{
    QFETCH(bool, allowed);
    ViewFixture f(4);
    f.view.SetColRowSizing(allowed);
    QWidget* port = f.view.viewport();
    const QRect label = f.view.CellRect(2, 0);
    // QRect::right() is the last pixel inside the cell, so one more is the grid line after it.
    // With columns of 25 pixels, column 2 covers 52 to 76 and the line is at 77.
    const QPoint border(label.right() + 1, label.center().y());
    const int before = f.view.Geometry().colWidth(2);
    QTest::mousePress(port, Qt::LeftButton, {}, border);
    // The event is built by hand to state the held left button explicitly. For a move Qt expects
    // NoButton as the button that caused the event and lists held buttons separately.
    QMouseEvent drag(QEvent::MouseMove, QPointF(border + QPoint(20, 0)),
        port->mapToGlobal(QPointF(border + QPoint(20, 0))), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &drag);
    QTest::mouseRelease(port, Qt::LeftButton, {}, border + QPoint(20, 0));
    QCOMPARE(f.view.Geometry().colWidth(2), allowed ? before + 20 : before);
}

// Checks pixel positions by hand-computed numbers. A default column takes 25 pixels and a line of
// 1, so column n starts at n * 26 as long as nothing is sized or scrolled.
void TesselGridViewTest::geometryHitTestsAndScrollLimits()
{
    GridGeometry g;
    g.reset(5, 3); // label column + 4 data columns of 25, lines of 1
    QCOMPARE(g.columnAt(0), 0);
    QCOMPARE(g.columnAt(24), 0);
    QCOMPARE(g.columnAt(26), 1);
    // The five columns end before pixel 5 * 26 = 130; a position behind the last one gives -1,
    // which callers must test for.
    QCOMPARE(g.columnAt(5 * 26), -1);
    QCOMPARE(g.cellRect(2, 1), QRect(52, 26, 25, 25));
    // 80 pixels show the label column and two data columns whole: the last two start at column 3.
    QCOMPARE(g.maxLeftCol(80), 3);
    g.setLeftCol(3);
    // Scrolled-out cells have an empty rectangle, and column 3 takes the place straight after the
    // fixed label column.
    QVERIFY(g.cellRect(2, 1).isEmpty());
    QCOMPARE(g.cellRect(3, 1).left(), 26);
    g.setColWidth(1, 40);
    g.moveColumn(1, 4);
    // The width of 40 travels with the moved column to position 4, and the columns between shift
    // left, so position 1 now has a default width.
    QCOMPARE(g.colWidth(4), 40);
    QCOMPARE(g.colWidth(1), 25);
    // A new default width overwrites individually set ones as well: column 4 goes from 40 to 35. A
    // width chosen by the user therefore lasts only until the default is set again.
    g.setDefaultColWidth(35);
    QCOMPARE(g.colWidth(0), 35);
    QCOMPARE(g.colWidth(4), 35);
}

QTEST_MAIN(TesselGridViewTest)
#include "TesselGridViewTest.moc"
