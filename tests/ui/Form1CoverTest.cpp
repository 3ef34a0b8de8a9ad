// The main window's cover on the map and the map's history, driven as a user
// drives them: loops of the result terms, the terms under the mouse, undo and
// redo of every kind of edit, Save, copying, pictures, the minimality notice
// and the quick toggles.
#include "AppFixture.h"

#include "picture/MapPicture.h"
#include "ui/CoverHints.h"
#include "ui/FileDialog.h"
#include "ui/InputForm.h"
#include "ui/InputFormula.h"
#include "ui/Options.h"
#include "ui/TesselGridView.h"
#include "ui/TruthTableForm.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <set>

using tessel::MessageAnswer;
using tessel::MessageButtons;
using tessel::MessageKind;
using tessel::TTesselGrid;
using tessel::testing::analysed;
using tessel::testing::AppFixture;
using tessel::testing::child;
using tessel::testing::chooseFile;
using tessel::testing::fileBytes;
using tessel::testing::lines;
using tessel::testing::RecordedMessage;
using tessel::testing::resultList;
using tessel::testing::trigger;
using tessel::ui::FileDialog;
using tessel::ui::ShownLoop;
using tessel::ui::TesselGridView;

namespace {

// Expected text of the warning that offers to drop the result lines. The undo test compares it
// together with the message kind and the button set, so the wording must match exactly.
const std::string kDropQuestion = "Results of analyze will be lost, Continue?";

/// The 6-variable map on which the map rule gives 7 terms and 30 literals where 5 terms and 20 literals do.
const std::vector<int> kMissedMinimum
    = { 0, 1, 2, 3, 8, 9, 10, 11, 12, 13, 27, 31, 44, 45, 46, 47, 48, 50, 56, 58, 62, 63 };

/// Every cell text of the store, the variable count and the spinner: what undo must give back.
struct Shown {
    // Filled row by row over the whole store, so cells[r * kStoreSize + c] is the text at column
    // c, row r.
    std::vector<std::string> cells;
    // Declared before the spinner and initialised in that order. It is held apart from the spinner
    // text because undo must bring back both: the count in the grid and the number the user sees
    // in Edit1.
    int variables = 0;
    QString spinner;

    // Copies the state at the moment of construction. Later edits do not reach the snapshot, so
    // one taken before an edit can be compared with one taken after its undo.
    explicit Shown(AppFixture& f)
        : variables(f.grid().VariableCount())
        , spinner(child<QLineEdit>(f.form(), "Edit1")->text())
    {
        // Reads the full square store and not just the cells of the present shape. A stray change
        // outside a 3-variable map would therefore still make two snapshots differ.
        for (int r = 0; r < TTesselGrid::kStoreSize; ++r) {
            for (int c = 0; c < TTesselGrid::kStoreSize; ++c)
                cells.push_back(f.grid().Cells(c, r));
        }
    }
    // Compares member by member: the cell texts, then the variable count, then the spinner text.
    bool operator==(const Shown&) const = default;
};

/// Moves the mouse over the middle of data cell (col, row) of the map.
void hover(TesselGridView* view, int col, int row)
{
    // The position is given in the coordinates of the viewport, because that is the widget which
    // receives the mouse event. Data cells count from 1, since column 0 and row 0 hold the
    // headings.
    QTest::mouseMove(view->viewport(), view->CellRect(col, row).center());
}

} // namespace

// Qt Test runs the private slots and feeds a slot from the one with the same name plus _data. Each
// test that needs the window builds its own AppFixture, so no map, settings or history pass
// between tests; the clipboard is shared by the whole process. A failed QVERIFY or QCOMPARE
// returns only from the function it stands in, so a failure inside trigger() is recorded while the
// calling test goes on.
class Form1CoverTest : public QObject {
    Q_OBJECT

private slots:
    void newKeysKeepTheMainKeysAndClashWithNone();
    void everyKindOfEditIsUndoneAndRedone_data();
    void everyKindOfEditIsUndoneAndRedone();
    void undoAsksAboutTheResultLinesAsTheEditDid();
    void undoAndRedoKeys();
    void loopsOfAWrapAroundAndAFourCornerTerm();
    void loopsGoWithTheResultLinesAndFollowTheirSetting();
    void hoverNamesTheTermsThatCoverTheCell();
    void copyingLinesFormulaTextAndPicture();
    void saveWritesTheMapsFileOrAsksForOne();
    void savePictureWritesTheChosenFormat();
    void noticeWhenTheMapRuleMissedTheMinimum();
    void quickTogglesAndTheOptionsDialogShowTheSameState();
    void countedWordsFollowTheirLanguage_data();
    void countedWordsFollowTheirLanguage();
};

