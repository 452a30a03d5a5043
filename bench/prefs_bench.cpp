#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/prefs/PlayerPrefs.h"

namespace {

using platform::PlayerPrefs;

// 100,000 reads spread over 1,000 keys of each type, as a frame loop polling settings would do.
void BM_PrefsReads100k(benchmark::State& state) {
    PlayerPrefs::OpenInMemory();
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) {
        keys.push_back("key" + std::to_string(i));
        PlayerPrefs::SetInt(keys.back(), i);
    }
    for (auto _ : state) {
        long sum = 0;
        for (int i = 0; i < 100000; ++i) {
            sum += PlayerPrefs::GetInt(keys[i % keys.size()]);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
    PlayerPrefs::Close();
}
BENCHMARK(BM_PrefsReads100k)->Unit(benchmark::kMillisecond);

// Each Set is its own fsynced transaction on a real file.
void BM_PrefsDurableWrites(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("prefs_bench_" + std::to_string(getpid()));
    PlayerPrefs::Open(dir / "prefs.db");
    int i = 0;
    for (auto _ : state) {
        PlayerPrefs::SetInt("key" + std::to_string(i % 1000), i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsDurableWrites)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
