// The main window's analysis in the background: the window answers while it
// runs, Stop and Esc end an exact search with a correct cover not proven
// minimum, a second Go does nothing, and the result equals a direct run's.
#include "AppFixture.h"

#include "engine/AnalysisRun.h"
#include "ui/Options.h"
#include "ui/TesselGridView.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <atomic>
#include <random>
#include <thread>

using tessel::testing::AppFixture;
using namespace tessel;

namespace {

template <typename T> T* child(QObject& parent, const char* name)
{
    return parent.findChild<T*>(QString::fromLatin1(name));
}

/// An 8-variable map with 85% "1" whose exact search takes a few hundred nodes.
void fillHardMap(AppFixture& f)
{
    child<QLineEdit>(f.form(), "Edit1")->setText(QStringLiteral("8"));
    std::mt19937 rng(23);
    std::bernoulli_distribution one(0.85);
    for (int m = 0; m < 256; ++m)
        f.grid().SetCellOfSet(m, one(rng) ? "1" : "0");
}

std::vector<std::string> lineStrings(AppFixture& f)
{
    auto* list = child<QListWidget>(f.form(), "ListBox1");
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i)
        out.push_back(list->item(i)->text().toStdString());
    return out;
}

/// The same analysis run straight on a copy of the map, as the command line does.
std::vector<std::string> directLines(AppFixture& f, bool exact)
{
    TTesselGrid copy;
    copy.SetVariableCount(f.grid().VariableCount());
    for (int i = 1; i <= MapShape::kMaxVariables; ++i)
        copy.SetVarName(i, f.grid().VarName(i));
    for (int m = 0; m < f.grid().Shape().cellCount(); ++m)
        copy.SetCellOfSet(m, f.grid().CellOfSet(m));
    copy.ExactMinimum = exact;
    testing::FakeResultList list;
    copy.ListBox = &list;
    copy.Test();
    return list.lines;
}

/// An analysis that shows some progress and then holds the worker until it is asked to stop.
struct HeldAnalysis {
    std::atomic<int> runs { 0 };
    AnalysisRun operator()(const MapSnapshot& map, const AnalysisRequest& request)
    {
        ++runs;
        request.progress->setMaximum(10);
        request.progress->setPosition(4);
        while (!request.shouldStop())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return runAnalysis(map, request);
    }
};

} // namespace

class AnalysisRunnerTest : public QObject {
    Q_OBJECT
private slots:
    void theWindowAnswersWhileTheAnalysisRuns();
    void stopAndEscEndTheSearchWithACoverNotProven_data();
    void stopAndEscEndTheSearchWithACoverNotProven();
    void theResultEqualsThatOfADirectRun_data();
    void theResultEqualsThatOfADirectRun();
    void invalidCellIsSelectedAndNothingRuns();
};

void AnalysisRunnerTest::theWindowAnswersWhileTheAnalysisRuns()
{
    AppFixture f;
    f.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    auto held = std::make_shared<HeldAnalysis>();
    f.form().Analysis().Analyse
        = [held](const MapSnapshot& map, const AnalysisRequest& request) { return (*held)(map, request); };
    f.form().Analysis().RevealDelay = 0;
    f.grid().FillCard("1");
    auto* go = child<QToolButton>(f.form(), "SpeedButton9");
    auto* stop = child<QToolButton>(f.form(), "StopButton");
    auto* bar = child<QProgressBar>(f.form(), "ProgressBar1");

    QTest::mouseClick(go, Qt::LeftButton);
    QVERIFY(f.form().Analysis().Running());
    // The event loop goes on: the stop button takes Go's place and the progress bar follows the worker.
    QTRY_VERIFY(stop->isVisible());
    QVERIFY(!go->isVisible());
    QTRY_COMPARE(bar->value(), 4);
    QCOMPARE(bar->maximum(), 10);

    // Nothing else reaches the window meanwhile: neither a second Go nor an edit of the map.
    f.form().BitBtn3Click();
    QTest::keyClick(&f.form(), Qt::Key_F5);
    QTest::keyClick(f.form().MapView(), Qt::Key_0);
    QTest::qWait(20);
    QCOMPARE(held->runs.load(), 1);
    QCOMPARE(f.grid().Cells(1, 1), std::string("1"));

    QSignalSpy finished(&f.form().Analysis(), &ui::AnalysisRunner::Finished);
    QTest::mouseClick(stop, Qt::LeftButton);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QVERIFY(go->isVisible());
    QVERIFY(!stop->isVisible());
    QCOMPARE(bar->value(), 0);
    QCOMPARE(lineStrings(f), std::vector<std::string> { "Term (1)=\"\"" });
    // Stopped before the look for the minimum was done: the box says so instead of "Analyze Complete.".
    QCOMPARE(f.messages.texts(), std::vector<std::string> { f.form().Analysis().StoppedText().toStdString() });
    // The window takes input again.
    QTest::keyClick(f.form().MapView(), Qt::Key_0);
    QCOMPARE(f.form().MapView()->IsEditing(), true);
}