void Form1CoverTest::newKeysKeepTheMainKeysAndClashWithNone()
{
    AppFixture f;
    // Action name and the shortcut it must carry. The entries are compared exactly, so moving a
    // key in the window means changing it here too.
    const struct {
        const char* action;
        QKeySequence key;
    } keys[] = {
        { "MenuUndo", QKeySequence(Qt::ALT | Qt::Key_Backspace) },
        { "MenuRedo", QKeySequence(Qt::CTRL | Qt::Key_Y) },
        { "MenuCopyLines", QKeySequence(Qt::CTRL | Qt::Key_C) },
        { "MenuCopyFormula", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C) },
        { "MenuSave", QKeySequence(Qt::CTRL | Qt::Key_S) },
        { "MenuExactAnalysis", QKeySequence(Qt::SHIFT | Qt::Key_F5) },
        // Ctrl+Z, Ctrl+X and Ctrl+O keep their commands.
        { "N21", QKeySequence(Qt::CTRL | Qt::Key_Z) },
        { "N24", QKeySequence(Qt::CTRL | Qt::Key_X) },
        { "N03", QKeySequence(Qt::CTRL | Qt::Key_O) },
    };
    for (const auto& k : keys)
        QCOMPARE(child<QAction>(f.form(), k.action)->shortcut(), k.key);
    // Collects the shortcuts as text. insert() reports false in its second value when the key is
    // already there, which is how a clash shows. Actions without a shortcut are skipped, or their
    // empty texts would clash with each other.
    std::set<QString> seen;
    for (const QAction* action : f.form().actions()) {
        if (action->shortcut().isEmpty())
            continue;
        const QString key = action->shortcut().toString();
        QVERIFY2(seen.insert(key).second, qPrintable(key + QStringLiteral(" is taken twice")));
    }
}

void Form1CoverTest::everyKindOfEditIsUndoneAndRedone_data()
{
    QTest::addColumn<QString>("edit");
    // Each string is both the row's name in the report and the value that picks the branch in the
    // test. A name without a branch edits nothing and fails at the check that the map has changed.
    for (const char* edit : { "typed cell", "delete", "fill with 1", "fill with *", "clear", "sets dialog",
             "formula dialog", "truth table", "variable count", "open" })
        QTest::newRow(edit) << QString::fromLatin1(edit);
}

