#include "game/frame/save/InitialSaveData.h"
#include "game/frame/save/SaveDocument.h"
#include "engine/platform/AtomicFile.h"

#include <filesystem>
#include <unistd.h>

#include <benchmark/benchmark.h>

using namespace Content::Scripts::Save;
using Content::Scripts::SO::EResourceType;

namespace {

// A player far into the game: every area and marker known, ten sea levels, a rich last dive.
void FillLateGame(SavesDataObject& d) {
    d.General().SetExperience(987654);
    d.General().SetFirstLaunch();
    for (int r = 0; r < 4; ++r) d.Resources().SetAmount(static_cast<EResourceType>(r), 123456 + r);
    for (int i = 0; i < 60; ++i) {
        d.AreaDatas().SetData({"area_" + std::to_string(i), i % 3 != 0, i * 2, i * 3, i % 4});
        d.Markers().SetData({"marker_" + std::to_string(i), 1000 * i});
    }
    for (int i = 0; i < 10; ++i) {
        d.SeaData().SetBossComplete(i, i < 7);
        d.SeaData().SetFirstDive(i, false);
    }
    d.SeaAccumulatedData().AddExperience(4500);
    for (int i = 0; i < 20; ++i) d.SeaAccumulatedData().AddResource(static_cast<EResourceType>(i), 10 + i);
    d.PlayerUpgradeData().SetDamageIndex(12);
    d.GameSettings().SetMusicEnabled(true);
    d.TasksData.currentStepID = "open_sea_level_10";
}

void BM_WriteDocument(benchmark::State& state) {
    InitialSaveData d;
    FillLateGame(d);
    for (auto _ : state) {
        std::string text = SaveDocument::Write(d);
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel(std::to_string(SaveDocument::Write(d).size()) + " bytes");
}
BENCHMARK(BM_WriteDocument)->Unit(benchmark::kMicrosecond);

void BM_ReadDocument(benchmark::State& state) {
    InitialSaveData source;
    FillLateGame(source);
    const std::string text = SaveDocument::Write(source);
    InitialSaveData d;
    for (auto _ : state) {
        SaveReadReport report = SaveDocument::Read(d, text);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_ReadDocument)->Unit(benchmark::kMicrosecond);

// What the file backend's Save() does: the document, then the atomic write (temporary file, flush
// to disk, rename). The disk flush dominates and depends on the file system.
void BM_SaveToFile(benchmark::State& state) {
    InitialSaveData d;
    FillLateGame(d);
    const auto file = std::filesystem::temp_directory_path() / ("reef_bench_" + std::to_string(::getpid()) + "_Save.json");
    std::string error;
    for (auto _ : state) {
        if (!Engine::Platform::AtomicFile::Write(file, SaveDocument::Write(d), error)) state.SkipWithError(error.c_str());
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMicrosecond);

// What the file backend's Load() does: reset to the initial data, read the file, read the document.
void BM_LoadFromFile(benchmark::State& state) {
    InitialSaveData source;
    FillLateGame(source);
    const auto file = std::filesystem::temp_directory_path() / ("reef_bench_" + std::to_string(::getpid()) + "_Load.json");
    std::string error;
    Engine::Platform::AtomicFile::Write(file, SaveDocument::Write(source), error);
    InitialSaveData initial;
    InitialSaveData d;
    for (auto _ : state) {
        d.CopyRecordsFrom(initial);
        auto text = Engine::Platform::AtomicFile::Read(file, error);
        SaveReadReport report = SaveDocument::Read(d, *text);
        benchmark::DoNotOptimize(report);
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMicrosecond);

}  // namespace
