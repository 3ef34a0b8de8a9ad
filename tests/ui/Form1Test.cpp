// The main window driven as a user drives it: commands, spinner, fills,
// analysis and term highlighting, files, quitting and the dialogs it opens.
#include "AppFixture.h"

#include "input/TruthTable.h"
#include "storage/IniFile.h"
#include "support/FifoWatchdog.h"
#include "ui/FileDialog.h"
#include "ui/InputForm.h"
#include "ui/InputFormula.h"
#include "ui/Options.h"
#include "ui/TesselGridView.h"
#include "ui/TruthTableForm.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolButton>

#include <set>

using tessel::MessageAnswer;
using tessel::MessageButtons;
using tessel::MessageKind;
using tessel::TTesselGrid;
using tessel::testing::AppFixture;
using tessel::testing::child;
using tessel::testing::chooseFile;
using tessel::testing::fileBytes;
using tessel::testing::RecordedMessage;
using tessel::ui::FileDialog;
using tessel::ui::TesselGridView;

namespace {

// The text ends in a blank because it is compared with hints composed for the map at run time.
// Tests that read a hint fresh from the language template compare with the trimmed form instead.
const QString kMapHint4 = QStringLiteral("Variables: X1 X2 \\ X3 X4 ");

// Writes one value into the given sets and leaves the other cells alone. The repaint comes once,
// after the last write, so the view shows the finished map.
void setSets(TTesselGrid& grid, std::initializer_list<int> sets, const char* value)
{
    for (int m : sets)
        grid.SetCellOfSet(m, value);
    grid.Repaint();
}

// Collects the set numbers whose cell text equals the value exactly, scanning 0 up to the cell
// count. An empty value therefore finds the empty cells, which several tests use to prove that
// nothing was filled.
std::set<int> setsHolding(const TTesselGrid& grid, const std::string& value)
{
    std::set<int> found;
    for (int m = 0; m < grid.Shape().cellCount(); ++m) {
        if (grid.CellOfSet(m) == value)
            found.insert(m);
    }
    return found;
}

// Turns highlighted cells, given by column and row, into set numbers so that tests can compare
// them with the sets they wrote. The cast is there because the grid is reached through a const
// view.
std::set<int> highlightedSets(const TesselGridView& view)
{
    std::set<int> found;
    // A cell whose column lies outside the view's geometry is recorded as -1. No set has that
    // number, so a stray highlight makes the comparison fail rather than vanish.
    for (const auto& cell : view.HighlightedCells())
        found.insert(view.Geometry().colCount() > cell.Col
                ? const_cast<TesselGridView&>(view).Grid().Shape().setNumber(cell.Col, cell.Row)
                : -1);
    return found;
}

/// A map file of \a variables variables with set 0 holding "1", written by the core.
void writeMapFile(const QString& path, int variables)
{
    TTesselGrid grid;
    grid.SetVariableCount(variables);
    grid.SetCellOfSet(0, "1");
    // A failed QVERIFY returns from this helper only. The calling test is marked as failed but
    // goes on, and then runs without a proper file.
    QVERIFY(grid.SaveToFile(path.toStdString()).ok());
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data first supplies the rows for
// the slot of the same name. The class has no fields: every test builds its own AppFixture or
// Application, so nothing carries over between them. Modal dialogs are answered by the onModal
// handler, which acts as the user and returns the dialog's result code, while message boxes are
// recorded in messages and answered from its answers list. Both must be set before the command
// that needs them.
class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void startsWithFourVariablesAndTheMapHint();
    void commandsCarryCaptionsHintsAndShortcuts_data();
    void commandsCarryCaptionsHintsAndShortcuts();
    void spinnerTextSetsTheVariableCount_data();
    void spinnerTextSetsTheVariableCount();
    void spinnerArrowsStopAtTheRange();
    void statusPanelShowsTheHintUnderTheMouse();
    void statusPanelShowsTheHintOfTheHighlightedMenuEntry();
    void fillButtonsFillTheWholeMap_data();
    void fillButtonsFillTheWholeMap();
    void f5AnalysesAndDoubleClickHighlightsTheTerm();
    void knfAnalysisFollowsTheOptionsDialog();
    void exactAnalysisFollowsTheOptionsDialogAndTellsItsCounts();
    void spaceUsesTheCurrentColourAndDoubleClickResetsItToTeal();
    void deleteEmptiesTheSelectedBlock();
    void fontDialogStartsFromTheLastConfirmedFont();
    void openLoadsTheMapAndSetsTheSpinner();
    void commandLineArgumentOpensTheMap();
    void aMapFileWithAnUndefinedCellByteIsNamedWithTheSet_BUG();
    void unreadableSettingsAndLanguageFilesAreSaidOnce_BUG();
    void aLanguageNameLongerThanAFileNameIsABadSettingSaidShortly_BUG();
    void saveAsProposesCardAndTheCounter();
    void saveAsAsksBeforeReplacing();
    void saveAsWritesByFileType_data();
    void saveAsWritesByFileType();
    void bitSaveOptionIsReadAtEverySave();
    void quitNeedsAYes();
    void optionsCopyNamesAndGridSettingsBack();
    void setListsFillTheMapInOrder();
    void formulaDialogFillsTheMap();
    void badFormulaIsRefusedWithItsPosition();
    void convertToFormulaLeavesTheMapAlone();
    void okInTheFormulaDialogSetsTheFormulaType_data();
    void okInTheFormulaDialogSetsTheFormulaType();
    void truthTableRefusesMoreThanFiveVariables();
    void truthTableFillsTheMapOnOkOnly();
    void helpMinimisesTheWindowWhileShown();
};

// Pins the state that the other tests start from: four variables, save counter 1, an unmodified
// window and no message shown.
void Form1Test::startsWithFourVariablesAndTheMapHint()
{
    AppFixture f;
    QCOMPARE(f.form().windowTitle(), QStringLiteral("Новая карта[*] — Tessel"));
    QVERIFY(!f.form().isWindowModified());
    QCOMPARE(f.grid().VariableCount(), 4);
    QCOMPARE(child<QLineEdit>(f.form(), "Edit1")->text(), QStringLiteral("4"));
    // The hint has been through the language template, which keeps no blanks at the ends.
    QCOMPARE(f.form().MapView()->statusTip(), kMapHint4.trimmed());
    QCOMPARE(f.form().SaveCounter(), 1);
    // Default names reach up to the eighth variable even while the map has four, so raising the
    // count later finds a name ready.
    QCOMPARE(f.grid().VarName(8), std::string("X8"));
    QVERIFY(f.messages.shown.empty());
}

void Form1Test::commandsCarryCaptionsHintsAndShortcuts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QKeySequence>("shortcut");
    // The name serves twice, as the label of the row in the test output and as the object name by
    // which the action is looked up.
    auto row = [](const char* name, const QString& caption, const QString& hint, const QKeySequence& key) {
        QTest::newRow(name) << QString::fromLatin1(name) << caption << hint << key;
    };
    row("N18", QStringLiteral("Открыть..."), QStringLiteral("Открыть карту"), QKeySequence(Qt::Key_F3));
    // An empty key sequence in a row means that the command must have no shortcut, which is
    // checked as strictly as a present one. In the same way an empty hint must be matched by an
    // empty status tip.
    row("N5", QStringLiteral("Сохранить как..."), QStringLiteral("Сохранить карту"), {});
    row("N19", QStringLiteral("Выход"), QStringLiteral("Выход"), QKeySequence(Qt::CTRL | Qt::Key_F4));
    row("N110", QStringLiteral("1"), QStringLiteral("Еденицами"), QKeySequence(Qt::CTRL | Qt::Key_I));
    row("N03", QStringLiteral("0"), QStringLiteral("Нулями"), QKeySequence(Qt::CTRL | Qt::Key_O));
    row("N21", QStringLiteral("*"), QStringLiteral("Звездочками"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    row("N22", QStringLiteral("Формула..."), QStringLiteral("Формулой"), QKeySequence(Qt::CTRL | Qt::Key_F));
    row("N23", QStringLiteral("Наборы..."), QStringLiteral("Наборами"), QKeySequence(Qt::CTRL | Qt::Key_N));
    row("N28", QStringLiteral("Таблица..."), QString(), QKeySequence(Qt::CTRL | Qt::Key_T));
    row("N24", QStringLiteral("Очистить"), QStringLiteral("Очистить карту"), QKeySequence(Qt::CTRL | Qt::Key_X));
    row("N25", QStringLiteral("Анализ"), QStringLiteral("Анализ карты"), QKeySequence(Qt::Key_F5));
    row("N26", QStringLiteral("Шрифт..."), QStringLiteral("Шрифт карты"), {});
    row("N27", QStringLiteral("Цвет термов..."), QStringLiteral("Цвет индикации термов"), {});
    row("N13", QStringLiteral("Карта..."), QStringLiteral("Установки карты"), {});
    row("N16", QStringLiteral("Помощь"), QStringLiteral("Инструкция"), QKeySequence(Qt::Key_F1));
    row("N17", QStringLiteral("&О программе..."), QStringLiteral("Об авторах программы"), {});
    row("N3", QStringLiteral("Шрифт ..."), QString(), {});
    row("N14", QStringLiteral("Преобразовать в формулу"), QString(), {});
}

void Form1Test::commandsCarryCaptionsHintsAndShortcuts()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(QKeySequence, shortcut);
    AppFixture f;
    const auto* action = f.form().findChild<QAction*>(name);
    // findChild returns null for an unknown name, so this check has to come before the action is
    // read.
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->statusTip(), hint);
    QCOMPARE(action->shortcut(), shortcut);
}