// Runs once for each named edit: prepare a small map, take a snapshot, edit through the user
// interface, take a second snapshot, then expect undo to give the first and redo the second. The
// whole edit must count as one step of history, however many cells it touches.
void Form1CoverTest::everyKindOfEditIsUndoneAndRedone()
{
    QFETCH(QString, edit);
    AppFixture f;
    f.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    TesselGridView* view = f.form().MapView();
    child<QLineEdit>(f.form(), "Edit1")->setText(QStringLiteral("3"));
    f.grid().SetCellOfSet(1, "1");
    f.grid().SetCellOfSet(6, "*");
    // The file for the "open" row is written by a separate grid, so preparing it leaves the
    // application's map and history alone. It has five variables against the three on screen, so
    // opening it changes the shape as well as the cells.
    const QString mapFile = f.path(QStringLiteral("five.tsm"));
    {
        TTesselGrid five;
        five.SetVariableCount(5);
        five.SetCellOfSet(31, "1");
        QVERIFY(five.SaveToFile(mapFile.toStdString()).ok());
    }
    // Read after the preparation above, because setting the count and the two cells may itself add
    // steps. Only the difference from this number matters.
    const std::size_t stepsBefore = f.grid().History().undoCount();
    const Shown before(f);

    if (edit == QLatin1String("typed cell")) {
        view->setFocus();
        // The first key goes to the view, which opens the editor; the following keys must go to
        // that editor. Typing, correcting and confirming with Return is expected to make a single
        // step.
        view->SetCurrentCell(2, 1);
        QTest::keyClick(view, Qt::Key_1);
        QTest::keyClick(view->Editor(), Qt::Key_0);
        QTest::keyClick(view->Editor(), Qt::Key_Return);
    } else if (edit == QLatin1String("delete")) {
        view->setFocus();
        view->SetCurrentCell(2, 1);
        // The third argument extends the selection from the cell set just before, giving the block
        // of columns 2 to 3 and rows 1 to 2. Deleting that block must be undone in one go.
        view->SetCurrentCell(3, 2, true);
        QTest::keyClick(view, Qt::Key_Delete);
    } else if (edit == QLatin1String("fill with 1")) {
        QTest::mouseClick(child<QToolButton>(f.form(), "SpeedButton5"), Qt::LeftButton);
    } else if (edit == QLatin1String("fill with *")) {
        // Ctrl+Z is the key of N21 in this program and fills the map; it is not undo, which sits
        // on Alt+Backspace.
        QTest::keyClick(&f.form(), Qt::Key_Z, Qt::ControlModifier);
    } else if (edit == QLatin1String("clear")) {
        trigger(f, "N24");
    } else if (edit == QLatin1String("sets dialog")) {
        // Stands in for the user while the dialog is open: the fixture's RunModal calls it in
        // place of a modal loop and passes on its return value. The cast below is right only
        // because N23 opens this type of dialog.
        f.onModal = [](QDialog& dialog) {
            auto& sets = static_cast<tessel::ui::TInputForm&>(dialog);
            sets.ComboBox1->setEditText(QStringLiteral("0,2"));
            sets.ComboBox2->setEditText(QStringLiteral("3"));
            sets.ComboBox3->setEditText(QStringLiteral("4-5"));
            QTest::mouseClick(sets.BitBtn1, Qt::LeftButton);
            return sets.result();
        };
        trigger(f, "N23");
    } else if (edit == QLatin1String("formula dialog")) {
        f.onModal = [](QDialog& dialog) {
            auto& formula = static_cast<tessel::ui::TInputFormula&>(dialog);
            // The bar negates a variable, so with three variables this holds where X1=1 and X3=0
            // (sets 4 and 6) or X2=1 (sets 2, 3, 6 and 7).
            formula.SetFormulaText(QStringLiteral("X1*|X3+X2"));
            QTest::mouseClick(formula.BitBtn1, Qt::LeftButton);
            return formula.result();
        };
        trigger(f, "N22");
    } else if (edit == QLatin1String("truth table")) {
        f.onModal = [](QDialog& dialog) {
            auto& table = static_cast<tessel::ui::TTruthTableForm&>(dialog);
            // Three variables give 2^3 = 8 sets, in rows 1 to 8 below the heading row. Odd rows
            // get 0 and even rows 1.
            for (int row = 1; row <= 8; ++row)
                table.Table().SetCell(3, row, row % 2 ? "0" : "1");
            QTest::mouseClick(table.BitBtn1, Qt::LeftButton);
            return table.result();
        };
        trigger(f, "N28");
    } else if (edit == QLatin1String("variable count")) {
        // Changing the spinner's text is enough to reshape the map from 3 to 7 variables. Undo has
        // to restore the spinner as well as the grid, which is why the snapshot holds both.
        child<QLineEdit>(f.form(), "Edit1")->setText(QStringLiteral("7"));
    } else if (edit == QLatin1String("open")) {
        f.onModal = chooseFile(mapFile);
        trigger(f, "N18");
    }
    const Shown after(f);
    // Without this check an edit that did nothing would pass, since undo and redo would then have
    // nothing to restore.
    QVERIFY(!(after == before));
    QCOMPARE(f.grid().History().undoCount(), stepsBefore + 1);

    trigger(f, "MenuUndo");
    QVERIFY(Shown(f) == before);
    trigger(f, "MenuRedo");
    QVERIFY(Shown(f) == after);
    // Checks that the view has followed the grid after the redo: one column for each data column
    // plus the heading column. This matters for the edits that change the shape.
    QCOMPARE(f.form().MapView()->Geometry().colCount(), f.grid().DataColumns() + 1);
    // Redo puts the undone step back and must not record a new one, so the count is the same as
    // right after the edit.
    QCOMPARE(f.grid().History().undoCount(), stepsBefore + 1);
    // There are no result lines on this map, so no edit, undo or redo has any reason to ask or
    // report something.
    QVERIFY(f.messages.shown.empty());
}

