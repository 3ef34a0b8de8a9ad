// The study panel beside the map: an answer checked through its dialog (crossed cells, dashed loops, findings that
// show themselves, a check of an earlier map marked as such), the user's own loops drawn across the map's edge
// and around its four corners with Ctrl, every minimum cover after an exact analysis, and the explanation of the
// term selected or pointed at.
#include "AppFixture.h"

#include "ui/CheckAnswerForm.h"
#include "ui/CheckTab.h"
#include "ui/ExplanationTab.h"
#include "ui/LoopsTab.h"
#include "ui/PrimeChartForm.h"
#include "ui/PrimeChartModel.h"
#include "ui/SolutionsTab.h"
#include "ui/TeachPanel.h"
#include "ui/TesselGridView.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <numeric>

using namespace tessel;
using tessel::testing::AppFixture;
using tessel::testing::child;
using tessel::testing::lines;
using tessel::testing::resultList;
using tessel::testing::trigger;
using tessel::ui::TeachPanel;
using tessel::ui::TesselGridView;

namespace {

/// "1" in \a ones of a 4-variable map, "0" everywhere else.
void mapOf(AppFixture& f, const std::vector<int>& ones)
{
    child<QLineEdit>(f.form(), "Edit1")->setText(QStringLiteral("4"));
    for (int m = 0; m < 16; ++m)
        f.grid().SetCellOfSet(m, "0");
    for (int m : ones)
        f.grid().SetCellOfSet(m, "1");
    f.grid().Repaint();
}

/// The user types \a answer into the check dialog, picks \a knf or not and presses OK.
std::function<int(QDialog&)> answer(const QString& text, bool knf = false)
{
    return [text, knf](QDialog& dialog) {
        auto& check = static_cast<ui::TCheckAnswerForm&>(dialog);
        check.SetAnswerText(text);
        (knf ? check.RadioButton2 : check.RadioButton1)->setChecked(true);
        QTest::mouseClick(check.BitBtn1, Qt::LeftButton);
        return check.result();
    };
}

/// The set numbers of \a cells.
std::vector<int> setsOf(const CellSet& cells)
{
    std::vector<int> sets;
    cells.forEach([&](int m) { sets.push_back(m); });
    return sets;
}

/// A drag over data cells from (col, row) to (toCol, toRow), with \a modifiers held.
void drag(TesselGridView* view, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mousePress(view->viewport(), Qt::LeftButton, modifiers, view->CellRect(from.x(), from.y()).center());
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, modifiers, view->CellRect(to.x(), to.y()).center());
}

} // namespace

class TeachPanelTest : public QObject {
    Q_OBJECT
private slots:
    void aWrongAnswerIsCheckedFindingByFindingOnTheMap();
    void theCheckDialogRefusesABadFormulaAndKeepsItsHistory();
    void aProductOfSumsIsCheckedAgainstTheZeros();
    void loopsDrawnAcrossTheEdgeAndAroundTheCornersAreJudged();
    void everyMinimumCoverIsBrowsedAndShownOnTheMap();
    void theExplanationFollowsTheSelectedLineAndTheCellUnderTheMouse();
    void theOtherFormOfAMapWithoutZerosIsTheConstantOne();
};