// Valid rows also pin how the hint splits the names: half of the count, rounded down, stands
// before the backslash. For 5 that gives X1 X2 before it and X3 X4 X5 after it.
void Form1Test::spinnerTextSetsTheVariableCount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("hint");
    QTest::newRow("6") << QStringLiteral("6") << 6 << QStringLiteral("Variables: X1 X2 X3 \\ X4 X5 X6 ");
    QTest::newRow("2") << QStringLiteral("2") << 2 << QStringLiteral("Variables: X1 \\ X2 ");
    QTest::newRow("5") << QStringLiteral("5") << 5 << QStringLiteral("Variables: X1 X2 \\ X3 X4 X5 ");
    // An ignored entry keeps the count at 4, yet the expected hint has its final blank, unlike the
    // hint right after start. So the hint is composed anew even when the typed text changes
    // nothing.
    QTest::newRow("9 ignored") << QStringLiteral("9") << 4 << kMapHint4;
    // 258 is 2 modulo 256, so a count squeezed into one byte before the range check would pass as
    // a valid 2. The expected count of 4 rules that out.
    QTest::newRow("258 ignored") << QStringLiteral("258") << 4 << kMapHint4;
    QTest::newRow("1 ignored") << QStringLiteral("1") << 4 << kMapHint4;
    QTest::newRow("letters ignored") << QStringLiteral("x") << 4 << kMapHint4;
}

void Form1Test::spinnerTextSetsTheVariableCount()
{
    QFETCH(QString, typed);
    QFETCH(int, count);
    QFETCH(QString, hint);
    AppFixture f;
    child<QLineEdit>(f.form(), "Edit1")->setText(typed);
    QCOMPARE(f.grid().VariableCount(), count);
    QCOMPARE(f.form().MapView()->statusTip(), hint);
    // The view has one column more than the map has data columns. Column 0 is the extra one, which
    // is why loops over map cells in these tests start at 1.
    QCOMPARE(f.form().MapView()->Geometry().colCount(), f.grid().DataColumns() + 1);
    QVERIFY(f.messages.shown.empty());
}

void Form1Test::spinnerArrowsStopAtTheRange()
{
    AppFixture f;
    auto* edit = child<QLineEdit>(f.form(), "Edit1");
    // Starting from 4, four presses reach 8 and the last two must have no effect.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(f.grid().VariableCount(), 8);
    QCOMPARE(edit->text(), QStringLiteral("8"));
    // One step down must give 7 at once. Had the two surplus presses been counted in secret, the
    // value would still be 8 or more here.
    QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(f.grid().VariableCount(), 7);
    QVERIFY(f.messages.shown.empty());
}

void Form1Test::statusPanelShowsTheHintUnderTheMouse()
{
    AppFixture f;
    f.form().show();
    // The enter event is built by hand and sent straight to the widget, so the result does not
    // depend on where the real pointer is. Qt answers an enter event with a status tip event that
    // travels up to the window, and the panel shows its text.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(f.form().MapView(), &enter);
    QCOMPARE(f.form().HintText(), kMapHint4.trimmed());
    QApplication::sendEvent(child<QToolButton>(f.form(), "SpeedButton1"), &enter);
    QCOMPARE(f.form().HintText(), QStringLiteral("Открыть карту"));
}

void Form1Test::statusPanelShowsTheHintOfTheHighlightedMenuEntry()
{
    AppFixture f;
    f.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    auto* menu = child<QMenu>(f.form(), "MapMenu");
    // popup returns at once, whereas exec would block here until the menu closed and the test
    // could not go on.
    menu->popup(f.form().mapToGlobal(QPoint(40, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    menu->setActiveAction(child<QAction>(f.form(), "N25"));
    QCOMPARE(f.form().HintText(), QStringLiteral("Анализ карты"));
    // N20 is a submenu, so its entry in the parent menu is the menu's own menuAction, and the hint
    // has to sit on that action to be shown.
    menu->setActiveAction(child<QMenu>(f.form(), "N20")->menuAction());
    // Read back from the language template, the hint has lost its final blank.
    QCOMPARE(f.form().HintText(), QStringLiteral("Заполнить карту"));
    menu->hide();
}

void Form1Test::fillButtonsFillTheWholeMap_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("value");
    QTest::newRow("1") << QStringLiteral("SpeedButton5") << QStringLiteral("1");
    QTest::newRow("0") << QStringLiteral("SpeedButton6") << QStringLiteral("0");
    QTest::newRow("*") << QStringLiteral("SpeedButton7") << QStringLiteral("*");
    QTest::newRow("clear") << QStringLiteral("SpeedButton8") << QString();
}

void Form1Test::fillButtonsFillTheWholeMap()
{
    QFETCH(QString, button);
    QFETCH(QString, value);
    AppFixture f;
    // Fifteen ones and a single zero make a map on which every button has something to change. The
    // button for 1 must still overwrite set 3, and the button for 0 must overwrite the other
    // fifteen.
    f.grid().FillCard("1");
    f.grid().SetCellOfSet(3, "0");
    QTest::mouseClick(f.form().findChild<QToolButton*>(button), Qt::LeftButton);
    // Four variables give 2^4 = 16 cells, so a count of 16 means that no cell was missed. For the
    // clear button the value is the empty string.
    QCOMPARE(setsHolding(f.grid(), value.toStdString()).size(), std::size_t(16));
}

// Follows one analysis from the key press to the painted pixels: F5 fills the result list, a
// double click on a line highlights its term, and a single click removes the highlight.
void Form1Test::f5AnalysesAndDoubleClickHighlightsTheTerm()
{
    AppFixture f;
    f.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    // F5 is a shortcut, and Qt delivers shortcuts to the active window only, so the key must wait
    // until activation has been confirmed.
    f.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    // X1 is the highest bit of a set number. In binary the sets are 0101, 0111, 1101 and 1111; X2
    // and X4 are 1 in all of them while X1 and X3 take every combination, which leaves the single
    // term X2*X4.
    setSets(f.grid(), { 5, 7, 13, 15 }, "1");
    QTest::keyClick(&f.form(), Qt::Key_F5);
    // The result list, the message and the progress bar are read only after the analysis has
    // reported its end.
    QVERIFY(f.analysisDone());

    auto* list = child<QListWidget>(f.form(), "ListBox1");
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Term (1)=\"X2*X4\""));
    QCOMPARE(f.messages.texts(), std::vector<std::string> { "Analyze Complete." });
    QCOMPARE(child<QProgressBar>(f.form(), "ProgressBar1")->value(), 0);

    TesselGridView* view = f.form().MapView();
    // The rectangle is in viewport coordinates, so the clicks go to the viewport and not to the
    // list widget itself.
    const QRect line = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line.center());
    QCOMPARE(highlightedSets(*view), (std::set<int> { 5, 7, 13, 15 }));
    QCOMPARE(f.grid().TermColor, TTesselGrid::kTeal);

    // The fill covers exactly the term's cells on screen, and their values stay readable on it: white on teal.
    const QImage shot = view->viewport()->grab().toImage();
    for (int c = 1; c <= 4; ++c) {
        for (int r = 1; r <= 4; ++r) {
            const bool inTerm = highlightedSets(*view).count(f.grid().Shape().setNumber(c, r)) > 0;
            const QRect cell = view->CellRect(c, r);
            // The sample is taken a quarter of the way across the cell at half height, where it
            // meets the background and misses both the value and the border.
            const QPoint besideTheValue(cell.left() + cell.width() / 4, cell.center().y());
            QCOMPARE(shot.pixelColor(besideTheValue) == QColor(0, 128, 128), inTerm);
            if (!inTerm)
                continue;
            // One bright pixel is enough, since smoothing blends the edges of thin glyphs. The
            // fill itself cannot pass: qGray of teal is (128*16 + 128*5) / 32 = 84, far below 200.
            bool whiteText = false;
            for (int x = cell.left(); x <= cell.right(); ++x) {
                for (int y = cell.top(); y <= cell.bottom(); ++y)
                    whiteText = whiteText || qGray(shot.pixel(x, y)) > 200;
            }
            QVERIFY(whiteText);
        }
    }

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
    QVERIFY(view->HighlightedCells().empty());
}

void Form1Test::knfAnalysisFollowsTheOptionsDialog()
{
    AppFixture f;
    // The option is set on the dialog's own widget without opening the dialog. The analysis must
    // pick it up when it starts, and the GlueMethod check below confirms that it reached the grid.
    child<QRadioButton>(f.app->Options(), "RadioButton2")->setChecked(true);
    f.grid().FillCard("1");
    // Sets 0 and 1 are 0000 and 0001 in binary and differ in X4 only. A sum that is 0 on exactly
    // these two cells is X1+X2+X3, so one term must cover both zeros.
    setSets(f.grid(), { 0, 1 }, "0");
    f.form().findChild<QAction*>(QStringLiteral("N25"))->trigger();
    QVERIFY(f.analysisDone());
    QCOMPARE(f.grid().GlueMethod, tessel::gmKNF);
    auto* list = child<QListWidget>(f.form(), "ListBox1");
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Term (1)=\"X1+X2+X3\""));
}

