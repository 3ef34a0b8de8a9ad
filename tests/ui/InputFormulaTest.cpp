// The formula dialog: composing with names and operator buttons, the one-step
// undo, refusing an invalid formula, the history, and names dropped from the list.
#include "DialogFixture.h"

#include "grid/TesselGrid.h"
#include "ui/InputFormula.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using tessel::MessageKind;
using tessel::TTesselGrid;
using tessel::testing::DialogContext;
using tessel::ui::TInputFormula;

namespace {

/// The dialog listing the names of a 4-variable map.
struct FormulaFixture {
    // Names all eight variables but hands over the map's own count, so the list shows only the
    // first four until a test raises the count. The names must be set before SetVariables, which
    // is given them as they are at that moment.
    FormulaFixture()
    {
        for (int i = 1; i <= 8; ++i)
            grid.SetVarName(i, "X" + std::to_string(i));
        dialog.SetVariables(grid.VarNames(), grid.VariableCount());
    }
    QString text() const { return dialog.ComboBox2->currentText(); }
    QString memo() const { return dialog.Memo1->toPlainText(); }
    // Inserts a name the way a user does; row counts from 0, so row 1 is X2. The events go to the
    // viewport because visualItemRect gives its result in viewport coordinates.
    void pickName(int row)
    {
        const QRect item = dialog.ListBox1->visualItemRect(dialog.ListBox1->item(row));
        QTest::mouseClick(dialog.ListBox1->viewport(), Qt::LeftButton, {}, item.center());
        QTest::mouseDClick(dialog.ListBox1->viewport(), Qt::LeftButton, {}, item.center());
    }
    // Members are built in this order and destroyed in reverse: the dialog is constructed from
    // env.context, so env has to come before it and outlive it.
    DialogContext env;
    TTesselGrid grid;
    TInputFormula dialog { env.context };
};

} // namespace

// Drives the dialog through its widgets and compares ComboBox2, which holds the formula, with
// Memo1, which has to show the same text. Button3 takes back the last insertion as a whole, whose
// length LastInsertLength reports; typing, names, drops and operator buttons all meet in that one
// text.
class InputFormulaTest : public QObject {
    Q_OBJECT

private slots:
    void namesAndOperatorsComposeWithOneUndo();
    void backspaceRemovesOneCharacterAndEndsTheUndo();
    void undoRemovesNothingFromATextTypedShorter();
    void invalidFormulaKeepsTheDialogOpenUntilCancel();
    void validFormulasEnterTheHistoryOnce();
    void okHandsBackTheFormulaType_data();
    void okHandsBackTheFormulaType();
    void enterInTheFormulaBoxConfirms();
    void onlyNamesFromTheListCanBeDropped();
    void listShowsTheMapsVariables();
    void caretGoesToTheFaultAsTyped_data();
    void caretGoesToTheFaultAsTyped();
};

void InputFormulaTest::namesAndOperatorsComposeWithOneUndo()
{
    FormulaFixture f;
    f.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
    QVERIFY(!f.dialog.Button3->isEnabled());
    f.pickName(1);
    QTest::mouseClick(f.dialog.Button2, Qt::LeftButton);
    f.pickName(2);
    QCOMPARE(f.text(), QStringLiteral("X2*X3"));
    QCOMPARE(f.memo(), QStringLiteral("X2*X3"));
    QVERIFY(f.dialog.Button3->isEnabled());
    // The last insertion was the name X3, so two characters go at once and the operator before it
    // stays. Only one step is kept, which is why the button is disabled afterwards.
    QTest::mouseClick(f.dialog.Button3, Qt::LeftButton);
    QCOMPARE(f.text(), QStringLiteral("X2*"));
    QCOMPARE(f.memo(), QStringLiteral("X2*"));
    QVERIFY(!f.dialog.Button3->isEnabled());
    // The buttons insert without checking the formula, so two operators may stand side by side.
    // The length of 1 below belongs to the second insertion alone; the two do not add up.
    QTest::mouseClick(f.dialog.Button1, Qt::LeftButton);
    QTest::mouseClick(f.dialog.Button4, Qt::LeftButton);
    QCOMPARE(f.text(), QStringLiteral("X2*+|"));
    QCOMPARE(f.dialog.LastInsertLength(), 1);
}

void InputFormulaTest::backspaceRemovesOneCharacterAndEndsTheUndo()
{
    FormulaFixture f;
    f.dialog.SetFormulaText(QStringLiteral("X1+"));
    f.dialog.ListBox1->setCurrentRow(3);
    f.dialog.ListBox1DblClick();
    // Row 3 inserted X4, giving X1+X4, and this button cuts the 4. The remembered length of 2 no
    // longer fits the text: an undo now would take away "+X", so it has to be disabled.
    QTest::mouseClick(f.dialog.Button5, Qt::LeftButton);
    QCOMPARE(f.text(), QStringLiteral("X1+X"));
    QCOMPARE(f.memo(), QStringLiteral("X1+X"));
    QVERIFY(!f.dialog.Button3->isEnabled());
    // On an empty text the button must change nothing.
    f.dialog.SetFormulaText(QString());
    QTest::mouseClick(f.dialog.Button5, Qt::LeftButton);
    QCOMPARE(f.text(), QString());
}

void InputFormulaTest::undoRemovesNothingFromATextTypedShorter()
{
    FormulaFixture f;
    f.dialog.ListBox1->setCurrentRow(0);
    f.dialog.ListBox1DblClick();
    // The insertion was two characters long and the text now has one, so the undo below has
    // nothing it may remove. It leaves the text alone and still uses up its step.
    f.dialog.ComboBox2->setEditText(QStringLiteral("X"));
    QCOMPARE(f.memo(), QStringLiteral("X"));
    QTest::mouseClick(f.dialog.Button3, Qt::LeftButton);
    QCOMPARE(f.text(), QStringLiteral("X"));
    QVERIFY(!f.dialog.Button3->isEnabled());
}

void InputFormulaTest::invalidFormulaKeepsTheDialogOpenUntilCancel()
{
    FormulaFixture f;
    f.dialog.show();
    // Q is not in the list of names. It is the fourth character, and the message counts from 1.
    f.dialog.ComboBox2->setEditText(QStringLiteral("X1+Q"));
    QTest::mouseClick(f.dialog.BitBtn1, Qt::LeftButton);
    QCOMPARE(f.env.messages.texts(), std::vector<std::string> { "Unknown variable in line.\r\nPosition: 4." });
    QCOMPARE(f.env.messages.shown[0].kind, MessageKind::Error);
    QVERIFY(f.dialog.isVisible());
    // QWidget::close returns false when the window refuses the close event.
    QVERIFY(!f.dialog.close()); // the close box does nothing now
    QVERIFY(f.dialog.isVisible());
    QCOMPARE(f.text(), QStringLiteral("X1+Q"));
    // A refused formula must not reach the history.
    QCOMPARE(f.dialog.ComboBox2->count(), 0);

    QTest::mouseClick(f.dialog.BitBtn2, Qt::LeftButton);
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.dialog.result(), int(QDialog::Rejected));
    f.dialog.show();
    QVERIFY(f.dialog.close()); // after Cancel the close box works again
}

void InputFormulaTest::validFormulasEnterTheHistoryOnce()
{
    FormulaFixture f;
    // The last text repeats the first, so a count of 1 shows both that refused texts stay out and
    // that a repeated one is not added again.
    for (const char* text : { "X1*X2", "x1*x2", "", "X1*X2" }) {
        f.dialog.ComboBox2->setEditText(QString::fromLatin1(text));
        QTest::mouseClick(f.dialog.BitBtn1, Qt::LeftButton);
    }
    // Names are compared as typed: "x1" is no variable, so only the first text is valid.
    QCOMPARE(f.dialog.ComboBox2->count(), 1);
    QCOMPARE(f.dialog.ComboBox2->itemText(0), QStringLiteral("X1*X2"));
    QCOMPARE(f.text(), QStringLiteral("X1*X2"));
}

void InputFormulaTest::okHandsBackTheFormulaType_data()
{
    QTest::addColumn<bool>("knf");
    QTest::newRow("DNF") << false;
    QTest::newRow("KNF") << true;
}

void InputFormulaTest::okHandsBackTheFormulaType()
{
    QFETCH(bool, knf);
    FormulaFixture f;
    (knf ? f.dialog.RadioButton1 : f.dialog.RadioButton2)->setChecked(true);
    // The opposite button is checked first, so the result after OK comes from a change and not
    // from whatever the dialog starts with. For the KNF row, Form() has to go from Dnf to Knf.
    QCOMPARE(f.dialog.Form(), knf ? tessel::FormulaForm::Dnf : tessel::FormulaForm::Knf);
    (knf ? f.dialog.RadioButton2 : f.dialog.RadioButton1)->setChecked(true);
    // OK accepts only a valid formula, so one is needed before the type can be handed back.
    f.dialog.SetFormulaText(QStringLiteral("X1"));
    QTest::mouseClick(f.dialog.BitBtn1, Qt::LeftButton);
    QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(f.dialog.Form(), knf ? tessel::FormulaForm::Knf : tessel::FormulaForm::Dnf);
    QCOMPARE(f.dialog.FormulaText(), QStringLiteral("X1"));
}