void TeachPanelTest::aWrongAnswerIsCheckedFindingByFindingOnTheMap()
{
    AppFixture f;
    f.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    mapOf(f, { 0, 2, 5, 7, 8, 10, 13, 15 });
    f.onModal = answer(QStringLiteral("X2*X4 + |X1*|X2*|X4 + X3*X4"));
    child<QAction>(f.form(), "MenuCheckAnswer")->trigger();
    TeachPanel& panel = f.form().Teach();
    QVERIFY(panel.isVisible());
    QCOMPARE(panel.Current(), TeachPanel::Tab::Check);
    ui::CheckTab& check = panel.Check();
    QVERIFY(QTest::qWaitFor([&check] { return check.Result().has_value(); }, 20000));

    QCOMPARE(
        check.VerdictText(), QStringLiteral("Ответ не равносилен карте: отличаются клетки (4), первая — набор 3."));
    const QStringList findings = check.Findings();
    QCOMPARE(findings.mid(0, 4),
        QStringList({ QStringLiteral("Набор 3: на карте 0, в ответе 1"),
            QStringLiteral("Набор 8: на карте 1, в ответе 0"), QStringLiteral("Набор 10: на карте 1, в ответе 0"),
            QStringLiteral("Набор 11: на карте 0, в ответе 1") }));
    QCOMPARE(findings[4], QStringLiteral("«X2*X4»: импликанта, простая, нужная"));
    QCOMPARE(findings[5],
        QStringLiteral("«|X1*|X2*|X4»: импликанта, не простая: можно убрать |X1 (останется «|X2*|X4»), нужная"));
    QCOMPARE(findings[6],
        QStringLiteral("«X3*X4»: не импликанта: покрывает набор 3, где на карте 0, лишняя: её клетки со значением 1 "
                       "покрывают и другие термы"));
    QCOMPARE(findings[7], QStringLiteral("Стоимость: ответ — термов 3, литералов 7; минимум — термов 2, литералов 4"));

    // The answer's loops dashed in place of the result loops, the differing cells crossed.
    TesselGridView* view = f.form().MapView();
    const ui::MapMarks* marks = view->ShownMarks();
    QVERIFY(marks);
    QCOMPARE(setsOf(marks->crossed), std::vector<int>({ 3, 8, 10, 11 }));
    QCOMPARE(marks->loops.size(), std::size_t { 3 });
    for (const ui::MarkedLoop& loop : marks->loops)
        QVERIFY(loop.dashed && !loop.selected);
    QVERIFY(marks->replacesResultLoops);
    // A finding on a term picks out its loop and the cell it is wrong about.
    check.SelectFinding(6);
    QVERIFY(view->ShownMarks()->loops[2].selected);
    QCOMPARE(view->ShownMarks()->pointedCell, 3);
    check.SelectFinding(1);
    QCOMPARE(view->ShownMarks()->pointedCell, 8);

    // Once the map changes the check says it is of an earlier map, and draws nothing over the map now.
    f.grid().CommitTypedCell(2, 1, "1", "0");
    QVERIFY(!view->ShownMarks());
    QCOMPARE(check.VerdictText(), QStringLiteral("Проверка относится к прежней карте: проверьте ответ снова."));
    // Undone, the map is the one checked again; "Check again" checks the same answer on a changed map.
    trigger(f, "MenuUndo");
    QVERIFY(view->ShownMarks());
    f.grid().CommitTypedCell(3, 1, "1", "0"); // set 3 now holds the "1" that X3*X4 gave it
    QTest::mouseClick(child<QPushButton>(f.form(), "TeachCheckAgain"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&check] { return check.Result().has_value(); }, 20000));
    QCOMPARE(check.Result()->differences.size(), std::size_t { 3 });
}

void TeachPanelTest::theCheckDialogRefusesABadFormulaAndKeepsItsHistory()
{
    AppFixture f;
    mapOf(f, { 0, 2, 5, 7, 8, 10, 13, 15 });
    ui::TCheckAnswerForm& dialog = f.app->CheckAnswerForm();
    bool accepted = true;
    int caret = -1;
    f.onModal = [&](QDialog&) {
        dialog.SetAnswerText(QStringLiteral("X2 * Y"));
        dialog.BitBtn1Click();
        accepted = dialog.result() == QDialog::Accepted;
        caret = dialog.ComboBox1->lineEdit()->cursorPosition();
        dialog.SetAnswerText(QStringLiteral("X2*X4+|X2*|X4"));
        dialog.BitBtn1Click();
        return dialog.result();
    };
    child<QAction>(f.form(), "MenuCheckAnswer")->trigger();
    QVERIFY(!accepted);
    QCOMPARE(caret, 5); // at the "Y", blanks counted
    QCOMPARE(f.messages.shown.size(), std::size_t { 1 });
    QCOMPARE(QString::fromStdString(f.messages.shown.front().text),
        QStringLiteral("Неизвестная переменная «Y» в позиции 6"));
    QCOMPARE(dialog.ComboBox1->findText(QStringLiteral("X2*X4+|X2*|X4")), 0);
    QVERIFY(QTest::qWaitFor([&f] { return f.form().Teach().Check().Result().has_value(); }, 20000));
    QVERIFY(f.form().Teach().Check().Result()->isMinimum);
    // The usual notations read too, as long as the answer has two levels.
    f.onModal = [&](QDialog&) {
        dialog.setResult(QDialog::Rejected); // as showing the dialog again does
        dialog.SetAnswerText(QStringLiteral("X2 ^ X4"));
        dialog.BitBtn1Click();
        accepted = dialog.result() == QDialog::Accepted;
        dialog.SetAnswerText(QStringLiteral("(X2 & X4) | (!X2 & !X4)"));
        dialog.BitBtn1Click();
        return dialog.result();
    };
    child<QAction>(f.form(), "MenuCheckAnswer")->trigger();
    QVERIFY(!accepted);
    QCOMPARE(QString::fromStdString(f.messages.shown.back().text),
        QStringLiteral("Ответ должен быть суммой произведений (ДНФ), а в позиции 4 это не так"));
    QVERIFY(QTest::qWaitFor([&f] { return f.form().Teach().Check().Result().has_value(); }, 20000));
    QVERIFY(f.form().Teach().Check().Result()->isMinimum);
    QCOMPARE(f.form().Teach().Check().Findings()[0], QStringLiteral("«(X2 & X4)»: импликанта, простая, нужная"));
    // A map with a bad cell is refused before the dialog, with the map's own message.
    f.grid().SetCellOfSet(0, "2");
    f.ranDialogs.clear();
    child<QAction>(f.form(), "MenuCheckAnswer")->trigger();
    QVERIFY(f.ranDialogs.isEmpty());
    QCOMPARE(f.messages.shown.back().text, std::string("Invalid data in cell."));
}