// Runs three analyses on one and the same map, by the map rule, exact, and by the map rule again,
// to show that the option is read each time and that the notice always belongs to the latest
// result.
void Form1Test::exactAnalysisFollowsTheOptionsDialogAndTellsItsCounts()
{
    AppFixture f;
    auto* spinner = child<QLineEdit>(f.form(), "Edit1");
    spinner->setText(QStringLiteral("8"));
    // With all 256 cells holding 1 the function is constant. Its smallest form is one term without
    // any literal, which the list shows as an empty pair of quotes.
    f.grid().FillCard("1");
    auto* list = child<QListWidget>(f.form(), "ListBox1");
    auto* analysis = f.form().findChild<QAction*>(QStringLiteral("N25"));

    analysis->trigger();
    QVERIFY(f.analysisDone());
    QCOMPARE(list->count(), 4); // the map rule never forms the halves of an 8-variable map
    // The word tested for opens the notice of an exact analysis, so it must not appear while the
    // option is off.
    QVERIFY(!f.form().NoticeText().startsWith(QStringLiteral("Минимум")));

    child<QCheckBox>(f.app->Options(), "ExactMinimum")->setChecked(true);
    analysis->trigger();
    QVERIFY(f.analysisDone());
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Term (1)=\"\""));
    // The notice gives the exact result first, one term with 0 literals, and then what the map
    // rule reached: 4 terms with 8 literals in all, that is, two literals per term on average.
    const QString counts = QStringLiteral("Минимум: термов 1, литералов 0; по карте 4 и 8");
    QCOMPARE(f.form().NoticeText(), counts);
    QCOMPARE(child<QLabel>(f.form(), "ResultNotice")->toolTip(), counts);
    // The counts have a place of their own: hints passing through the status bar leave them alone.
    QStatusTipEvent over(QStringLiteral("Открыть карту"));
    QApplication::sendEvent(&f.form(), &over);
    QCOMPARE(f.form().HintText(), QStringLiteral("Открыть карту"));
    QCOMPARE(f.form().NoticeText(), counts);

    // Highlighting works on the exact result as on any other.
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(f.form().MapView()->HighlightedCells().empty(), false);

    // A map-rule analysis replaces the result lines, and the counts go with them; on this map the map rule
    // misses the minimum, which the panel says instead.
    child<QCheckBox>(f.app->Options(), "ExactMinimum")->setChecked(false);
    analysis->trigger();
    QVERIFY(f.analysisDone());
    QCOMPARE(f.form().NoticeText(), QStringLiteral("Не минимально: минимум 1 терм, 0 литералов (по карте 4 и 8)"));
}

// Space paints the selected term in the current colour, while a double click sets the colour to
// teal and leaves it so for later uses of Space.
void Form1Test::spaceUsesTheCurrentColourAndDoubleClickResetsItToTeal()
{
    AppFixture f;
    setSets(f.grid(), { 0 }, "1");
    QVERIFY(f.analyse());
    auto* list = child<QListWidget>(f.form(), "ListBox1");
    list->setCurrentRow(0);
    TesselGridView* view = f.form().MapView();

    QTest::keyClick(list, Qt::Key_Space);
    // Black is the colour in force until the user has picked one or has double-clicked a term.
    QCOMPARE(view->HighlightColor(), QColor(Qt::black));
    QCOMPARE(highlightedSets(*view), (std::set<int> { 0 }));

    // Plays the user in the colour dialog: red is picked and confirmed. The new colour shows at
    // the next use of Space.
    f.onModal = [](QDialog& dialog) {
        static_cast<QColorDialog&>(dialog).setCurrentColor(QColor(255, 0, 0));
        return static_cast<int>(QDialog::Accepted);
    };
    f.form().findChild<QAction*>(QStringLiteral("N27"))->trigger();
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(view->HighlightColor(), QColor(255, 0, 0));

    f.form().ListBox1DblClick();
    QCOMPARE(view->HighlightColor(), QColor(0, 128, 128));
    // The click removes the highlight first, so the check after the next Space looks at a newly
    // made highlight. It must be teal and not the red chosen earlier.
    f.form().ListBox1Click();
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(view->HighlightColor(), QColor(0, 128, 128));

    // clearSelection leaves the current row where it is, so this tells the two apart: Space must
    // go by the selection and highlight nothing when there is none.
    list->clearSelection();
    f.form().ListBox1Click();
    QTest::keyClick(list, Qt::Key_Space);
    QVERIFY(view->HighlightedCells().empty());
}

void Form1Test::deleteEmptiesTheSelectedBlock()
{
    AppFixture f;
    f.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    f.grid().FillCard("1");
    TesselGridView* view = f.form().MapView();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->CellRect(2, 1).center());
    // A click followed by a shift-click spans the block from column 2, row 1 to column 4, row 2,
    // both corners included. These are 3 * 2 = 6 cells.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, view->CellRect(4, 2).center());
    QCOMPARE(view->Selection(), QRect(QPoint(2, 1), QPoint(4, 2)));
    QTest::keyClick(view, Qt::Key_Delete);
    for (int c = 1; c <= 4; ++c) {
        for (int r = 1; r <= 4; ++r) {
            const bool inBlock = c >= 2 && r <= 2;
            // Delete leaves an empty cell, not a zero, and the ten cells outside the block keep
            // their ones.
            QCOMPARE(f.grid().Cells(c, r), std::string(inBlock ? "" : "1"));
        }
    }
}

void Form1Test::fontDialogStartsFromTheLastConfirmedFont()
{
    AppFixture f;
    f.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    QStringList startedWith;
    // Builds a handler that notes the size the dialog opened with, then chooses a serif font of
    // the given size and closes with the given code. The notes gathered over three dialogs are
    // compared at the end.
    auto answer = [&startedWith](int points, QDialog::DialogCode code) {
        return [&startedWith, points, code](QDialog& dialog) {
            auto& fonts = static_cast<QFontDialog&>(dialog);
            startedWith << QString::number(fonts.currentFont().pointSize());
            QFont font(QStringLiteral("Serif"));
            font.setPointSize(points);
            fonts.setCurrentFont(font);
            return static_cast<int>(code);
        };
    };
    f.onModal = answer(12, QDialog::Accepted);
    f.form().findChild<QAction*>(QStringLiteral("N26"))->trigger();
    QTRY_COMPARE(f.form().MapView()->font().pointSizeF(), 10.0); // the map keeps at most 10 points
    // This dialog is cancelled, so its 14 points must neither reach the list, which keeps its
    // 13-pixel font, nor be offered the next time.
    f.onModal = answer(14, QDialog::Rejected);
    f.form().findChild<QAction*>(QStringLiteral("N4"))->trigger();
    QCOMPARE(child<QListWidget>(f.form(), "ListBox1")->font().pixelSize(), 13);
    f.onModal = answer(9, QDialog::Accepted);
    f.form().findChild<QAction*>(QStringLiteral("N4"))->trigger();
    QCOMPARE(child<QListWidget>(f.form(), "ListBox1")->font().pointSize(), 9);
    // The first dialog opens with 8 points. The second, though it belongs to the list, opens with
    // the 12 confirmed for the map, so both commands share one remembered font, and it is the
    // chosen size and not the 10 the map was held to. The third opens with 12 again because the 14
    // was cancelled.
    QCOMPARE(startedWith, (QStringList { QStringLiteral("8"), QStringLiteral("12"), QStringLiteral("12") }));
}