void AnalysisRunnerTest::stopAndEscEndTheSearchWithACoverNotProven_data()
{
    QTest::addColumn<bool>("byEsc");
    QTest::newRow("stop button") << false;
    QTest::newRow("Esc") << true;
}

void AnalysisRunnerTest::stopAndEscEndTheSearchWithACoverNotProven()
{
    QFETCH(bool, byEsc);
    AppFixture f;
    f.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    f.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    fillHardMap(f);
    child<QCheckBox>(f.app->Options(), "ExactMinimum")->setChecked(true);
    f.form().Analysis().RevealDelay = 0;

    f.form().BitBtn3Click();
    QVERIFY(f.form().Analysis().Running());
    if (byEsc)
        QTest::keyClick(f.form().MapView(), Qt::Key_Escape);
    else
        child<QToolButton>(f.form(), "StopButton")->click();
    QVERIFY(f.analysisDone());

    const AnalysisSummary& summary = f.grid().Summary();
    QVERIFY(!summary.proven);
    QVERIFY(summary.checked); // the cover gives the map back
    QVERIFY(f.form().NoticeText().startsWith(QStringLiteral("Не доказано: ")));
    // The box says the analysis was stopped, not that it is complete.
    QCOMPARE(f.messages.texts(), std::vector<std::string> { f.form().Analysis().StoppedText().toStdString() });
    QCOMPARE(int(lineStrings(f).size()), summary.terms);
    QVERIFY(summary.terms >= 1);
}

void AnalysisRunnerTest::theResultEqualsThatOfADirectRun_data()
{
    QTest::addColumn<bool>("exact");
    QTest::newRow("map rule") << false;
    QTest::newRow("exact") << true;
}

void AnalysisRunnerTest::theResultEqualsThatOfADirectRun()
{
    QFETCH(bool, exact);
    AppFixture f;
    fillHardMap(f);
    child<QCheckBox>(f.app->Options(), "ExactMinimum")->setChecked(exact);
    QVERIFY(f.analyse());
    QVERIFY(!lineStrings(f).empty());
    QCOMPARE(lineStrings(f), directLines(f, exact));
    QVERIFY(!exact || f.grid().Summary().proven); // not stopped: the search ran to its end
    QCOMPARE(child<QProgressBar>(f.form(), "ProgressBar1")->value(), 0);
}

void AnalysisRunnerTest::invalidCellIsSelectedAndNothingRuns()
{
    AppFixture f;
    child<QLineEdit>(f.form(), "Edit1")->setText(QStringLiteral("8"));
    f.form().resize(600, 305); // the map shows only part of its 16 columns
    f.grid().SetCell(13, 11, "x");
    f.grid().SetCell(14, 2, "2");
    f.form().BitBtn3Click();
    QVERIFY(!f.form().Analysis().Running());
    QCOMPARE(f.messages.texts(), std::vector<std::string> { "Invalid data in cell." });
    ui::TesselGridView* view = f.form().MapView();
    QCOMPARE(view->CurrentCell(), QPoint(13, 11));
    QCOMPARE(view->Selection(), QRect(13, 11, 1, 1));
    QVERIFY(!view->CellRect(13, 11).isEmpty()); // scrolled into view
}

QTEST_MAIN(AnalysisRunnerTest)
#include "AnalysisRunnerTest.moc"
