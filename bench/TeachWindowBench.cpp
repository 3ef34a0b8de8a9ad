// The teaching tools of the main window, end to end and offscreen: an answer checked from the study panel until
// its findings are listed (the exact minimum found off the interface thread, the check, the lines), and the prime
// implicant chart opened until its window is painted. On 8-variable maps: seeded dense ones, the symmetric map with
// 576 prime implicants and the stored slowest maps of the exact analysis. Reported: the median, the 90th percentile
// and the slowest map in milliseconds on the clock, and for the check the longest the interface thread was busy.
#include "HardMaps.h"
#include "OffscreenMain.h"
#include "engine/maprule/Glue.h"
#include "support/FakePorts.h"
#include "ui/Application.h"
#include "ui/CheckTab.h"
#include "ui/Form1.h"
#include "ui/PrimeChartForm.h"
#include "ui/TeachPanel.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using namespace tessel;
using namespace tessel::bench;
using tessel::ui::TForm1;

struct Window {
    QTemporaryDir folder;
    tessel::testing::FakeMessages messages;
    tessel::ui::Application app { folder.filePath(QStringLiteral("tessel")), {}, &messages };

    Window() { app.Form1().findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("8")); }
    TForm1& form() { return app.Form1(); }

    void show(const GlueInput& map)
    {
        TTesselGrid& grid = form().MapGrid();
        for (int m = 0; m < 256; ++m)
            grid.SetCellOfSet(m, map.targets.test(m) ? "1" : map.dontCares.test(m) ? "*" : "0");
        grid.Repaint();
    }
};

/// The map rule's formula of \a map, as a student's answer that is equivalent but seldom minimum.
QString mapRuleAnswer(const TTesselGrid& grid, const GlueInput& map)
{
    QStringList terms;
    for (const TTerm& term : glueMap(map, nullptr).results)
        terms << QString::fromStdString(grid.TermText(termCube(term, map.shape)));
    return terms.join(QLatin1Char('+'));
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

void report(benchmark::State& state, const std::vector<double>& ms)
{
    state.counters["maps"] = static_cast<double>(ms.size());
    state.counters["median_ms"] = percentile(ms, 0.5);
    state.counters["p90_ms"] = percentile(ms, 0.9);
    state.counters["max_ms"] = percentile(ms, 1.0);
}

void checkAnswers(benchmark::State& state, int count, const std::function<GlueInput(int)>& mapAt)
{
    Window window;
    ui::CheckTab& check = window.form().Teach().Check();
    std::vector<double> ms;
    double longestBusy = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            const GlueInput map = mapAt(i);
            window.show(map);
            const QString answer = mapRuleAnswer(window.form().MapGrid(), map);
            QElapsedTimer clock;
            clock.start();
            check.Check(answer, gmDNF);
            longestBusy = std::max(longestBusy, clock.nsecsElapsed() / 1e6);
            while (!check.Result())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            ms.push_back(clock.nsecsElapsed() / 1e6);
        }
    }
    report(state, ms);
    state.counters["busy_max_ms"] = longestBusy;
}

void openCharts(benchmark::State& state, int count, const std::function<GlueInput(int)>& mapAt)
{
    Window window;
    ui::TPrimeChartForm& chart = window.app.PrimeChartForm();
    chart.resize(900, 600);
    std::vector<double> ms;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            window.show(mapAt(i));
            QElapsedTimer clock;
            clock.start();
            window.form().findChild<QAction*>(QStringLiteral("MenuPrimeChart"))->trigger();
            const QPixmap painted = chart.grab();
            benchmark::DoNotOptimize(painted.cacheKey());
            ms.push_back(clock.nsecsElapsed() / 1e6);
            chart.hide();
        }
    }
    report(state, ms);
}

GlueInput dense(int i)
{
    return denseRandomMap(static_cast<unsigned>(i + 1));
}

GlueInput stored(int i)
{
    const HexMap& map = storedHardMaps()[static_cast<std::size_t>(i)];
    return *mapOf(map.ones, map.dontCares);
}

constexpr unsigned kSymmetric13457 = (1U << 1) | (1U << 3) | (1U << 4) | (1U << 5) | (1U << 7);

void BM_CheckAnswerWindowDense8(benchmark::State& state)
{
    checkAnswers(state, 50, dense);
}
BENCHMARK(BM_CheckAnswerWindowDense8)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CheckAnswerWindowStoredHardMaps8(benchmark::State& state)
{
    checkAnswers(state, static_cast<int>(storedHardMaps().size()), stored);
}
BENCHMARK(BM_CheckAnswerWindowStoredHardMaps8)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PrimeChartWindowDense8(benchmark::State& state)
{
    openCharts(state, 50, dense);
}
BENCHMARK(BM_PrimeChartWindowDense8)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PrimeChartWindowSymmetric8(benchmark::State& state)
{
    openCharts(state, 5, [](int) { return symmetricMap(kSymmetric13457); });
}
BENCHMARK(BM_PrimeChartWindowSymmetric8)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PrimeChartWindowStoredHardMaps8(benchmark::State& state)
{
    openCharts(state, static_cast<int>(storedHardMaps().size()), stored);
}
BENCHMARK(BM_PrimeChartWindowStoredHardMaps8)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tessel::bench::runOffscreen(argc, argv);
}