void Form1CoverTest::undoAsksAboutTheResultLinesAsTheEditDid()
{
    AppFixture f;
    // Sets 5, 7, 13 and 15 are 0101, 0111, 1101 and 1111: X2 and X4 are 1 in all of them, which
    // gives the single term X2*X4. The completion message is then cleared so that only later
    // questions are counted.
    analysed(f, 4, { 5, 7, 13, 15 });
    f.messages.shown.clear();
    TesselGridView* view = f.form().MapView();

    // A typed cell leaves the result lines alone, and so do its undo and redo.
    f.grid().CommitTypedCell(1, 1, "1", "0");
    trigger(f, "MenuUndo");
    trigger(f, "MenuRedo");
    QVERIFY(f.messages.shown.empty());
    QCOMPARE(lines(f), QStringList { QStringLiteral("Term (1)=\"X2*X4\"") });

    // A fill offers to drop them; Cancel keeps them, and so may its undo...
    f.messages.answers = { MessageAnswer::Cancel, MessageAnswer::Cancel };
    // The two queued answers are used up in order, one by the fill and one by its undo. Cancel
    // refuses only the loss of the lines; the map is still changed both times.
    trigger(f, "N110");
    trigger(f, "MenuUndo");
    const RecordedMessage question { MessageKind::Warning, kDropQuestion, MessageButtons::OkCancel };
    QCOMPARE(f.messages.shown.size(), std::size_t(2));
    QVERIFY(f.messages.shown[0] == question && f.messages.shown[1] == question);
    QCOMPARE(resultList(f)->count(), 1);
    QCOMPARE(f.grid().CellOfSet(0), std::string("1")); // the typed cell, back before the fill
    // The lines are kept, but they describe the map before the typed cell: no loops until that is undone too.
    QVERIFY(view->Loops().empty());
    // Takes back the typed cell, so the map is again the one that was analysed and the kept lines
    // fit it. The redo that follows brings the typed cell back, leaving the fill as the next step
    // to redo.
    trigger(f, "MenuUndo");
    QVERIFY(!view->Loops().empty());
    trigger(f, "MenuRedo");

    // ...while OK to its redo drops them, and the loops go with them.
    f.messages.answers = { MessageAnswer::Ok };
    trigger(f, "MenuRedo");
    QCOMPARE(resultList(f)->count(), 0);
    QCOMPARE(f.grid().CellOfSet(0), std::string("1"));
    // Set 2 was written as 0 before the analysis, so its 1 can only come from the redone fill. Set
    // 0 alone would prove nothing, as the typed cell had already made it 1.
    QCOMPARE(f.grid().CellOfSet(2), std::string("1"));
    QVERIFY(view->Loops().empty());
}

void Form1CoverTest::undoAndRedoKeys()
{
    AppFixture f;
    f.form().show();
    f.form().activateWindow();
    // Shortcuts are delivered only to the active window, so the test waits for activation and not
    // just for the window to appear.
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    TesselGridView* view = f.form().MapView();
    view->setFocus();
    f.grid().FillCard("0");
    QTest::keyClick(view, Qt::Key_Backspace, Qt::AltModifier);
    // A new map has empty cells, so undoing the fill gives an empty text and not "0".
    QCOMPARE(f.grid().CellOfSet(5), std::string());
    QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(f.grid().CellOfSet(5), std::string("0"));
}

void Form1CoverTest::loopsOfAWrapAroundAndAFourCornerTerm()
{
    AppFixture f;
    f.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    TesselGridView* view = f.form().MapView();
    const auto& geometry = view->Geometry();
    // The outer edges of the data area, from the first to the fourth column and row. Column 0 and
    // row 0 are headings and lie outside it.
    const int left = geometry.colLeft(1);
    const int top = geometry.rowTop(1);
    const int right = geometry.colLeft(4) + geometry.colWidth(4);
    const int bottom = geometry.rowTop(4) + geometry.rowHeight(4);

    // The four corners: each piece runs out past the map's two edges at its corner and stays inside its
    // cell on the other two sides.
    analysed(f, 4, { 0, 2, 8, 10 });
    QCOMPARE(lines(f), QStringList { QStringLiteral("Term (1)=\"|X2*|X4\"") });
    // A copy, so a later analysis cannot change the pieces being examined.
    const std::vector<ShownLoop> corners = view->Loops();
    QCOMPARE(corners.size(), std::size_t(1));
    QCOMPARE(corners[0].pieces.size(), std::size_t(4));
    // Each piece is assigned to a corner by the position of its centre, so the test does not
    // depend on the order of the four pieces. The first two checks are for the open outer sides,
    // the last two for the closed inner ones.
    for (const QRectF& piece : corners[0].pieces) {
        const bool atLeft = piece.center().x() < (left + right) / 2;
        const bool atTop = piece.center().y() < (top + bottom) / 2;
        QVERIFY(atLeft ? piece.left() < left : piece.right() > right);
        QVERIFY(atTop ? piece.top() < top : piece.bottom() > bottom);
        QVERIFY(atLeft ? piece.right() < geometry.colLeft(2) : piece.left() > geometry.colLeft(4));
        QVERIFY(atTop ? piece.bottom() < geometry.rowTop(2) : piece.top() > geometry.rowTop(4));
    }

    // |X4, the first and the last column: two pieces, open towards the left and the right edge, closed at
    // the top and the bottom.
    analysed(f, 4, { 0, 2, 4, 6, 8, 10, 12, 14 });
    QCOMPARE(lines(f), QStringList { QStringLiteral("Term (1)=\"|X4\"") });
    const std::vector<ShownLoop> wrap = view->Loops();
    QCOMPARE(wrap.size(), std::size_t(1));
    QCOMPARE(wrap[0].pieces.size(), std::size_t(2));
    // Unlike the corners, the two pieces are taken by index here: the left column's piece must
    // come first.
    const QRectF& first = wrap[0].pieces[0];
    const QRectF& last = wrap[0].pieces[1];
    QVERIFY(first.left() < left && first.right() < geometry.colLeft(2));
    QVERIFY(last.right() > right && last.left() > geometry.colLeft(4));
    for (const QRectF& piece : wrap[0].pieces)
        QVERIFY(piece.top() > top && piece.bottom() < bottom);
}

