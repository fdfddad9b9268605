#include "game/audio/SoundSynth.h"

#include "engine/core/Throw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Glimmet {

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;

// By RotationVector: a falling scale from D6 to D5, so that each axis
// sounds apart from the others.
constexpr std::array<float, 6> TURN_PITCHES = {1174.7f, 987.8f, 880.0f, 784.0f, 698.5f, 587.3f};
constexpr std::array<const char*, 6> AXIS_NAMES = {"Up", "Down", "Left", "Right", "Forward", "Back"};

constexpr double TURN_SECONDS = 0.110;
constexpr double CLACK_DELAY_SECONDS = 0.025;
constexpr double CLACK_PITCH_RATIO = 0.84;
constexpr double CLACK_LEVEL = 0.7;

// C5, E5, G5, C6, one every 0.15 s.
constexpr std::array<double, 4> CHORD_NOTES = {523.25, 659.26, 783.99, 1046.50};
constexpr double CHORD_NOTE_GAP_SECONDS = 0.15;
constexpr double CHORD_SECONDS = 1.3;
constexpr double CHORD_FADE_SECONDS = 0.25;

constexpr double END_FADE_SECONDS = 0.005;

// The float functions below, not the double ones: the page then carries
// one set of trigonometry and exponentials instead of two.

// A sine at a fixed frequency, one sample per Next: a unit vector turned by
// a fixed angle each sample, so no sine is computed per sample. The step is
// scaled to unit length in double, so the amplitude does not drift over a
// long clip.
class Sine {
public:
    Sine(int rate, double hz)
    {
        const auto step = static_cast<float>(TWO_PI * hz / rate);
        const double c = std::cos(step);
        const double s = std::sin(step);
        const double length = std::sqrt(c * c + s * s);
        stepCos = c / length;
        stepSin = s / length;
    }
    double Next()
    {
        const double value = y;
        const double turnedX = x * stepCos - y * stepSin;
        y = x * stepSin + y * stepCos;
        x = turnedX;
        return value;
    }

private:
    double x = 1.0;
    double y = 0.0;
    double stepCos = 1.0;
    double stepSin = 0.0;
};

// exp(-t / seconds), one sample per Next, by a fixed factor: 1 + expm1 of
// the small step keeps its precision in float.
class Decay {
public:
    Decay(int rate, double seconds) : factor(1.0 + std::expm1(static_cast<float>(-1.0 / (seconds * rate)))) {}
    double Next()
    {
        const double current = value;
        value *= factor;
        return current;
    }

private:
    double value = 1.0;
    double factor;
};

// A fast rise and an exponential fall: (1 - exp(-t/attack)) exp(-t/decay),
// written as the difference of two falls.
class Envelope {
public:
    Envelope(int rate, double attackSeconds, double decaySeconds)
        : fall(rate, decaySeconds), rise(rate, 1.0 / (1.0 / attackSeconds + 1.0 / decaySeconds))
    {
    }
    double Next() { return fall.Next() - rise.Next(); }

private:
    Decay fall;
    Decay rise;
};

class Signal {
public:
    Signal(int rate, double seconds) : rate(rate), samples(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0) {}

    int Rate() const { return rate; }

    // Adds next() to every sample from startSeconds on.
    template <class Next>
    void AddFrom(double startSeconds, Next next)
    {
        const auto first = static_cast<std::size_t>(std::lround(startSeconds * rate));
        for (std::size_t i = first; i < samples.size(); ++i) {
            samples[i] += next();
        }
    }

    // Fades the last fadeSeconds to silence along a half cosine, scales the
    // peak to `peak` and makes the clip.
    std::shared_ptr<const Engine::AudioClip> Finish(std::string name, double fadeSeconds, float peak)
    {
        const auto fade = std::min(samples.size(), static_cast<std::size_t>(std::lround(fadeSeconds * rate)));
        for (std::size_t i = 0; i < fade; ++i) {
            const double x = static_cast<double>(i) / static_cast<double>(fade);
            samples[samples.size() - 1 - i] *= 0.5 - 0.5 * std::cos(static_cast<float>(std::numbers::pi * x));
        }
        double loudest = 0.0;
        for (double sample : samples) {
            loudest = std::max(loudest, std::fabs(sample));
        }
        const double gain = loudest > 0.0 ? peak / loudest : 0.0;
        std::vector<float> pcm(samples.size());
        std::transform(samples.begin(), samples.end(), pcm.begin(),
                       [gain](double sample) { return static_cast<float>(sample * gain); });
        return Engine::AudioClip::FromFloat(std::move(name), rate, 1, std::move(pcm));
    }

private:
    int rate;
    std::vector<double> samples;
};

