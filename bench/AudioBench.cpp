// The game's sounds: making every clip at start-up (SoundSynth, once before
// the first frame), and mixing a frame's worth of overlapping voices through
// the limiter (once per frame while anything plays).
#include "game/audio/SoundSynth.h"

#include "engine/audio/Mixer.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace {

void BM_SynthesiseEveryClip(benchmark::State& state)
{
    const Glimmet::SoundSynth synth(Engine::Mixer::DefaultSampleRate);
    for (auto _ : state) {
        for (int axis = 0; axis < 6; ++axis) {
            benchmark::DoNotOptimize(synth.TurnClick(static_cast<Glimmet::RotationVector>(axis)));
        }
        benchmark::DoNotOptimize(synth.SolveChord());
        benchmark::DoNotOptimize(synth.UiTick(Orvane::UIElementTouchType::Ok));
        benchmark::DoNotOptimize(synth.UiTick(Orvane::UIElementTouchType::Cancel));
    }
}
BENCHMARK(BM_SynthesiseEveryClip)->Unit(benchmark::kMillisecond);

// The chord under a turn click and a tick, a frame at a time (800 stereo
// frames at 48 kHz and 60 frames a second).
void BM_MixOverlappingVoices(benchmark::State& state)
{
    const Glimmet::SoundSynth synth(Engine::Mixer::DefaultSampleRate);
    const auto chord = synth.SolveChord();
    const auto click = synth.TurnClick(Glimmet::RotationVector::Up);
    const auto tick = synth.UiTick(Orvane::UIElementTouchType::Ok);
    Engine::Mixer mixer;
    std::vector<float> frame(800 * 2);
    for (auto _ : state) {
        if (mixer.VoiceCount() == 0) {
            mixer.Play(chord, 1.0f);
            mixer.Play(click, 1.0f);
            mixer.Play(tick, 1.0f);
        }
        mixer.Mix(frame);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_MixOverlappingVoices);

} // namespace

BENCHMARK_MAIN();