void Form1CoverTest::loopsGoWithTheResultLinesAndFollowTheirSetting()
{
    AppFixture f;
    TesselGridView* view = f.form().MapView();
    QVERIFY(view->Loops().empty());
    // Two groups of four: 0, 2, 8 and 10 have X2=0 and X4=0, while 5, 7, 13 and 15 have X2=1 and
    // X4=1. Each group is one term and so one loop.
    analysed(f, 4, { 0, 2, 5, 7, 8, 10, 13, 15 });
    QCOMPARE(view->Loops().size(), std::size_t(2));

    // Loops are numbered from 0 like the rows of the list, so choosing the second line must select
    // loop 1.
    resultList(f)->setCurrentRow(1);
    QCOMPARE(view->SelectedLoop(), 1);

    // Switched off from the map's pop-up menu: stored at once, and the same item in the "Карта" menu.
    QAction* loops = child<QAction>(f.form(), "MenuTermLoops");
    QVERIFY(child<QMenu>(f.form(), "PopupMenu1")->actions().contains(loops));
    QVERIFY(child<QMenu>(f.form(), "MapMenu")->actions().contains(loops));
    QVERIFY(loops->isChecked());
    loops->trigger();
    QVERIFY(view->Loops().empty());
    // The settings file is read while the application still runs, so the change must be written
    // when the item is triggered and not at exit.
    QVERIFY(QString::fromLatin1(fileBytes(f.path(QStringLiteral("tessel.ini"))))
                .contains(QStringLiteral("TermLoops=false")));
    loops->trigger();
    QCOMPARE(view->Loops().size(), std::size_t(2));

    // A change of the variable count keeps the result lines but has no loops to show on the new shape.
    child<QLineEdit>(f.form(), "Edit1")->setText(QStringLiteral("5"));
    QCOMPARE(resultList(f)->count(), 2);
    QVERIFY(view->Loops().empty());
    // Going back to four variables restores the analysed map, so the loops return without a new
    // analysis.
    child<QLineEdit>(f.form(), "Edit1")->setText(QStringLiteral("4"));
    QCOMPARE(view->Loops().size(), std::size_t(2));

    // Emptying the result list takes the loops away.
    f.messages.answers = { MessageAnswer::Ok };
    trigger(f, "N03");
    QVERIFY(view->Loops().empty());

    // The setting comes back at the next start.
    loops->trigger();
    // A second fixture has a folder of its own. QFile::copy does not overwrite, so this works only
    // while that folder has no settings file yet.
    AppFixture restarted;
    QFile::copy(f.path(QStringLiteral("tessel.ini")), restarted.path(QStringLiteral("tessel.ini")));
    // The application started by the constructor ran without the copied settings, so it is ended
    // first and a new one is started to read them. Without the reset, the new one would be built
    // while the old still existed.
    restarted.app.reset();
    restarted.app = std::make_unique<tessel::ui::Application>(
        restarted.dir.filePath(QStringLiteral("tessel")), QStringList {}, &restarted.messages);
    QVERIFY(!child<QAction>(restarted.form(), "MenuTermLoops")->isChecked());
    QVERIFY(!restarted.form().MapView()->LoopsVisible());
}

void Form1CoverTest::hoverNamesTheTermsThatCoverTheCell()
{
    AppFixture f;
    f.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    TesselGridView* view = f.form().MapView();
    const QString mapHint = view->statusTip();
    // Without result lines the map's own hint shows over every cell.
    hover(view, 2, 2);
    hover(view, 1, 1);
    QCOMPARE(f.form().HintText(), mapHint);

    // Sets 5, 7, 13 and 15 give X2*X4, and 4, 5, 12 and 13 give X2*|X3. Sets 5 and 13 belong to
    // both terms, which allows a cell with two names in its hint.
    analysed(f, 4, { 5, 7, 13, 15, 4, 12 });
    QCOMPARE(lines(f), (QStringList { QStringLiteral("Term (1)=\"X2*X4\""), QStringLiteral("Term (2)=\"X2*|X3\"") }));
    hover(view, 2, 2); // set 5: both terms
    QCOMPARE(f.form().HintText(), QStringLiteral("Термы клетки: (1) X2*X4; (2) X2*|X3"));
    hover(view, 3, 3); // set 15: the first only
    QCOMPARE(f.form().HintText(), QStringLiteral("Термы клетки: (1) X2*X4"));
    hover(view, 4, 4); // set 10: none
    QCOMPARE(f.form().HintText(), mapHint);

    // A change of the map makes the terms those of an earlier map: the cell under the mouse names none.
    hover(view, 2, 2);
    // The mouse stays on this cell from here on while another one, set 10, is edited. The hint
    // must therefore change because the map changed, without a mouse move, and return on undo in
    // the same way.
    QVERIFY(view->underMouse());
    f.grid().CommitTypedCell(4, 4, "1", "0");
    QCOMPARE(f.form().HintText(), mapHint);
    trigger(f, "MenuUndo");
    QCOMPARE(f.form().HintText(), QStringLiteral("Термы клетки: (1) X2*X4; (2) X2*|X3"));
}

