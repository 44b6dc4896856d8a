// A benchmark times our code against a baseline in the same run, and holds the ratio to a limit:
//
//   const Benchmark walk{"dataset_walk", 2.5, [] {
//       Prepare();
//       return Ratio([&] { Ours(); }, [&] { Baseline(); });
//   }};
#pragma once

#include <functional>

struct Benchmark {
    /// `shared` names the reference material beside the project that it reads (SharedPath): where that is absent it
    /// is not measured, and says so; under CI=true that fails.
    Benchmark(const char* name, double limit, double (*measure)(), const char* shared = nullptr);

    const char* name;
    double limit;
    double (*measure)();
    const char* shared;
};

/// The time of `ours` over that of `baseline`. They run in turns, and the fastest run of each counts.
double Ratio(const std::function<void()>& ours, const std::function<void()>& baseline, int rounds = 5);
