// The main function of a benchmark of the windows: the whole application
// runs offscreen, so that it needs no display.
#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

namespace tessel::bench {

inline int runOffscreen(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tessel::bench