// One knock of wood: a tone at pitch with a faster inharmonic partial (a
// struck bar's second mode, 2.76 times up), and a brief burst of
// low-passed noise for the contact.
void AddKnock(Signal& signal, double startSeconds, double pitch, double level, std::uint32_t seed)
{
    const int rate = signal.Rate();
    std::minstd_rand noise(seed);
    double filtered = 0.0;
    Sine tone(rate, pitch);
    Sine mode(rate, 2.76 * pitch);
    Envelope toneEnvelope(rate, 0.0008, 0.012);
    Envelope modeEnvelope(rate, 0.0005, 0.005);
    Envelope contact(rate, 0.0002, 0.003);
    signal.AddFrom(startSeconds, [&] {
        const double white = static_cast<double>(noise()) / std::minstd_rand::max() * 2.0 - 1.0;
        filtered += 0.35 * (white - filtered);
        const double body = tone.Next() * toneEnvelope.Next() + 0.35 * mode.Next() * modeEnvelope.Next();
        return level * (body + 0.6 * filtered * contact.Next());
    });
}

} // namespace

SoundSynth::SoundSynth(int rate) : sampleRate(rate)
{
    if (sampleRate <= 0) {
        Engine::Throw(std::invalid_argument("SoundSynth: the sample rate must be positive"));
    }
}

float SoundSynth::TurnPitch(RotationVector axis) { return TURN_PITCHES.at(static_cast<std::size_t>(axis)); }

float SoundSynth::TickPitch(Orvane::UIElementTouchType type)
{
    return type == Orvane::UIElementTouchType::Cancel ? 1046.5f : 1760.0f;
}

std::shared_ptr<const Engine::AudioClip> SoundSynth::TurnClick(RotationVector axis) const
{
    const auto index = static_cast<std::size_t>(axis);
    const double pitch = TurnPitch(axis);
    Signal signal(sampleRate, TURN_SECONDS);
    AddKnock(signal, 0.0, pitch, 1.0, static_cast<std::uint32_t>(2 * index + 1));
    AddKnock(signal, CLACK_DELAY_SECONDS, pitch * CLACK_PITCH_RATIO, CLACK_LEVEL,
             static_cast<std::uint32_t>(2 * index + 2));
    return signal.Finish(std::string("Turn") + AXIS_NAMES.at(index), END_FADE_SECONDS, TURN_PEAK);
}

std::shared_ptr<const Engine::AudioClip> SoundSynth::SolveChord() const
{
    Signal signal(sampleRate, CHORD_SECONDS);
    for (std::size_t note = 0; note < CHORD_NOTES.size(); ++note) {
        const double pitch = CHORD_NOTES[note];
        Sine first(sampleRate, pitch);
        Sine second(sampleRate, 2.0 * pitch);
        Sine third(sampleRate, 3.0 * pitch);
        // Two soft upper harmonics make it bright; they fade first.
        Decay secondFade(sampleRate, 0.2);
        Decay thirdFade(sampleRate, 0.1);
        Envelope envelope(sampleRate, 0.012, 0.45);
        signal.AddFrom(CHORD_NOTE_GAP_SECONDS * static_cast<double>(note), [&] {
            const double tone =
                first.Next() + 0.25 * second.Next() * secondFade.Next() + 0.1 * third.Next() * thirdFade.Next();
            return tone * envelope.Next();
        });
    }
    return signal.Finish("SolveChord", CHORD_FADE_SECONDS, CHORD_PEAK);
}

std::shared_ptr<const Engine::AudioClip> SoundSynth::UiTick(Orvane::UIElementTouchType type) const
{
    const bool cancel = type == Orvane::UIElementTouchType::Cancel;
    const double pitch = TickPitch(type);
    const double decay = cancel ? 0.010 : 0.007;
    Signal signal(sampleRate, cancel ? 0.060 : 0.045);
    Sine first(sampleRate, pitch);
    Sine second(sampleRate, 2.0 * pitch);
    Envelope envelope(sampleRate, 0.001, decay);
    signal.AddFrom(0.0, [&] { return (first.Next() + 0.2 * second.Next()) * envelope.Next(); });
    return signal.Finish(cancel ? "TickCancel" : "TickOk", END_FADE_SECONDS, TICK_PEAK);
}

} // namespace Glimmet
