#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/audio/menu_tune.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_library.h"

namespace {

// One audio callback's work: 512 mono frames with a given number of voices sounding.
void BM_MixerMix512Frames(benchmark::State& state) {
    kh::AudioMixer mixer;
    auto clip = std::make_shared<kh::AudioClip>();
    clip->samples.assign(44100, 0.1f);
    for (int i = 0; i < state.range(0); ++i) mixer.play(clip, 0.5f, true);
    std::vector<float> out(512);
    for (auto _ : state) {
        mixer.mixInto(out.data(), 512);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(BM_MixerMix512Frames)->Arg(1)->Arg(8)->Arg(kh::AudioMixer::kMaxVoices);

// Making every effect of the game from its definition (done once, at first use of each).
void BM_SynthesizeAllEffects(benchmark::State& state) {
    for (auto _ : state) {
        kh::SoundLibrary library;
        library.loadFile(kh::SoundLibrary::defaultFile());
        for (const auto& name : library.names())
            if (name != kh::SoundLibrary::kMenuTune) benchmark::DoNotOptimize(library.clip(name));
    }
}
BENCHMARK(BM_SynthesizeAllEffects)->Unit(benchmark::kMillisecond);

void BM_RenderMenuTune(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kh::menuTune());
}
BENCHMARK(BM_RenderMenuTune)->Unit(benchmark::kMillisecond);

}  // namespace
