#pragma once
// The main of the benchmarks that need a QApplication (offscreen unless a
// platform is set).
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

inline int LanceBancsQt(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