void InputFormulaTest::enterInTheFormulaBoxConfirms()
{
    FormulaFixture f;
    f.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
    f.dialog.ComboBox2->setFocus();
    QTest::keyClicks(f.dialog.ComboBox2->lineEdit(), QStringLiteral("X1*|X3"));
    // The key goes to the edit field, not to the OK button. The history entry checked below shows
    // that the formula was really confirmed and the window not merely closed.
    QTest::keyClick(f.dialog.ComboBox2->lineEdit(), Qt::Key_Return);
    QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.dialog.ComboBox2->count(), 1);
}

void InputFormulaTest::onlyNamesFromTheListCanBeDropped()
{
    FormulaFixture f;
    f.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
    f.dialog.SetFormulaText(QStringLiteral("X1*"));
    // Sends the drag events straight to the edit field, with no real drag. The drop follows even
    // when the enter event was refused, so the text shows whether the drop itself is refused too.
    // Returns whether the enter event was accepted.
    auto dropOn = [&f](QMimeData& data) {
        QWidget* target = f.dialog.ComboBox2->lineEdit();
        const QPointF at(5, 5);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return enter.isAccepted();
    };
    QMimeData plain;
    // A line edit takes plain text drops by default, so this one must be turned away by the
    // dialog.
    plain.setText(QStringLiteral("Z9"));
    QVERIFY(!dropOn(plain));
    QCOMPARE(f.text(), QStringLiteral("X1*"));

    f.dialog.ListBox1->setCurrentRow(2);
    // The model creates the data in its own format, the one a drag from the list carries, and the
    // caller owns the object.
    std::unique_ptr<QMimeData> fromList(f.dialog.ListBox1->model()->mimeData({ f.dialog.ListBox1->currentIndex() }));
    QVERIFY(dropOn(*fromList));
    QCOMPARE(f.text(), QStringLiteral("X1*X3"));
    QCOMPARE(f.memo(), QStringLiteral("X1*X3"));
    // A dropped name counts as an insertion, just like a double-clicked one.
    QCOMPARE(f.dialog.LastInsertLength(), 2);
}

void InputFormulaTest::listShowsTheMapsVariables()
{
    FormulaFixture f;
    f.grid.SetVariableCount(6);
    // The Cyrillic letter takes two bytes in UTF-8, so the name comes through whole only if it is
    // decoded and not copied byte by byte.
    f.grid.SetVarName(6, "Ж6");
    f.dialog.SetVariables(f.grid.VarNames(), f.grid.VariableCount());
    QCOMPARE(f.dialog.ListBox1->count(), 6);
    QCOMPARE(f.dialog.ListBox1->item(5)->text(), QStringLiteral("Ж6"));
    f.dialog.ClearVariables();
    QCOMPARE(f.dialog.ListBox1->count(), 0);
}

void InputFormulaTest::caretGoesToTheFaultAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::string>("message"); // the position counts no blanks
    QTest::addColumn<int>("caret"); // the same character in the text as typed

    QTest::newRow("no blanks") << QStringLiteral("X1+Q") << std::string("Position: 4.") << 3;
    // Without blanks the text is X1+Q and Q is fourth; as typed it has index 5, counted from 0.
    QTest::newRow("blanks around the operator") << QStringLiteral("X1 + Q") << std::string("Position: 4.") << 5;
    // Three leading blanks move the fault from index 3 to 6. X9 is unknown because the names end
    // at X8.
    QTest::newRow("leading blanks") << QStringLiteral("   X1*X9") << std::string("Position: 4.") << 6;
    QTest::newRow("Cyrillic before the fault") << QStringLiteral("X1 * Ж  + X2") << std::string("Position: 4.") << 5;
    // The missing operand would be the fourth character after X1+, and the caret goes to the end
    // of the five typed ones.
    QTest::newRow("empty operand at the end") << QStringLiteral("X1 + ") << std::string("Position: 4.") << 5;
}

void InputFormulaTest::caretGoesToTheFaultAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(std::string, message);
    QFETCH(int, caret);
    FormulaFixture f;
    f.dialog.show();
    f.dialog.ComboBox2->setEditText(typed);
    QTest::mouseClick(f.dialog.BitBtn1, Qt::LeftButton);
    QCOMPARE(f.env.messages.texts(), std::vector<std::string> { "Unknown variable in line.\r\n" + message });
    QCOMPARE(f.dialog.ComboBox2->lineEdit()->cursorPosition(), caret);
    QCOMPARE(f.text(), typed); // the text stays as typed
}

QTEST_MAIN(InputFormulaTest)
#include "InputFormulaTest.moc"
