// The set input dialog: the range shown for each variable count, and the
// histories that OK extends and Cancel leaves alone.
#include "DialogFixture.h"

#include "ui/InputForm.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using tessel::testing::DialogContext;
using tessel::ui::TInputForm;

// Drives the input dialog through its widgets and reads the results back from its label, its combo
// box lists and ListText. Each test, and each data row, builds a new DialogContext and dialog, so
// histories start empty. Nothing runs modally: clicks and keys are sent straight to the widgets,
// and result() is read afterwards.
class InputFormTest : public QObject {
    Q_OBJECT

private slots:
    void rangeFollowsTheVariableCount_data();
    void rangeFollowsTheVariableCount();
    void okAddsNewListsToTheirHistories();
    void cancelKeepsTextsAndAddsNothing();
};

void InputFormTest::rangeFollowsTheVariableCount_data()
{
    QTest::addColumn<int>("variables");
    QTest::addColumn<QString>("range");
    // The upper bound is 2^n - 1: 4 variables give 16 values, hence [0..15].
    QTest::newRow("2") << 2 << QStringLiteral("[0..3]");
    QTest::newRow("4") << 4 << QStringLiteral("[0..15]");
    QTest::newRow("8") << 8 << QStringLiteral("[0..255]");
}

void InputFormTest::rangeFollowsTheVariableCount()
{
    QFETCH(int, variables);
    QFETCH(QString, range);
    DialogContext env;
    TInputForm dialog(env.context);
    // No data row expects this initial range, so a SetRange that did nothing would fail.
    QCOMPARE(dialog.Label5->text(), QStringLiteral("[0..7]"));
    dialog.SetRange(variables);
    QCOMPARE(dialog.Label5->text(), range);
}

void InputFormTest::okAddsNewListsToTheirHistories()
{
    DialogContext env;
    TInputForm dialog(env.context);
    dialog.ComboBox1->setEditText(QStringLiteral("1,2"));
    dialog.ComboBox3->setEditText(QStringLiteral("bad list"));
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The second OK repeats the same text, and the count of 1 below shows that a duplicate adds no
    // entry.
    dialog.ComboBox1->setEditText(QStringLiteral("1,2"));
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);

    QCOMPARE(dialog.ComboBox1->count(), 1);
    QCOMPARE(dialog.ComboBox2->count(), 0); // empty text: no entry
    QCOMPARE(dialog.ComboBox3->count(), 1); // kept whether valid or not
    QCOMPARE(dialog.ComboBox3->itemText(0), QStringLiteral("bad list"));
    // ListText counts from zero: index 0 reads ComboBox1.
    QCOMPARE(dialog.ListText(0), QStringLiteral("1,2"));
    QVERIFY(env.messages.shown.empty());
}

void InputFormTest::cancelKeepsTextsAndAddsNothing()
{
    DialogContext env;
    TInputForm dialog(env.context);
    dialog.show();
    dialog.ComboBox2->setEditText(QStringLiteral("3-5"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // A QDialog's result is Rejected from the start, so this check is what proves that Escape
    // closed the dialog; it needs the show() above.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.ComboBox2->count(), 0);
    QCOMPARE(dialog.ListText(1), QStringLiteral("3-5"));
}

QTEST_MAIN(InputFormTest)
#include "InputFormTest.moc"
