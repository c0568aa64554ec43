// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long the game's own part of the start takes, offscreen: the strings table and high
// scores read, the main window and the greeting made, laid out and drawn once. Qt's own start
// (the platform, the fonts, the style) is paid once before the first round, as the program
// pays it once. tools/perf.sh times the whole start against a bare Qt window instead.
#include "core/random.h"
#include "storage/game_folders.h"
#include "ui/Main.h"

#include <QApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Runs the event loop until `window` has been exposed and drawn.
void untilDrawn(QWidget& window) {
    QWindow* handle = window.windowHandle();
    while (!handle || !handle->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        handle = window.windowHandle();
    }
    QCoreApplication::processEvents();
}

void mainWindowToFirstFrame(benchmark::State& bench) {
    // The shipped data, read only: no settings file, and nothing is written without a command.
    const zt::GameFolders folders = zt::GameFolders::besideProgram(ZT_DATA_DIR);
    zt::ClockRandom rng(1);
    for (auto _ : bench) {
        auto window = std::make_unique<zt::Main>(folders, rng);
        window->show();
        window->showStartupForm();
        untilDrawn(*window);
        bench.PauseTiming();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bench.ResumeTiming();
    }
}
BENCHMARK(mainWindowToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
