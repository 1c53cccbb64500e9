// What a preference write costs (a durable whole-file replace) and what a read costs, with a
// store the size of a finished game (100 level states and a few settings).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/device/pref_store.h"

namespace {

std::string levelKey(int id) {
    std::string digits = std::to_string(id);
    return "level" + std::string(3 - std::min<std::size_t>(3, digits.size()), '0') + digits + ".state";
}

void fillLikeAFinishedGame(kh::PrefStore& store) {
    for (int id = 1; id <= 100; ++id) store.setInt(levelKey(id), 2);
    store.setInt("LastLevel", 101);
    store.setInt("CurrentStage", 4);
    store.setInt("Sound", 1);
    store.setInt("Music", 1);
}

void BM_PrefStoreDurableWrite(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "kh-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        kh::PrefStore store = kh::PrefStore::open(std::filesystem::path(folder) / "prefs.txt");
        fillLikeAFinishedGame(store);
        int value = 0;
        for (auto _ : state) store.setInt("LastLevel", ++value);  // every call changes the file
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PrefStoreDurableWrite)->Unit(benchmark::kMicrosecond);

void BM_PrefStoreRead(benchmark::State& state) {
    kh::PrefStore store = kh::PrefStore::inMemory();
    fillLikeAFinishedGame(store);
    std::vector<std::string> keys;
    for (int id = 1; id <= 100; ++id) keys.push_back(levelKey(id));
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.getInt(keys[next]));
        next = (next + 1) % keys.size();
    }
}
BENCHMARK(BM_PrefStoreRead);

}  // namespace