void TeachPanelTest::aProductOfSumsIsCheckedAgainstTheZeros()
{
    AppFixture f;
    mapOf(f, { 0, 2, 5, 7, 8, 10, 13, 15 });
    f.onModal = answer(QStringLiteral("X2+|X4*|X2+X4"), true);
    child<QAction>(f.form(), "MenuCheckAnswer")->trigger();
    ui::CheckTab& check = f.form().Teach().Check();
    QVERIFY(QTest::qWaitFor([&check] { return check.Result().has_value(); }, 20000));
    QCOMPARE(check.VerdictText(), QStringLiteral("Ответ равносилен карте и минимален."));
    QCOMPARE(check.Findings()[0], QStringLiteral("«X2+|X4»: имплицента, простая, нужная"));
}

void TeachPanelTest::loopsDrawnAcrossTheEdgeAndAroundTheCornersAreJudged()
{
    AppFixture f;
    f.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    // The four corners (0, 2, 8, 10) and the pair across the edge of row 01 (4 and 6).
    mapOf(f, { 0, 2, 8, 10, 4, 6 });
    child<QAction>(f.form(), "MenuDrawLoops")->trigger();
    TesselGridView* view = f.form().MapView();
    QVERIFY(view->DrawingLoops());
    QCOMPARE(f.form().Teach().Current(), TeachPanel::Tab::Loops);

    // Row 01 across the edge: column 00, then Ctrl and column 10.
    drag(view, { 1, 2 }, { 1, 2 });
    drag(view, { 4, 2 }, { 4, 2 }, Qt::ControlModifier);
    // The four corners, one block each, the three after the first with Ctrl.
    drag(view, { 1, 1 }, { 1, 1 });
    for (const QPoint corner : { QPoint(4, 1), QPoint(1, 4), QPoint(4, 4) })
        drag(view, corner, corner, Qt::ControlModifier);
    // Three cells in a row: no group.
    drag(view, { 1, 1 }, { 3, 1 });

    ui::LoopsTab& loops = f.form().Teach().MyLoops();
    QVERIFY(QTest::qWaitFor([&loops] { return !loops.Judging(); }, 20000));
    const QStringList judged = loops.Lines();
    QCOMPARE(judged[0],
        QStringLiteral("Контур 1: группа «|X1*X2*|X4», клеток в ней: 2; импликанта, не простая: можно убрать X2 "
                       "(останется «|X1*|X4»), нужная"));
    QCOMPARE(judged[1], QStringLiteral("Контур 2: группа «|X2*|X4», клеток в ней: 4; импликанта, простая, нужная"));
    QCOMPARE(judged[2], QStringLiteral("Контур 3: не группа — клеток в нём 3, а в группе их 1, 2, 4, 8…"));
    QCOMPARE(judged[3],
        QStringLiteral("Все контуры вместе как ответ. Ответ равносилен карте, но не минимален. Стоимость: ответ — "
                       "термов 2, литералов 5; минимум — термов 2, литералов 4"));
    QCOMPARE(judged[4], QStringLiteral("Контуры, не образующие группу, в проверку покрытия не входят."));
    QCOMPARE(loops.Formula(), QStringLiteral("|X1*X2*|X4+|X2*|X4"));
    // Each block a piece of its loop: the corners are four.
    QCOMPARE(view->ShownMarks()->loops[1].pieces.size(), std::size_t { 4 });

    // A click selects a loop; Delete removes it and undo brings it back, leaving the map alone.
    drag(view, { 4, 2 }, { 4, 2 });
    QCOMPARE(loops.Loops().Selected(), 0);
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(loops.Loops().Loops().size(), std::size_t { 2 });
    QCOMPARE(f.grid().CellOfSet(6), std::string("1"));
    trigger(f, "MenuUndo");
    QCOMPARE(loops.Loops().Loops().size(), std::size_t { 3 });
    // In the mode undo and redo act on the loops alone, and a selection is no step of theirs.
    f.grid().CommitTypedCell(2, 4, "*", "0"); // set 9, a change of the map that undo could take back
    for (int step = 0; step < 12; ++step)
        trigger(f, "MenuUndo");
    QVERIFY(loops.Loops().Empty());
    QCOMPARE(f.grid().CellOfSet(9), std::string("*"));
    trigger(f, "MenuRedo");
    QCOMPARE(loops.Loops().Loops().size(), std::size_t { 1 });
    // Off, a click selects a cell again.
    child<QAction>(f.form(), "MenuDrawLoops")->trigger();
    QVERIFY(!view->DrawingLoops());
    drag(view, { 2, 3 }, { 2, 3 });
    QCOMPARE(view->Selection(), QRect(2, 3, 1, 1));
    QCOMPARE(loops.Loops().Loops().size(), std::size_t { 1 });
}

