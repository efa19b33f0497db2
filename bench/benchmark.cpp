#include "benchmark.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "engine/core/log.h"

namespace pomari::bench {
namespace {

/// Each is given its data folder.
std::map<std::string, std::function<void(const std::string&)>>& Benchmarks() {
    static std::map<std::string, std::function<void(const std::string&)>> all;
    return all;
}

bool RunApart(const std::function<void(const std::string&)>& run) {
    std::string folder = std::filesystem::temp_directory_path() / "pomari-bench-XXXXXX";
    if (!mkdtemp(folder.data())) return false;
    const pid_t child = fork();
    if (child == 0) {
        const bool ran = Guard([&] { run(folder); });
        std::exit(ran ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    std::filesystem::remove_all(folder);
    return status == 0;
}

}  // namespace

Benchmark::Benchmark(std::string name, std::function<void(Engine&)> run) {
    Benchmarks()[std::move(name)] = [run = std::move(run)](const std::string& folder) {
        Engine engine({.dataFolder = folder, .isUnattended = true});
        run(engine);
    };
}

Benchmark::Benchmark(std::string name, std::function<void(const std::string&)> run) {
    Benchmarks()[std::move(name)] = std::move(run);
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
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * getpagesize() / (1 << 20);
}

}  // namespace pomari::bench

/// usage: pomari-bench [PART OF A NAME]
int main(int argc, char** argv) {
    using namespace pomari;
    std::cout << Format("| {:<64} | {:>14} | {:<12} |\n|{:-<66}|{:-<16}|{:-<14}|\n", "What", "Measured", "Goal", "", "",
                        "")
              << std::flush;
    int failures = 0;
    for (const auto& [name, run] : bench::Benchmarks()) {
        if ((argc > 1 && name.find(argv[1]) == std::string::npos) || bench::RunApart(run)) continue;
        std::cerr << "The benchmark \"" << name << "\" failed\n";
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