void Form1Test::openLoadsTheMapAndSetsTheSpinner()
{
    AppFixture f;
    const QString path = f.path(QStringLiteral("six.tsm"));
    writeMapFile(path, 6);
    f.onModal = chooseFile(path);
    QTest::mouseClick(child<QToolButton>(f.form(), "SpeedButton1"), Qt::LeftButton);
    // Dialogs are recorded by their object names. The single entry shows that the button opened
    // this dialog and no other.
    QCOMPARE(f.ranDialogs, QStringList { QStringLiteral("OpenDialog1") });
    QCOMPARE(f.grid().VariableCount(), 6);
    QCOMPARE(f.grid().CellOfSet(0), std::string("1"));
    QCOMPARE(child<QLineEdit>(f.form(), "Edit1")->text(), QStringLiteral("6"));
    QCOMPARE(f.form().MapView()->statusTip(), QStringLiteral("Variables: X1 X2 X3 \\ X4 X5 X6 "));
}

void Form1Test::commandLineArgumentOpensTheMap()
{
    // The file has to exist before the program starts, so it lives in a directory of its own and
    // not in one that comes with the fixture.
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("arg.tsm"));
    writeMapFile(path, 6);
    {
        AppFixture f({ path });
        QCOMPARE(f.grid().VariableCount(), 6);
        QCOMPARE(child<QLineEdit>(f.form(), "Edit1")->text(), QStringLiteral("6"));
        QCOMPARE(f.form().MapView()->statusTip(), QStringLiteral("Variables: X1 X2 X3 \\ X4 X5 X6 "));
    }
    // A path that does not exist must not disturb the start: the usual map of four variables
    // appears and no message is shown.
    AppFixture missing({ files.filePath(QStringLiteral("none.tsm")) });
    QCOMPARE(missing.grid().VariableCount(), 4);
    QVERIFY(missing.messages.shown.empty());
}

// A map file whose cell held a byte the format does not define opened without a word.
void Form1Test::aMapFileWithAnUndefinedCellByteIsNamedWithTheSet_BUG()
{
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("odd.tsm"));
    {
        TTesselGrid grid;
        grid.SetVariableCount(4);
        // The grid takes the value and saves it without an error, so the odd byte gets into the
        // file by the normal way of writing.
        grid.SetCellOfSet(5, "9");
        QVERIFY(grid.SaveToFile(path.toStdString()).ok());
    }
    AppFixture f({ path });
    // The file is still opened and the cell keeps what was read. The user gets a single warning
    // that names the set, not a refusal.
    QCOMPARE(f.grid().CellOfSet(5), std::string("9"));
    QCOMPARE(f.messages.shown.size(), std::size_t { 1 });
    QCOMPARE(f.messages.shown[0].kind, MessageKind::Warning);
    QCOMPARE(QString::fromStdString(f.messages.shown[0].text),
        QStringLiteral("Map file \"%1\": set 5 holds the byte 9, which the map file format does not define; the cell "
                       "reads \"9\".")
            .arg(path));
}

// A FIFO as the settings file blocked the program at start.
void Form1Test::unreadableSettingsAndLanguageFilesAreSaidOnce_BUG()
{
    QTemporaryDir dir;
    const std::string settings = dir.filePath(QStringLiteral("tessel.ini")).toStdString();
    {
        // The FIFO takes the place of the settings file and must stand there before the
        // Application is built, since the settings are read at start.
        tessel::testing::FifoWatchdog fifo(settings);
        QVERIFY(fifo.created());
        tessel::testing::FakeMessages messages;
        tessel::ui::Application app(dir.filePath(QStringLiteral("tessel")), {}, &messages);
        // Checked right after the constructor returns: the start has to come through on its own,
        // without the watchdog having fired.
        QVERIFY(!fifo.fired());
        QCOMPARE(messages.shown.size(), std::size_t { 1 });
        QCOMPARE(QString::fromStdString(messages.shown[0].text),
            QString::fromStdString("Cannot open file \"" + settings + "\": not a regular file."));
    }
    // The FIFO has to go first, so that the write below creates an ordinary settings file under
    // the same name.
    QFile::remove(QString::fromStdString(settings));

    // The language file that the settings choose, far larger than any language file.
    tessel::IniFile(settings).WriteString("Language", "CurrentLanguage", "Huge.lng");
    QDir(dir.path()).mkdir(QStringLiteral("Languages"));
    const QString huge = dir.filePath(QStringLiteral("Languages/Huge.lng"));
    QFile file(huge);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One byte over the limit is the smallest size that must be refused. The limit also stands as
    // a number in the expected text below, so changing the constant means changing that text too.
    file.write(QByteArray(tessel::kMaxIniFileSize + 1, ';'));
    // Closing flushes the data, so the file has its full size on disk before the program looks at
    // it.
    file.close();
    tessel::testing::FakeMessages messages;
    tessel::ui::Application app(dir.filePath(QStringLiteral("tessel")), {}, &messages);
    QCOMPARE(messages.shown.size(), std::size_t { 1 });
    // Only the end of the message is compared, because the path before it changes with the
    // temporary directory.
    QVERIFY(QString::fromStdString(messages.shown[0].text)
                .endsWith(QStringLiteral("Huge.lng\": too large (more than 4194304 bytes).")));
}

