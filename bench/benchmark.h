#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace pomari::bench {

/// Registers a benchmark. Each runs in a process of its own, with an empty data folder and, unless it starts the app
/// itself, a fresh engine. `what` says in a line what it measures, for the usage.
struct Benchmark {
    Benchmark(std::string name, std::string what, std::function<void(Engine&)> run);
    /// For a benchmark that makes its own engine, or runs programs. It is given the data folder.
    Benchmark(std::string name, std::string what, std::function<void(const std::string&)> run);
};

/// Adds a row to the table. `goal` says what the figure should be, if anything.
void Report(std::string_view what, double value, std::string_view unit, std::string_view goal = {});

/// The mean time of one call, in milliseconds.
double Milliseconds(const std::function<void()>& work, int calls = 1);
/// The memory that this process has in use, in MiB.
double ResidentMiB();

}  // namespace pomari::bench