void Form1CoverTest::copyingLinesFormulaTextAndPicture()
{
    AppFixture f;
    f.form().show();
    f.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard outlives a single test, so old content is removed before anything is compared.
    clipboard->clear();
    analysed(f, 4, { 0, 2, 5, 7, 8, 10, 13, 15 });
    QListWidget* list = resultList(f);

    list->setCurrentRow(1);
    trigger(f, "MenuCopyLines");
    QCOMPARE(clipboard->text(), QStringLiteral("Term (2)=\"|X2*|X4\"\n"));
    list->setFocus();
    list->selectAll();
    // With the focus in the list and both lines selected, the key must copy all selected lines,
    // each ended by a line break, just as the menu command does.
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("Term (1)=\"X2*X4\"\nTerm (2)=\"|X2*|X4\"\n"));
    QVERIFY(child<QMenu>(f.form(), "PopupMenu2")->actions().contains(child<QAction>(f.form(), "MenuCopyLines")));

    trigger(f, "MenuCopyFormula");
    QCOMPARE(clipboard->text(), QStringLiteral("X2*X4+|X2*|X4"));

    trigger(f, "MenuCopyText");
    const QStringList rows = clipboard->text().split(QLatin1Char('\n'));
    QCOMPARE(rows.value(0), QStringLiteral("X1 X2 \\ X3 X4\t00\t01\t11\t10"));
    // Columns run 00, 01, 11, 10, so the first row shows sets 0, 1, 3 and 2 in that order: 1, 0,
    // 0, 1.
    QCOMPARE(rows.value(1), QStringLiteral("00\t1\t0\t0\t1"));
    // One heading row, four map rows and the empty piece that split() gives after the final line
    // break.
    QCOMPARE(rows.size(), 6);

    trigger(f, "MenuCopyPicture");
    const QMimeData* data = clipboard->mimeData();
    QVERIFY(data->hasImage());
    const tessel::MapPicture picture = f.grid().Picture(true);
    const QImage image = qvariant_cast<QImage>(data->imageData());
    // The bitmap has twice the picture's size, times the screen's pixel ratio, rounded up. A width
    // of 100.2 at ratio 1 would give 201 pixels.
    QCOMPARE(image.width(), static_cast<int>(std::ceil(picture.width * 2 * f.form().devicePixelRatioF())));
    // The same copy also offers SVG, in which the two terms appear as two titles.
    QCOMPARE(QString::fromUtf8(data->data(QStringLiteral("image/svg+xml"))).count(QStringLiteral("<title>")), 2);
}

void Form1CoverTest::saveWritesTheMapsFileOrAsksForOne()
{
    AppFixture f;
    const QString path = f.path(QStringLiteral("mine.tsm"));
    // No file yet: Ctrl+S is Save as, with its counter.
    f.onModal = chooseFile(path);
    trigger(f, "MenuSave");
    QCOMPARE(f.ranDialogs, QStringList { QStringLiteral("SaveDialog1") });
    QCOMPARE(f.form().SaveCounter(), 2);
    QCOMPARE(f.form().MapFileName(), path);

    // Then it writes that file without asking, in the form the options choose.
    f.grid().FillCard("1");
    f.app->Options().BitSave->setChecked(true);
    trigger(f, "MenuSave");
    // Still the one dialog from the first save, and the counter has not moved: only saving under a
    // new name raises it.
    QCOMPARE(f.ranDialogs.size(), 1);
    QCOMPARE(f.form().SaveCounter(), 2);
    // A separate grid with the same fill and the same form of saving produces the reference file.
    // The comparison is byte by byte and relies on a new grid having the same variable count as
    // the application's map.
    TTesselGrid expected;
    expected.FillCard("1");
    expected.BitSave = true;
    QVERIFY(expected.SaveToFile(f.path(QStringLiteral("expected.tsm")).toStdString()).ok());
    QCOMPARE(fileBytes(path), fileBytes(f.path(QStringLiteral("expected.tsm"))));

    // A map opened becomes the map's file; an HTML page saved does not.
    const QString other = f.path(QStringLiteral("other.tsm"));
    // A copy under another name is a valid map file, so opening it must move the map's file name
    // from the first path to this one.
    QFile::copy(path, other);
    f.onModal = chooseFile(other);
    trigger(f, "N18");
    QCOMPARE(f.form().MapFileName(), other);
    f.onModal = chooseFile(f.path(QStringLiteral("page.htm")), 2);
    trigger(f, "N5");
    QCOMPARE(f.form().MapFileName(), other);
    QVERIFY(f.messages.shown.empty());
}