// The start quoted a language file name of megabytes whole, in a message that took minutes to lay out.
void Form1Test::aLanguageNameLongerThanAFileNameIsABadSettingSaidShortly_BUG()
{
    QTemporaryDir dir;
    const std::string settings = dir.filePath(QStringLiteral("tessel.ini")).toStdString();
    // 64 * 1024 letters and the four characters of the suffix make 65540 bytes, and that number is
    // what the message must quote in place of the name.
    const std::string name = std::string(64 * 1024, 'a') + ".lng";
    QVERIFY(tessel::IniFile(settings).WriteString("Language", "CurrentLanguage", name).ok());
    tessel::testing::FakeMessages messages;
    tessel::ui::Application app(dir.filePath(QStringLiteral("tessel")), {}, &messages);
    QCOMPARE(messages.shown.size(), std::size_t { 1 });
    const std::string& text = messages.shown[0].text;
    // On failure at most the first 400 bytes are printed, so a message that is too long does not
    // flood the test output as well.
    QVERIFY2(text.size() < 400, text.substr(0, 400).c_str());
    QCOMPARE(QString::fromStdString(text),
        QString::fromStdString("Bad setting \"CurrentLanguage\" in file \"" + settings + "\": a language file name of "
            + std::to_string(name.size())
            + " bytes is longer than a file name can be (255 bytes); the built-in language is used."));
    // Every window reads the setting as no language chosen.
    QCOMPARE(app.Options().ComboBox1->currentText(), QStringLiteral("Русский"));
}

void Form1Test::saveAsProposesCardAndTheCounter()
{
    AppFixture f;
    QStringList proposed;
    // Notes the proposed name and then cancels. Nothing is saved, yet the counter must advance
    // with every proposal.
    f.onModal = [&proposed](QDialog& dialog) {
        proposed << QFileInfo(static_cast<FileDialog&>(dialog).FileName()).completeBaseName();
        return static_cast<int>(QDialog::Rejected);
    };
    f.form().BitBtn2Click();
    f.form().BitBtn2Click();
    // The counter runs from 0 to 255 and then starts over: after Card255 comes Card0, and the next
    // value is 1 again.
    f.form().SetSaveCounter(255);
    f.form().BitBtn2Click();
    f.form().BitBtn2Click();
    QCOMPARE(proposed,
        (QStringList {
            QStringLiteral("Card1"), QStringLiteral("Card2"), QStringLiteral("Card255"), QStringLiteral("Card0") }));
    QCOMPARE(f.form().SaveCounter(), 1);
}

// Answers the replace question first with No and then with Yes, and looks at the bytes on disk
// each time, since only those prove what was written.
void Form1Test::saveAsAsksBeforeReplacing()
{
    AppFixture f;
    const QString path = f.path(QStringLiteral("old.tsm"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("keep me");
    }
    f.grid().FillCard("1");
    f.onModal = chooseFile(path);
    f.messages.answers = { MessageAnswer::No };
    f.form().BitBtn2Click();
    const RecordedMessage question { MessageKind::Warning, "This file already exist, replace ?",
        MessageButtons::YesNo };
    QCOMPARE(f.messages.shown.size(), std::size_t(1));
    QVERIFY(f.messages.shown[0] == question);
    QCOMPARE(fileBytes(path), QByteArray("keep me"));
    // The counter has moved on to 2 although the file was left alone, just as it does after a
    // cancelled dialog.
    QCOMPARE(f.form().SaveCounter(), 2);

    f.messages.answers = { MessageAnswer::Yes };
    f.form().BitBtn2Click();
    QVERIFY(fileBytes(path).startsWith("TSM "));
    // The file is read into a fresh grid, so the ones found must come from the disk and not from
    // the map in the window.
    TTesselGrid loaded;
    QVERIFY(loaded.LoadFromFile(path.toStdString()).ok());
    QCOMPARE(setsHolding(loaded, "1").size(), std::size_t(16));
}

void Form1Test::saveAsWritesByFileType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("map file") << 1 << QStringLiteral("map.tsm") << QByteArray("TSM ");
    // The page must open with the UTF-8 byte order mark, directly followed by the first tag.
    QTest::newRow("html page") << 2 << QStringLiteral("page.htm") << QByteArray("\xEF\xBB\xBF<");
    // An empty start stands for no file at all. The name ends like a map file, which shows that
    // the chosen file type decides what is written and not the suffix.
    QTest::newRow("all files writes nothing") << 3 << QStringLiteral("any.tsm") << QByteArray();
}

void Form1Test::saveAsWritesByFileType()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    AppFixture f;
    const QString path = f.path(name);
    f.onModal = chooseFile(path, type);
    f.form().BitBtn2Click();
    QCOMPARE(QFileInfo::exists(path), !start.isEmpty());
    if (!start.isEmpty())
        QVERIFY(fileBytes(path).startsWith(start));
    QVERIFY(f.messages.shown.empty());
}

// Saves the same map twice and changes the option in between, so a value remembered from the first
// save would show in the second.
void Form1Test::bitSaveOptionIsReadAtEverySave()
{
    AppFixture f;
    child<QLineEdit>(f.form(), "Edit1")->setText(QStringLiteral("8"));
    f.grid().FillCard("1");
    auto* bitSave = child<QCheckBox>(f.app->Options(), "BitSave");
    QVERIFY(!bitSave->isChecked());
    const QString plain = f.path(QStringLiteral("plain.tsm"));
    f.onModal = chooseFile(plain);
    f.form().BitBtn2Click();
    QVERIFY(!f.grid().BitSave);

    bitSave->setChecked(true);
    const QString bits = f.path(QStringLiteral("bits.tsm"));
    f.onModal = chooseFile(bits);
    f.form().BitBtn2Click();
    QVERIFY(f.grid().BitSave);
    // Both files hold the same 256 cells, so the difference in size comes from the option alone.
    QVERIFY(fileBytes(bits).size() < fileBytes(plain).size());
    // The loading grid is not told which way the file was written. It must find that out from the
    // file and still return every cell.
    TTesselGrid loaded;
    QVERIFY(loaded.LoadFromFile(bits.toStdString()).ok());
    QCOMPARE(setsHolding(loaded, "1").size(), std::size_t(256));
}

// Closing the window and choosing the exit command both have to pass the same question. After a No
// the window stays visible and the map unchanged.
void Form1Test::quitNeedsAYes()
{
    AppFixture f;
    f.form().show();
    f.grid().SetCellOfSet(2, "1");
    f.messages.answers = { MessageAnswer::No };
    QVERIFY(!f.form().close());
    QVERIFY(f.form().isVisible());
    QCOMPARE(f.grid().CellOfSet(2), std::string("1"));
    const RecordedMessage question { MessageKind::Information, "Do you really want to quit?", MessageButtons::YesNo };
    QVERIFY(f.messages.shown.back() == question);
    f.messages.answers = { MessageAnswer::Yes };
    f.form().findChild<QAction*>(QStringLiteral("N19"))->trigger();
    QVERIFY(!f.form().isVisible());
}

