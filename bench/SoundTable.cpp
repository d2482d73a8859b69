// The shipped sound table (assets/config/SoundDataSO.json): what loading it costs now that clips
// are made on need, and what making every clip costs (the work the sound device's worker threads
// do after the start, and all the start used to wait for).
//   BM_LoadSoundTable: read the table; lengths only.
//   BM_SynthesiseSoundTable: read it and make every clip's 16-bit samples on this thread.

#include "game/audio/SoundDataSO.h"
#include "game/config/AssetDatabase.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LoadSoundTable(benchmark::State& state) {
    for (auto _ : state) {
        Content::Scripts::Config::AssetDatabase db(REEF_SOURCE_ASSETS);
        benchmark::DoNotOptimize(db.Load<Sounds::SoundDataSO>("SoundDataSO").SoundList().size());
    }
}
BENCHMARK(BM_LoadSoundTable)->Unit(benchmark::kMillisecond);

void BM_SynthesiseSoundTable(benchmark::State& state) {
    size_t samples = 0;
    for (auto _ : state) {
        Content::Scripts::Config::AssetDatabase db(REEF_SOURCE_ASSETS);
        samples = 0;
        for (const Sounds::Sound& sound : db.Load<Sounds::SoundDataSO>("SoundDataSO").SoundList())
            for (const auto& clip : sound.clips) samples += clip->Samples().size();
    }
    state.counters["samples"] = static_cast<double>(samples);
}
BENCHMARK(BM_SynthesiseSoundTable)->Unit(benchmark::kMillisecond);

}  // namespace