void Form1CoverTest::savePictureWritesTheChosenFormat()
{
    AppFixture f;
    analysed(f, 4, { 0, 2, 5, 7, 8, 10, 13, 15 });
    f.messages.shown.clear();
    // A name without an extension takes that of the type chosen.
    f.onModal = chooseFile(f.path(QStringLiteral("map")), 2);
    trigger(f, "MenuSavePicture");
    QCOMPARE(f.ranDialogs, QStringList { QStringLiteral("PictureDialog") });
    QImage image;
    // The format is named so that the content has to be PNG; a file that is missing gives empty
    // bytes and fails here as well.
    QVERIFY(image.loadFromData(fileBytes(f.path(QStringLiteral("map.png"))), "PNG"));
    QCOMPARE(
        image.height(), static_cast<int>(std::ceil(f.grid().Picture(true).height * 2 * f.form().devicePixelRatioF())));

    f.onModal = chooseFile(f.path(QStringLiteral("map.svg")), 1);
    trigger(f, "MenuSavePicture");
    QCOMPARE(QString::fromUtf8(fileBytes(f.path(QStringLiteral("map.svg")))).count(QStringLiteral("<title>")), 2);

    // Loops switched off: none in the picture either.
    child<QAction>(f.form(), "MenuTermLoops")->trigger();
    f.onModal = chooseFile(f.path(QStringLiteral("map.tex")), 3);
    trigger(f, "MenuSavePicture");
    const QString tex = QString::fromUtf8(fileBytes(f.path(QStringLiteral("map.tex"))));
    QCOMPARE(tex.count(QStringLiteral("\\begin{tikzpicture}")), 1);
    QVERIFY(!tex.contains(QStringLiteral("\\clip")));
    QVERIFY(f.messages.shown.empty());

    // An existing file is replaced only after a Yes; a file that cannot be written is named.
    f.messages.answers = { MessageAnswer::No };
    // This file was written with loops and they are now switched off, so replacing it despite the
    // No would change its bytes.
    const QByteArray old = fileBytes(f.path(QStringLiteral("map.svg")));
    f.onModal = chooseFile(f.path(QStringLiteral("map.svg")), 1);
    trigger(f, "MenuSavePicture");
    QCOMPARE(f.messages.shown.size(), std::size_t(1));
    QCOMPARE(f.messages.shown[0].text, std::string("This file already exist, replace ?"));
    QCOMPARE(fileBytes(f.path(QStringLiteral("map.svg"))), old);
    // The folder "none" does not exist, so writing must fail. Nothing is there to replace, hence
    // no question, and the second message is the error itself.
    const QString lost = f.path(QStringLiteral("none/map.svg"));
    f.onModal = chooseFile(lost, 1);
    trigger(f, "MenuSavePicture");
    QCOMPARE(f.messages.shown.size(), std::size_t(2));
    QCOMPARE(f.messages.shown[1].kind, MessageKind::Error);
    QVERIFY(f.messages.shown[1].text.find(lost.toStdString()) != std::string::npos);
}

void Form1CoverTest::noticeWhenTheMapRuleMissedTheMinimum()
{
    AppFixture f;
    analysed(f, 6, kMissedMinimum);
    // The result lines and messages are those of the map rule.
    QCOMPARE(resultList(f)->count(), 7);
    QCOMPARE(f.messages.texts(), std::vector<std::string> { "Analyze Complete." });
    const QString notice = QStringLiteral("Не минимально: минимум 5 термов, 20 литералов (по карте 7 и 30)");
    QCOMPARE(f.form().NoticeText(), notice);
    QCOMPARE(child<QLabel>(f.form(), "ResultNotice")->toolTip(), notice);

    // The exact analysis, once: its lines and counts, the option left as it was.
    trigger(f, "MenuExactAnalysis");
    QCOMPARE(resultList(f)->count(), 5);
    QCOMPARE(f.form().NoticeText(), QStringLiteral("Минимум: термов 5, литералов 20; по карте 7 и 30"));
    QVERIFY(!f.app->Options().ExactMinimum->isChecked());

    // The notice goes with the result lines it is about.
    trigger(f, "N25");
    QCOMPARE(f.form().NoticeText(), notice);
    f.messages.answers = { MessageAnswer::Ok };
    trigger(f, "N24");
    QCOMPARE(f.form().NoticeText(), QString());

    // No notice where the map rule finds a minimum.
    analysed(f, 4, { 0, 2, 5, 7, 8, 10, 13, 15 });
    QCOMPARE(f.form().NoticeText(), QString());
}

