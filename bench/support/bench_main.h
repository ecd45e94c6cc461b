// The main of a benchmark of windows: an application on the offscreen platform unless
// another is asked for, then every registered benchmark.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

namespace benchsupport {

inline int runBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchsupport
