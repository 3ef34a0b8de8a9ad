// Analysis while typing, end to end: the time from an edit of an 8-variable
// map to the result lines of the map as it is then, through the main window's
// own road (the change reaches the live analysis, the worker analyses a
// snapshot, the interface thread takes the result in and lists it), with the
// map rule and with the exact analysis. Maps are seeded and random, a tenth
// of their cells "*" and 30 to 70 % of the others "1" (80 to 90 % in the
// dense benchmarks, where the exact search is slowest); each gets a run of
// single cell edits, as typing does. Reported per benchmark: the median, p99 and
// slowest edit-to-result time, and the p99 of what the edit itself costs the
// interface thread (which is what keeps typing smooth).
#include "OffscreenMain.h"
#include "support/FakePorts.h"
#include "ui/AnalysisRunner.h"
#include "ui/Application.h"
#include "ui/Form1.h"
#include "ui/Options.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using tessel::ui::TForm1;

constexpr int kVariables = 8;
/// Shares of "1" among the cells that are not "*": maps such as exercises and circuits have, and the dense
/// maps whose exact search takes longest.
const std::vector<double> kTypicalDensities = { 0.3, 0.5, 0.7 };
const std::vector<double> kDenseDensities = { 0.8, 0.85, 0.9 };
constexpr double kDontCares = 0.1;

/// The whole application in a scratch folder, analysing while the user types.
struct LiveWindow {
    QTemporaryDir folder;
    tessel::testing::FakeMessages messages;
    tessel::ui::Application app { folder.filePath(QStringLiteral("tessel")), {}, &messages };

    explicit LiveWindow(bool exact)
    {
        app.Options().ExactMinimum->setChecked(exact);
        app.Form1().findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QString::number(kVariables));
        app.Form1().findChild<QAction*>(QStringLiteral("MenuAnalyzeWhileTyping"))->trigger();
        waitForResults();
    }
    TForm1& form() { return app.Form1(); }
    /// Runs the event loop until the result lines are those of the map on screen.
    void waitForResults()
    {
        while (form().Analysis().Running() || form().MapGrid().ResultsOutOfDate())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
};

std::string randomValue(std::mt19937& rng, double ones)
{
    const double draw = std::uniform_real_distribution<double>(0, 1)(rng);
    return draw < kDontCares ? "*" : (draw < kDontCares + (1 - kDontCares) * ones ? "1" : "0");
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

void editToResult(benchmark::State& state, bool exact, const std::vector<double>& densities, int maps, int editsPerMap)
{
    LiveWindow window(exact);
    tessel::TTesselGrid& grid = window.form().MapGrid();
    std::vector<double> resultMs;
    std::vector<double> editMs;
    for (auto _ : state) {
        for (int map = 0; map < maps; ++map) {
            std::mt19937 rng(static_cast<unsigned>(1000 + map));
            const double ones = densities[static_cast<std::size_t>(map) % densities.size()];
            for (int m = 0; m < (1 << kVariables); ++m)
                grid.SetCellOfSet(m, randomValue(rng, ones));
            grid.Repaint(); // a new map: analysed before its edits are timed
            window.waitForResults();
            std::uniform_int_distribution<int> cell(0, (1 << kVariables) - 1);
            for (int edit = 0; edit < editsPerMap; ++edit) {
                const int m = cell(rng);
                const std::string before = grid.CellOfSet(m);
                const std::string after = before == "1" ? "0" : "1";
                QElapsedTimer clock;
                clock.start();
                grid.CommitTypedCell(grid.Shape().columnOf(m), grid.Shape().rowOf(m), after, before);
                editMs.push_back(clock.nsecsElapsed() / 1e6);
                window.waitForResults();
                resultMs.push_back(clock.nsecsElapsed() / 1e6);
            }
        }
    }
    state.counters["edits"] = static_cast<double>(resultMs.size());
    state.counters["median_ms"] = percentile(resultMs, 0.5);
    state.counters["p99_ms"] = percentile(resultMs, 0.99);
    state.counters["max_ms"] = percentile(resultMs, 1.0);
    state.counters["edit_p99_ms"] = percentile(editMs, 0.99);
}

void BM_LiveMapRule8(benchmark::State& state)
{
    editToResult(state, false, kTypicalDensities, 30, 20);
}
BENCHMARK(BM_LiveMapRule8)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LiveExact8(benchmark::State& state)
{
    editToResult(state, true, kTypicalDensities, 30, 20);
}
BENCHMARK(BM_LiveExact8)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LiveMapRuleDense8(benchmark::State& state)
{
    editToResult(state, false, kDenseDensities, 15, 10);
}
BENCHMARK(BM_LiveMapRuleDense8)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LiveExactDense8(benchmark::State& state)
{
    editToResult(state, true, kDenseDensities, 15, 10);
}
BENCHMARK(BM_LiveExactDense8)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tessel::bench::runOffscreen(argc, argv);
}