void Form1CoverTest::quickTogglesAndTheOptionsDialogShowTheSameState()
{
    AppFixture f;
    tessel::ui::TOptions& options = f.app->Options();
    QAction* dnf = child<QAction>(f.form(), "MenuDnf");
    QAction* knf = child<QAction>(f.form(), "MenuKnf");
    QAction* exact = child<QAction>(f.form(), "MenuExactMinimum");
    QVERIFY(child<QMenu>(f.form(), "SettingsMenu")->actions().contains(knf));
    // The state of a first start: sum of products, map rule. The steps below rely on it, as
    // trigger() only flips an item.
    QVERIFY(dnf->isChecked() && !knf->isChecked() && !exact->isChecked());

    knf->trigger();
    QVERIFY(options.RadioButton2->isChecked());
    QVERIFY(!dnf->isChecked());
    exact->trigger();
    QVERIFY(options.ExactMinimum->isChecked());
    // Read right after the two triggers, so both settings must reach the file at once. The whole
    // text is printed if one is absent.
    const QString stored = QString::fromLatin1(fileBytes(f.path(QStringLiteral("tessel.ini"))));
    QVERIFY2(stored.contains(QStringLiteral("GlueMethod=KNF")) && stored.contains(QStringLiteral("ExactMinimum=true")),
        qPrintable(stored));

    // The analysis follows: a product of sums, found exactly.
    f.grid().FillCard("1");
    // The only 0 is at set 0, where all variables are 0. The one sum that is 0 just there is
    // X1+X2+X3+X4, so a product of sums has a single term.
    f.grid().SetCellOfSet(0, "0");
    trigger(f, "N25");
    QCOMPARE(lines(f), QStringList { QStringLiteral("Term (1)=\"X1+X2+X3+X4\"") });
    QVERIFY(f.form().NoticeText().startsWith(QStringLiteral("Минимум")));

    // The opposite direction: a change made in the options dialog's controls must show in the menu
    // items without any further step.
    options.RadioButton1->setChecked(true);
    options.ExactMinimum->setChecked(false);
    QVERIFY(dnf->isChecked() && !knf->isChecked() && !exact->isChecked());
}

void Form1CoverTest::countedWordsFollowTheirLanguage_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("forms");
    QTest::addColumn<QString>("words");
    // Three forms, parted by bars: for 1 and 21, for 3, and for 5 and 0. The numbers 11 and 12
    // take the last form although they end in 1 and 2, so the last digit alone does not decide.
    const QString russian = QStringLiteral("терм|терма|термов");
    const QString english = QStringLiteral("term|terms");
    QTest::newRow("1") << 1 << russian << QStringLiteral("1 терм");
    QTest::newRow("3") << 3 << russian << QStringLiteral("3 терма");
    QTest::newRow("5") << 5 << russian << QStringLiteral("5 термов");
    QTest::newRow("11") << 11 << russian << QStringLiteral("11 термов");
    QTest::newRow("12") << 12 << russian << QStringLiteral("12 термов");
    QTest::newRow("21") << 21 << russian << QStringLiteral("21 терм");
    QTest::newRow("0") << 0 << russian << QStringLiteral("0 термов");
    QTest::newRow("english 1") << 1 << english << QStringLiteral("1 term");
    // With two forms only the number 1 is singular, so 21 takes the plural here but the singular
    // form in Russian.
    QTest::newRow("english 21") << 21 << english << QStringLiteral("21 terms");
    QTest::newRow("one form") << 2 << QStringLiteral("Terme") << QStringLiteral("2 Terme");
}

void Form1CoverTest::countedWordsFollowTheirLanguage()
{
    QFETCH(int, count);
    QFETCH(QString, forms);
    QFETCH(QString, words);
    // The function is given only the number and the forms, so how many forms there are is what
    // tells the rules apart. A single form serves any count.
    QCOMPARE(tessel::ui::countedWord(count, forms), words);
}

// Supplies main(), which creates the Qt application object before any test runs; widgets cannot be
// built without it. The .moc file is included below because the Q_OBJECT class is defined in a
// source file and not in a header.
QTEST_MAIN(Form1CoverTest)
#include "Form1CoverTest.moc"
