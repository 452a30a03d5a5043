// Peak memory of whole `beautycare play` runs: a long run must stay as flat as a short one (target: 1000 levels
// within 8 MB of 31).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Peak resident memory of one fresh run, in MB.
double PeakOfRun(int levels) {
    const fs::path data = fs::temp_directory_path() / ("memory-bench-" + std::to_string(::getpid()));
    const std::string binary = BEAUTYCARE_BINARY, count = std::to_string(levels), folder = data.string();
    pid_t child = fork();
    if (child == 0) {
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr))
            _exit(127);
        execl(binary.c_str(), binary.c_str(), "play", "--fresh", "--levels", count.c_str(), "--data", folder.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    fs::remove_all(data);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_PlayPeakMemory(benchmark::State& state) {
    double peak = 0;
    for (auto _ : state)
        peak = PeakOfRun(static_cast<int>(state.range(0)));
    if (peak < 0)
        state.SkipWithError("the run failed");
    state.counters["peak_MB"] = peak;
}

} // namespace

BENCHMARK(BM_PlayPeakMemory)->Arg(31)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);