void Form1Test::optionsCopyNamesAndGridSettingsBack()
{
    AppFixture f;
    // A wrong starting name is reported by returning Rejected, because QVERIFY returns without a
    // value and cannot stand in a handler that returns int. The checks after the dialog then fail.
    f.onModal = [](QDialog& options) {
        // The fields start with the map's names.
        if (child<QLineEdit>(options, "Edit9")->text() != QStringLiteral("X8"))
            return static_cast<int>(QDialog::Rejected);
        // The field numbers run one ahead of the variables: Edit2 holds the first name and Edit9
        // the eighth.
        child<QLineEdit>(options, "Edit2")->setText(QStringLiteral("a1"));
        child<QLineEdit>(options, "Edit3")->setText(QStringLiteral("abcdefghijklm"));
        // Both long names have 13 characters and are cut to 10. This one shows that characters are
        // counted and not bytes, as a Cyrillic letter takes two bytes in UTF-8. It also shows that
        // Cyrillic letters keep their case while Latin ones become capitals.
        child<QLineEdit>(options, "Edit4")->setText(QStringLiteral("жёлтый_цвет_1"));
        child<QCheckBox>(options, "DrawFocus")->setChecked(false);
        child<QCheckBox>(options, "MoveColRow")->setChecked(true);
        child<QCheckBox>(options, "ColRowSizing")->setChecked(true);
        return static_cast<int>(QDialog::Accepted);
    };
    f.form().SpeedButton9Click();
    QCOMPARE(f.ranDialogs, QStringList { QStringLiteral("Options") });
    QCOMPARE(f.grid().VarName(1), std::string("A1"));
    QCOMPARE(f.grid().VarName(2), std::string("ABCDEFGHIJ"));
    QCOMPARE(QString::fromStdString(f.grid().VarName(3)), QStringLiteral("жёлтый_цве"));
    QCOMPARE(f.form().MapView()->statusTip(), QStringLiteral("Variables: A1 ABCDEFGHIJ \\ жёлтый_цве X4 "));
    QVERIFY(!f.form().MapView()->DrawFocus());
    QVERIFY(f.form().MapView()->MoveColRow());
    QVERIFY(f.form().MapView()->ColRowSizing());
}

void Form1Test::setListsFillTheMapInOrder()
{
    AppFixture f;
    child<QLineEdit>(f.form(), "Edit1")->setText(QStringLiteral("2"));
    // The map starts full of stars, so a cell that no list reaches can be told from one that was
    // written with 1 or 0.
    f.grid().FillCard("*");
    QString range;
    f.onModal = [&range](QDialog& dialog) {
        auto& sets = static_cast<tessel::ui::TInputForm&>(dialog);
        range = sets.Label5->text();
        // Set 2 stands in the first two lists and must end as 0, because the second is applied
        // after the first. The bad symbol in the third list brings up the message but does not
        // undo the other two.
        sets.ComboBox1->setEditText(QStringLiteral("1,2"));
        sets.ComboBox2->setEditText(QStringLiteral("2,3"));
        sets.ComboBox3->setEditText(QStringLiteral("0,x"));
        QTest::mouseClick(sets.BitBtn1, Qt::LeftButton);
        return sets.result();
    };
    QTest::mouseClick(child<QToolButton>(f.form(), "SpeedButton4"), Qt::LeftButton);
    // Two variables give four sets, so the dialog must announce 0 to 3 as the valid numbers.
    QCOMPARE(range, QStringLiteral("[0..3]"));
    QCOMPARE(f.grid().CellOfSet(0), std::string("*"));
    QCOMPARE(f.grid().CellOfSet(1), std::string("1"));
    QCOMPARE(f.grid().CellOfSet(2), std::string("0"));
    QCOMPARE(f.grid().CellOfSet(3), std::string("0"));
    QCOMPARE(f.messages.texts(), std::vector<std::string> { "Invalid symbol in string." });
}

void Form1Test::formulaDialogFillsTheMap()
{
    AppFixture f;
    QStringList listed;
    f.onModal = [&listed](QDialog& dialog) {
        auto& formula = static_cast<tessel::ui::TInputFormula&>(dialog);
        for (int i = 0; i < formula.ListBox1->count(); ++i)
            listed << formula.ListBox1->item(i)->text();
        // Rows count from 0, so row 1 is X2 and row 3 is X4. Button2 puts in the operator between
        // them, and the ones expected in sets 5, 7, 13 and 15 are those of X2*X4.
        formula.ListBox1->setCurrentRow(1);
        formula.ListBox1DblClick();
        QTest::mouseClick(formula.Button2, Qt::LeftButton);
        formula.ListBox1->setCurrentRow(3);
        formula.ListBox1DblClick();
        QTest::mouseClick(formula.BitBtn1, Qt::LeftButton);
        return formula.result();
    };
    QTest::mouseClick(child<QToolButton>(f.form(), "SpeedButton3"), Qt::LeftButton);
    QCOMPARE(listed,
        (QStringList { QStringLiteral("X1"), QStringLiteral("X2"), QStringLiteral("X3"), QStringLiteral("X4") }));
    QCOMPARE(setsHolding(f.grid(), "1"), (std::set<int> { 5, 7, 13, 15 }));
    // The variable list is emptied once the dialog has closed, so the names do not pile up when it
    // opens again.
    QCOMPARE(f.app->InputFormula().ListBox1->count(), 0);
}

void Form1Test::badFormulaIsRefusedWithItsPosition()
{
    AppFixture f;
    bool stayedOpen = false;
    f.onModal = [&stayedOpen](QDialog& dialog) {
        auto& formula = static_cast<tessel::ui::TInputFormula&>(dialog);
        // Q is no variable of the map. It is the fourth character, and the message counts
        // positions from 1.
        formula.ComboBox2->setEditText(QStringLiteral("X1+Q"));
        QTest::mouseClick(formula.BitBtn1, Qt::LeftButton);
        // Whether the dialog refused to close can only be seen while the handler runs, so the
        // answer is kept in a variable outside it. The cancel button then ends the dialog.
        stayedOpen = formula.result() != QDialog::Accepted && !formula.MayClose();
        QTest::mouseClick(formula.BitBtn2, Qt::LeftButton);
        return formula.result();
    };
    f.form().N9Click();
    QVERIFY(stayedOpen);
    const RecordedMessage error { MessageKind::Error, "Unknown variable in line.\r\nPosition: 4.", MessageButtons::Ok };
    QCOMPARE(f.messages.shown.size(), std::size_t(1));
    QVERIFY(f.messages.shown[0] == error);
    QCOMPARE(setsHolding(f.grid(), "").size(), std::size_t(16));
}

