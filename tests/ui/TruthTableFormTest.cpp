// The truth table dialog: the always-shown cell editor writes into the table,
// and a long column name widens the columns for good.
#include "DialogFixture.h"

#include "grid/TruthTableFill.h"
#include "ui/TruthTableForm.h"
#include "ui/TruthTableView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using tessel::TTesselGrid;
using tessel::testing::DialogContext;
using tessel::ui::TruthTableView;
using tessel::ui::TTruthTableForm;

// Each test follows the same order: prepareTruthTable fills the table from a grid, and
// TableChanged then tells the dialog to take over the new contents. A test that skips the filling
// checks just the buttons.
class TruthTableFormTest : public QObject {
    Q_OBJECT

private slots:
    void typedValuesGoIntoTheFunctionColumn();
    void longNameWidensTheColumnsForLaterOpenings();
    void fiveVariablesScroll();
    void buttonsCloseWithTheirResults();
};

// With 2 variables, columns 0 and 1 belong to the variables and column 2 to the function. Rows 1
// to 4 stand for sets 0 to 3, so the typed order is the order of the sets.
void TruthTableFormTest::typedValuesGoIntoTheFunctionColumn()
{
    DialogContext env;
    TTruthTableForm dialog(env.context);
    TTesselGrid grid;
    grid.SetVariableCount(2);
    QVERIFY(tessel::prepareTruthTable(dialog.Table(), grid));
    dialog.TableChanged();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The pointer is fetched once and used for all four rows, so the view must move one editor
    // from cell to cell and not create a new one.
    QLineEdit* editor = dialog.TruthTable1->Editor();
    QCOMPARE(dialog.TruthTable1->CurrentCell(), QPoint(2, 1));
    for (const char* value : { "1", "0", "*", "1" }) {
        // The editor already holds the cell's text; selecting it lets the typed character replace
        // it.
        editor->selectAll();
        QTest::keyClicks(editor, QString::fromLatin1(value));
        // Down stores the value and moves on. In the last row there is nowhere to go, yet the
        // value must still be stored.
        QTest::keyClick(editor, Qt::Key_Down);
    }
    tessel::fillFromTruthTable(dialog.Table(), grid);
    QCOMPARE(grid.CellOfSet(0), std::string("1"));
    QCOMPARE(grid.CellOfSet(1), std::string("0"));
    QCOMPARE(grid.CellOfSet(2), std::string("*"));
    QCOMPARE(grid.CellOfSet(3), std::string("1"));
}

void TruthTableFormTest::longNameWidensTheColumnsForLaterOpenings()
{
    DialogContext env;
    TTruthTableForm dialog(env.context);
    TTesselGrid grid;
    grid.SetVariableCount(3);
    grid.SetVarName(2, "LONGNAME10");
    QVERIFY(tessel::prepareTruthTable(dialog.Table(), grid));
    dialog.TableChanged();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QFontMetrics metrics(dialog.TruthTable1->font());
    // The expected width is that of the longest name plus 10 pixels.
    const int wide = metrics.horizontalAdvance(QStringLiteral("LONGNAME10")) + 10;
    QTRY_COMPARE(dialog.TruthTable1->Geometry().defaultColWidth(), wide);
    QCOMPARE(dialog.TruthTable1->Geometry().colWidth(3), wide);

    grid.SetVarName(2, "X2");
    QVERIFY(tessel::prepareTruthTable(dialog.Table(), grid));
    dialog.TableChanged();
    dialog.TruthTable1->viewport()->repaint();
    // Column widths only grow: the short name is painted in the wide columns of the earlier
    // opening.
    QCOMPARE(dialog.TruthTable1->Geometry().defaultColWidth(), wide);
}

void TruthTableFormTest::fiveVariablesScroll()
{
    DialogContext env;
    TTruthTableForm dialog(env.context);
    TTesselGrid grid;
    grid.SetVariableCount(5);
    QVERIFY(tessel::prepareTruthTable(dialog.Table(), grid));
    dialog.TableChanged();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // 5 variables give 2^5 = 32 rows and the header row.
    QCOMPARE(dialog.TruthTable1->Geometry().rowCount(), 33);
    QVERIFY(dialog.TruthTable1->verticalScrollBar()->maximum() > 0);
    // Going to the last cell has to scroll it into sight and bring the editor along.
    dialog.TruthTable1->SetCurrentCell(5, 32);
    QVERIFY(!dialog.TruthTable1->CellRect(5, 32).isEmpty());
    QVERIFY(dialog.TruthTable1->Editor()->isVisible());
}

void TruthTableFormTest::buttonsCloseWithTheirResults()
{
    DialogContext env;
    TTruthTableForm dialog(env.context);
    dialog.show();
    QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The first click closed the dialog, so it is shown again. Its earlier result must not carry
    // over into the second.
    dialog.show();
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TruthTableFormTest)
#include "TruthTableFormTest.moc"