void TeachPanelTest::everyMinimumCoverIsBrowsedAndShownOnTheMap()
{
    AppFixture f;
    f.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    // |X1 over the ring of six cells of the other three variables: two minimum covers of three terms.
    mapOf(f, { 0, 1, 2, 5, 6, 7 });
    trigger(f, "MenuExactAnalysis");
    TeachPanel& panel = f.form().Teach();
    ui::SolutionsTab& solutions = panel.Solutions();
    // The search for every cover opens the panel when it finds more than one.
    QVERIFY(QTest::qWaitFor([&panel] { return panel.isVisible(); }, 20000));
    QCOMPARE(panel.Current(), TeachPanel::Tab::Solutions);
    QCOMPARE(solutions.LabelText(), QStringLiteral("Решение 1 из 2"));
    QCOMPARE(solutions.Lines(), lines(f));
    TesselGridView* view = f.form().MapView();
    QVERIFY(!view->ShownMarks()); // the result loops are the first cover's

    // The chart marks the cover on the map: the first, then the one the browser shows.
    child<QAction>(f.form(), "MenuPrimeChart")->trigger();
    const auto chosen = [&f] {
        std::vector<Cube> cubes;
        for (const ChartPrime& prime : f.app->PrimeChartForm().Model().Content().chart.primes)
            if (prime.chosen)
                cubes.push_back(prime.cube);
        std::sort(cubes.begin(), cubes.end());
        return cubes;
    };
    const auto sortedTerms = [](std::vector<Cube> cubes) {
        std::sort(cubes.begin(), cubes.end());
        return cubes;
    };
    QCOMPARE(chosen(), sortedTerms(panel.CoverOnMap()->terms));
    const std::vector<Cube> first = chosen();

    solutions.Next();
    QCOMPARE(solutions.LabelText(), QStringLiteral("Решение 2 из 2"));
    QCOMPARE(chosen(), sortedTerms(panel.CoverOnMap()->terms));
    QVERIFY(chosen() != first);
    QVERIFY(solutions.Lines() != lines(f));
    QCOMPARE(lines(f).size(), 3); // the result list keeps the first cover
    const ui::MapMarks* marks = view->ShownMarks();
    QVERIFY(marks && marks->replacesResultLoops);
    QCOMPARE(marks->loops.size(), std::size_t { 3 });
    // The result list claims no loop while another cover's are on the map.
    for (int i = 0; i < resultList(f)->count(); ++i)
        QVERIFY(!resultList(f)->item(i)->data(Qt::DecorationRole).isValid());
    // The explanation explains the cover on the map.
    panel.Open(TeachPanel::Tab::Explanation);
    QVERIFY(view->ShownMarks());
    panel.Solutions().findChild<QListWidget*>(QStringLiteral("TeachSolutionList"))->setCurrentRow(0);
    QVERIFY(panel.Explanation().ExplanationText().startsWith(solutions.Lines()[0]));
    // Selecting a line of the result list shows its own cover again.
    resultList(f)->setCurrentRow(1);
    QCOMPARE(solutions.Index(), 0);
    QVERIFY(!view->ShownMarks());
    QVERIFY(panel.Explanation().ExplanationText().startsWith(lines(f)[1]));

    // A fill that drops the result lines leaves no cover to browse.
    f.messages.answers = { MessageAnswer::Ok };
    trigger(f, "N110");
    QCOMPARE(resultList(f)->count(), 0);
    QCOMPARE(solutions.LabelText(),
        QStringLiteral("Все минимальные покрытия показываются после точного анализа (Shift+F5)."));
    mapOf(f, { 0, 1, 2, 5, 6, 7 });
    trigger(f, "MenuExactAnalysis");
    QVERIFY(QTest::qWaitFor([&solutions] { return solutions.Count() == 2; }, 20000));

    // A map rule analysis has no browser; a changed map keeps nothing of the covers on it.
    solutions.Next();
    f.grid().CommitTypedCell(1, 4, "1", "0");
    QVERIFY(!view->ShownMarks());
    trigger(f, "N25");
    QCOMPARE(solutions.LabelText(),
        QStringLiteral("Все минимальные покрытия показываются после точного анализа (Shift+F5)."));
}

