// The expression dialog: an expression with parentheses and the usual signs fills the map in one undoable step;
// one that cannot be read keeps the dialog open with the position and what was expected, the caret put there.
#include "AppFixture.h"

#include "ui/InputExpression.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace tessel;
using tessel::testing::AppFixture;
using tessel::testing::child;
using tessel::testing::trigger;

// Runs the expression dialog inside the whole application and checks the map, the history and the
// messages it leaves. Each test installs a modal hook on the fixture and only then triggers the
// menu entry; the hook plays the user, entering the text and pressing OK while the dialog runs,
// and its return value ends the run. The readable expression is checked set by set; the unreadable
// ones come as rows of text, message and caret.
class InputExpressionTest : public QObject {
    Q_OBJECT
private slots:
    void anExpressionFillsTheMapInOneStep();
    void anExpressionThatCannotBeReadKeepsTheDialogOpenAtItsError_data();
    void anExpressionThatCannotBeReadKeepsTheDialogOpenAtItsError();
};

void InputExpressionTest::anExpressionFillsTheMapInOneStep()
{
    AppFixture f;
    child<QLineEdit>(f.form(), "Edit1")->setText(QStringLiteral("3"));
    // Stars differ from both values the expression writes, so a cell that the fill or the undo
    // missed would show.
    f.grid().FillCard("*");
    ui::TInputExpression& dialog = f.app->InputExpression();
    f.onModal = [&dialog](QDialog&) {
        dialog.SetExpressionText(QStringLiteral("x1 & (X2 | !X3)"));
        dialog.BitBtn1Click();
        return dialog.result();
    };
    trigger(f, "MenuExpression");
    // X1 and (X2 or not X3): sets 4 (100), 6 (110) and 7 (111).
    for (int m = 0; m < 8; ++m)
        QCOMPARE(f.grid().CellOfSet(m), std::string(m == 4 || m == 6 || m == 7 ? "1" : "0"));
    // Index 0 means the text heads the history, kept as typed with its small x.
    QCOMPARE(dialog.ComboBox1->findText(QStringLiteral("x1 & (X2 | !X3)")), 0);
    trigger(f, "MenuUndo");
    for (int m = 0; m < 8; ++m)
        QCOMPARE(f.grid().CellOfSet(m), std::string("*"));
}

void InputExpressionTest::anExpressionThatCannotBeReadKeepsTheDialogOpenAtItsError_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("caret");
    // The message counts positions from 1 and the caret from 0: this text has 13 characters, so
    // the missing parenthesis is at position 14 and the caret goes to 13, the end.
    QTest::newRow("a parenthesis left open, blanks counted")
        << QStringLiteral("X1 * (X2 + X3") << QStringLiteral("Ожидается ')' в позиции 14") << 13;
    QTest::newRow("a name the map lacks")
        << QStringLiteral("X1 + Y") << QStringLiteral("Неизвестная переменная «Y» в позиции 6") << 5;
    QTest::newRow("two operands, names of two letters")
        << QStringLiteral("X1 X2") << QStringLiteral("Ожидается операция или конец выражения в позиции 4") << 3;
    QTest::newRow("nothing") << QString() << QStringLiteral("Ожидается переменная, константа или '(' в позиции 1") << 0;
}

void InputExpressionTest::anExpressionThatCannotBeReadKeepsTheDialogOpenAtItsError()
{
    QFETCH(QString, expression);
    QFETCH(QString, message);
    QFETCH(int, caret);
    AppFixture f;
    f.grid().FillCard("0");
    ui::TInputExpression& dialog = f.app->InputExpression();
    // Rejected is 0 in Qt, so starting at -1 makes the test fail if the hook never ran.
    int result = -1;
    int shownCaret = -1;
    f.onModal = [&](QDialog&) {
        dialog.SetExpressionText(expression);
        dialog.BitBtn1Click();
        result = dialog.result();
        shownCaret = dialog.ComboBox1->lineEdit()->cursorPosition();
        // The dialog is still open after the refused OK, so the hook ends the run as Cancel would.
        return int(QDialog::Rejected);
    };
    trigger(f, "MenuExpression");
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(shownCaret, caret);
    QCOMPARE(f.messages.shown.size(), std::size_t { 1 });
    QCOMPARE(QString::fromStdString(f.messages.shown.front().text), message);
    for (int m = 0; m < 16; ++m)
        QCOMPARE(f.grid().CellOfSet(m), std::string("0")); // the map is as it was
}

QTEST_MAIN(InputExpressionTest)
#include "InputExpressionTest.moc"