void Form1Test::convertToFormulaLeavesTheMapAlone()
{
    AppFixture f;
    setSets(f.grid(), { 5, 7, 13, 15 }, "1");
    QVERIFY(f.analyse());
    QString shown;
    f.onModal = [&shown](QDialog& dialog) {
        auto& formula = static_cast<tessel::ui::TInputFormula&>(dialog);
        shown = formula.FormulaText();
        // The text is changed before OK on purpose. If converting filled the map, X1 would put
        // ones into sets 8 to 15, and the comparison below would fail.
        formula.SetFormulaText(QStringLiteral("X1"));
        QTest::mouseClick(formula.BitBtn1, Qt::LeftButton);
        return formula.result();
    };
    f.form().findChild<QAction*>(QStringLiteral("N14"))->trigger();
    QCOMPARE(shown, QStringLiteral("X2*X4"));
    QCOMPARE(setsHolding(f.grid(), "1"), (std::set<int> { 5, 7, 13, 15 }));
}

void Form1Test::okInTheFormulaDialogSetsTheFormulaType_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("knf");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<int>("formulaType");
    QTest::addColumn<int>("zeros"); // cells holding "0" afterwards
    // In KNF the formula X1 writes zeros where X1 is 0, which is sets 0 to 7 and gives 8. The
    // conversion rows expect none, since converting changes the type but not the cells.
    QTest::newRow("fill in KNF") << QStringLiteral("N9") << true << true << 1 << 8;
    QTest::newRow("fill in DNF") << QStringLiteral("N9") << false << true << 0 << 0;
    QTest::newRow("convert in KNF fills nothing") << QStringLiteral("N14") << true << true << 1 << 0;
    QTest::newRow("convert in DNF") << QStringLiteral("N14") << false << true << 0 << 0;
    QTest::newRow("cancel keeps the type") << QStringLiteral("N9") << false << false << 1 << 0;
}

void Form1Test::okInTheFormulaDialogSetsTheFormulaType()
{
    QFETCH(QString, command);
    QFETCH(bool, knf);
    QFETCH(bool, confirmed);
    QFETCH(int, formulaType);
    QFETCH(int, zeros);
    AppFixture f;
    // The type starts as the opposite of what the handler selects, so a confirmed dialog has to
    // change it. In the cancelled row DNF is selected over a starting 1, and the 1 must remain.
    f.grid().FormulaType = knf ? 0 : 1;
    f.onModal = [knf, confirmed](QDialog& dialog) {
        auto& formula = static_cast<tessel::ui::TInputFormula&>(dialog);
        (knf ? formula.RadioButton2 : formula.RadioButton1)->setChecked(true);
        formula.SetFormulaText(QStringLiteral("X1"));
        QTest::mouseClick(confirmed ? formula.BitBtn1 : formula.BitBtn2, Qt::LeftButton);
        return formula.result();
    };
    f.form().findChild<QAction*>(command)->trigger();
    QCOMPARE(int(f.grid().FormulaType), formulaType);
    QCOMPARE(setsHolding(f.grid(), "0").size(), std::size_t(zeros));
}

void Form1Test::truthTableRefusesMoreThanFiveVariables()
{
    AppFixture f;
    child<QLineEdit>(f.form(), "Edit1")->setText(QStringLiteral("6"));
    f.form().findChild<QAction*>(QStringLiteral("N28"))->trigger();
    // The refusal comes before the dialog: none may have been opened, and the message is all the
    // user sees.
    QVERIFY(f.ranDialogs.isEmpty());
    const RecordedMessage refusal { MessageKind::Information, "Truth Table can't operate with more then 5 variables.",
        MessageButtons::Ok };
    QCOMPARE(f.messages.shown.size(), std::size_t(1));
    QVERIFY(f.messages.shown[0] == refusal);
}

void Form1Test::truthTableFillsTheMapOnOkOnly()
{
    AppFixture f;
    child<QLineEdit>(f.form(), "Edit1")->setText(QStringLiteral("2"));
    f.grid().FillCard("0");
    const char* values[] = { "1", "0", "*", "1" };
    // Types the four results and then presses the button passed as a member pointer, so the
    // cancelled and the confirmed run differ in nothing but that button.
    auto typeColumn = [&values](QDialog& dialog, QPushButton*(tessel::ui::TTruthTableForm::*button)) {
        auto& form = static_cast<tessel::ui::TTruthTableForm&>(dialog);
        // Row 0 is the heading, and columns 0 and 1 belong to the two variables, so the results go
        // into column 2. Row 1 stands for set 0 and row 4 for set 3.
        for (int row = 1; row <= 4; ++row)
            form.Table().SetCell(2, row, values[row - 1]);
        QTest::mouseClick(form.*button, Qt::LeftButton);
        return form.result();
    };
    f.onModal = [&](QDialog& d) { return typeColumn(d, &tessel::ui::TTruthTableForm::BitBtn2); };
    f.form().findChild<QAction*>(QStringLiteral("N29"))->trigger();
    // The typed values contain ones and a star, so four remaining zeros prove that the cancelled
    // table left the map untouched.
    QCOMPARE(setsHolding(f.grid(), "0").size(), std::size_t(4));

    f.onModal = [&](QDialog& d) { return typeColumn(d, &tessel::ui::TTruthTableForm::BitBtn1); };
    QTest::mouseClick(child<QToolButton>(f.form(), "SpeedButton11"), Qt::LeftButton);
    for (int m = 0; m < 4; ++m)
        QCOMPARE(f.grid().CellOfSet(m), std::string(values[m]));
    QCOMPARE(f.app->TruthTableForm().Table().ColumnName(0), std::string("X1"));
}

void Form1Test::helpMinimisesTheWindowWhileShown()
{
    AppFixture f;
    f.form().show();
    bool minimisedMeanwhile = false;
    // The minimised state lasts only as long as the help dialog, so it has to be noted from inside
    // the handler. Afterwards the window must be back in its former state.
    f.onModal = [&](QDialog&) {
        minimisedMeanwhile = f.form().isMinimized();
        return static_cast<int>(QDialog::Accepted);
    };
    f.form().findChild<QAction*>(QStringLiteral("N16"))->trigger();
    QCOMPARE(f.ranDialogs, QStringList { QStringLiteral("Help") });
    QVERIFY(minimisedMeanwhile);
    QVERIFY(!f.form().isMinimized());
}

// Creates the QApplication that widgets need and runs the slots of the class. The moc file is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