void TeachPanelTest::theExplanationFollowsTheSelectedLineAndTheCellUnderTheMouse()
{
    AppFixture f;
    f.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    // "1" in 1, 3, 7, 11, 15 and "*" in 0, 2, 5: X3*X4 is essential for 11, |X1*X4 takes 1 and the "*" in 5.
    mapOf(f, { 1, 3, 7, 11, 15 });
    for (int m : { 0, 2, 5 })
        f.grid().SetCellOfSet(m, "*");
    trigger(f, "N25");
    QCOMPARE(lines(f), QStringList({ QStringLiteral("Term (1)=\"X3*X4\""), QStringLiteral("Term (2)=\"|X1*X4\"") }));
    TeachPanel& panel = f.form().Teach();
    child<QAction>(f.form(), "MenuTeachPanel")->trigger();
    QVERIFY(panel.isVisible());
    panel.Open(TeachPanel::Tab::Explanation);
    resultList(f)->setCurrentRow(0);
    QCOMPARE(panel.Explanation().ExplanationText(),
        QStringLiteral("Term (1)=\"X3*X4\"\nКлетки: 3, 7, 11, 15\nПостоянные переменные: X3 = 1, X4 = 1 — терм "
                       "«X3*X4»\nБезразличные клетки в нём: нет\nСущественный: из всех простых импликант только он "
                       "покрывает набор 11."));
    // Over a cell of the second term's loop the explanation is of that term.
    TesselGridView* view = f.form().MapView();
    const MapShape& shape = f.grid().Shape();
    QTest::mouseMove(view->viewport(), view->CellRect(shape.columnOf(1), shape.rowOf(1)).center());
    QVERIFY(panel.Explanation().ExplanationText().contains(
        QStringLiteral("Выбран, чтобы покрыть наборы, которых не покрывает другой терм покрытия: 1.")));
    QVERIFY(panel.Explanation().ExplanationText().contains(QStringLiteral("Безразличные клетки в нём: 5")));
    // The other form's minimum, and its loops on request.
    QVERIFY(QTest::qWaitFor(
        [&panel] { return panel.Explanation().OtherFormText().contains(QStringLiteral("КНФ")); }, 20000));
    QCOMPARE(panel.Explanation().OtherFormText(),
        QStringLiteral("Минимальная КНФ той же карты: X4*|X1+X3 — термов: 2, литералов: 3"));
    QVERIFY(!view->ShownMarks());
    panel.Explanation().findChild<QPushButton*>()->click();
    QVERIFY(view->ShownMarks() && view->ShownMarks()->replacesResultLoops);
    QCOMPARE(view->ShownMarks()->loops.size(), std::size_t { 2 });
}

void TeachPanelTest::theOtherFormOfAMapWithoutZerosIsTheConstantOne()
{
    AppFixture f;
    f.form().show();
    std::vector<int> all(16);
    std::iota(all.begin(), all.end(), 0);
    mapOf(f, all);
    trigger(f, "N25");
    TeachPanel& panel = f.form().Teach();
    panel.Open(TeachPanel::Tab::Explanation);
    QVERIFY(panel.isVisible());
    resultList(f)->setCurrentRow(0);
    QVERIFY(QTest::qWaitFor(
        [&panel] { return panel.Explanation().OtherFormText().contains(QStringLiteral("КНФ")); }, 20000));
    // The product of no sums is 1, written out rather than left blank.
    QCOMPARE(panel.Explanation().OtherFormText(),
        QStringLiteral("Минимальная КНФ той же карты: 1 — термов: 0, литералов: 0"));
}

QTEST_MAIN(TeachPanelTest)
#include "TeachPanelTest.moc"
