/*
 * Runs the registered benchmarks, each of which yields a ratio of two timings, and exits with 1 if
 * one exceeds its limit. Benchmark objects enter themselves in a list on construction, and main
 * walks that list.
 */
#include "testing/Benchmark.h"
#include "testing/Paths.h"
#include "testing/Sandbox.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>

#include <chrono>
#include <cstdio>
#include <limits>

namespace {

// A local static is built on first use, so benchmarks constructed before main can register in any
// order. The list holds bare pointers, so they must outlive the loop in main.
std::vector<const Benchmark*>& Benchmarks()
{
    static std::vector<const Benchmark*> all;
    return all;
}

double Seconds(const std::function<void()>& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    // Makes the compiler treat memory as read, so that the action's writes are not optimised away.
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

Benchmark::Benchmark(const char* name, double limit, double (*measure)(), const char* shared)
    : name(name), limit(limit), measure(measure), shared(shared)
{
    Benchmarks().push_back(this);
}

double Ratio(const std::function<void()>& ours, const std::function<void()>& baseline, int rounds)
{
    double oursBest = std::numeric_limits<double>::max();
    double baselineBest = oursBest;
    // The two sides alternate, so that a slow spell of the machine hits both, and the fastest
    // round of each counts: 12, 10, 11 against 6, 5, 8 gives 10 / 5 = 2.
    for (int round = 0; round < rounds; ++round) {
        baselineBest = std::min(baselineBest, Seconds(baseline));
        oursBest = std::min(oursBest, Seconds(ours));
    }
    return oursBest / baselineBest;
}

int main(int argc, char** argv)
{
    const std::string chosen = argc > 1 ? argv[1] : "";
    Sandbox sandbox(argc, argv);
    bool held = true;
    for (const Benchmark* each : Benchmarks()) {
        if (!chosen.empty() && chosen != each->name)
            continue;
        if (each->shared && !QFileInfo::exists(SharedPath(each->shared))) {
            std::printf("%s skipped: %s is absent\n", each->name, qPrintable(SharedPath(each->shared)));
            // On CI, missing shared data fails the run; elsewhere it is only a skip.
            held = held && qEnvironmentVariable("CI") != "true";
            continue;
        }
        const double ratio = each->measure();
        std::printf("%s %.2f %g\n", each->name, ratio, each->limit);
        // The unrounded ratio is compared: 1.504 prints as 1.50 yet fails a limit of 1.5.
        held = held && ratio <= each->limit;
        sandbox.Reset();
    }
    return held ? 0 : 1;
}
