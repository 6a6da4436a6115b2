#pragma once

#include "SummaryReporter.h"

#include "engine/Engine.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

// Runs an engine's frames as a window's display would, 60 a second on the real clock: each frame's own
// work is timed, then the loop sleeps to the next frame's time.
class PacedFrames {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kFrame = std::chrono::microseconds(16667);

    explicit PacedFrames(engine::Engine& engine) : engine(engine) {}

    // Runs one frame after `before` (the frame's input); returns its work in milliseconds.
    template <class Before> double Run(Before before) {
        std::this_thread::sleep_until(next);
        Clock::time_point start = Clock::now();
        before();
        engine.RunFrame();
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        next = start + kFrame;
        return ms;
    }
    double Run() {
        return Run([] {});
    }

private:
    engine::Engine& engine;
    Clock::time_point next = Clock::now();
};

// The CPUs this process may run on, as the kernel lists them.
inline std::string AllowedCpus() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Cpus_allowed_list:", 0) == 0)
            return line.substr(line.find_first_not_of(" \t", 18));
    return "unknown";
}

// The main of a frame benchmark: says which CPUs it runs on, runs the benchmarks the command line names
// and hands their figures to `summarise`, which prints the result against its target.
template <class Summarise> int RunFrameBenchmarks(int argc, char** argv, Summarise summarise) {
    benchmark::Initialize(&argc, argv);
    std::printf("Running on CPUs %s\n", AllowedCpus().c_str());
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summarise(reporter);
    benchmark::Shutdown();
    return 0;
}
