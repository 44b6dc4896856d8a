// A benchmark times our code against a baseline in the same run, and holds the ratio to a limit:
//
//   const Benchmark walk{"dataset_walk", 2.5, [] {
//       Prepare();
//       return Ratio([&] { Ours(); }, [&] { Baseline(); });
//   }};
#pragma once

#include <functional>

struct Benchmark {
    Benchmark(const char* name, double limit, double (*measure)());

    const char* name;
    double limit;
    double (*measure)();
};

/// The time of `ours` over that of `baseline`. They run in turns, and the fastest run of each counts.
double Ratio(const std::function<void()>& ours, const std::function<void()>& baseline, int rounds = 5);
