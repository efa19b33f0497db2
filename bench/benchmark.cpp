/*
 * Collects benchmarks that register themselves while the program's static objects are built, then
 * runs the chosen ones in turn and prints their figures as one table. `Run` picks suites by a part
 * of their name and hands each to `RunApart`, which forks a child with a temporary data folder.
 * The child prints its own rows through `Report`, and its exit status is what tells the parent how
 * it went. A failed suite is counted and the next one still runs.
 */
#include "benchmark.h"

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "engine/core/fatal_signals.h"
#include "engine/core/log.h"

namespace pomari::bench {
namespace {

constexpr int kBadUsage = 2;

struct Entry {
    std::string what;
    /// Given the data folder.
    std::function<void(const std::string&)> run;
};

// A static inside a function exists from its first use, so a `Benchmark` in another source file
// can register whatever the order of static initialisation. The map's order, by name, is also the
// order in which suites run, and a second entry of the same name replaces the first.
std::map<std::string, Entry>& Benchmarks() {
    static std::map<std::string, Entry> all;
    return all;
}

std::string Suites() {
    std::string list = "Suites (with PART OF A NAME, those whose names contain it; without, all):\n";
    for (const auto& [name, entry] : Benchmarks()) list += Format("  {:<22}{}\n", name, entry.what);
    return list;
}

std::string SuiteNames() {
    std::string names;
    for (const auto& [name, entry] : Benchmarks()) names += Format("{}\"{}\"", names.empty() ? "" : ", ", name);
    return names;
}

bool RunApart(const std::function<void(const std::string&)>& run) {
    std::string folder = std::filesystem::temp_directory_path() / "pomari-bench-XXXXXX";
    if (!mkdtemp(folder.data())) return false;
    const pid_t child = fork();
    if (child == 0) {
        const bool ran = Guard([&] { run(folder); });
        std::exit(ran ? 0 : 1);
    }
    // Stays -1 if `fork` failed and there is no child to wait for, which then counts as a failure.
    // So does a child killed by a signal, whose status is not 0 either.
    int status = -1;
    waitpid(child, &status, 0);
    std::filesystem::remove_all(folder);
    return status == 0;
}

}  // namespace

Benchmark::Benchmark(std::string name, std::string what, std::function<void(Engine&)> run)
    : Benchmark(std::move(name), std::move(what), [run = std::move(run)](const std::string& folder) {
          Engine engine({.dataFolder = folder, .isUnattended = true});
          run(engine);
      }) {}

Benchmark::Benchmark(std::string name, std::string what, std::function<void(const std::string&)> run) {
    Benchmarks()[std::move(name)] = {std::move(what), std::move(run)};
}

void Report(std::string_view what, double value, std::string_view unit, std::string_view goal) {
    std::cout << Format("| {:<64} | {:>9.3f} {:<4} | {:<12} |\n", what, value, unit, goal) << std::flush;
}

double Milliseconds(const std::function<void()>& work, int calls) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / calls;
}

double ResidentMiB() {
    double size = 0, resident = 0;
    // The second number counts pages: 25,600 pages of 4,096 bytes are 100 MiB. If it can't be
    // read, the result is 0.
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * getpagesize() / (1 << 20);
}

namespace {

/// usage: pomari-bench [PART OF A NAME]
int Run(int argc, char** argv) {
    std::string part;
    CLI::App parser("Measures Pomari's speed and memory, and prints one table.", "pomari-bench");
    parser.add_option("suite", part, "Only the suites whose name contains this")->option_text("PART OF A NAME");
    parser.footer(Suites());
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // In CLI11 a call for help is a `ParseError` too, so it is caught first, or it would end
        // as bad usage.
        return parser.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "pomari-bench: " << error.what() << '\n';
        return kBadUsage;
    }
    const auto chosen = [&](const std::string& name) { return name.find(part) != std::string::npos; };
    if (std::ranges::none_of(Benchmarks(), chosen, [](const auto& benchmark) { return benchmark.first; })) {
        std::cerr << Format("pomari-bench: no suite's name contains \"{}\"; the suites are {}\n", part, SuiteNames());
        return kBadUsage;
    }

    // Flushed before the first fork, since a child would inherit text still in the buffer and
    // print it again.
    std::cout << Format("| {:<64} | {:>14} | {:<12} |\n|{:-<66}|{:-<16}|{:-<14}|\n", "What", "Measured", "Goal", "", "",
                        "")
              << std::flush;
    int failures = 0;
    for (const auto& [name, benchmark] : Benchmarks()) {
        if (!chosen(name) || RunApart(benchmark.run)) continue;
        std::cerr << "The benchmark \"" << name << "\" failed\n";
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace pomari::bench

// What `Run` lets through is a fault of the program itself, which ends it as it should.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    // A benchmark whose process crashes, also once it has started level scripts, counts as failed.
    pomari::fatal_signals::Arm();
    return pomari::bench::Run(argc, argv);
}
