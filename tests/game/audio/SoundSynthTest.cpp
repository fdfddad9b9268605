// The clips the game makes at start-up, measured: length, peak and loudness,
// silence at both ends, and pitch (the strongest frequency). Each clip is
// also written as a WAV file under synth_clips/ in the test's build folder,
// to look at or listen to.
#include "game/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Glimmet::RotationVector;
using Glimmet::SoundSynth;
using Orvane::UIElementTouchType;

constexpr int Rate = 48000;

struct Measure {
    double seconds;
    float peak;
    double rms;
    float first;
    float last;
};

// Reads channel 0 only, and the clip must hold at least one frame, as the first and last samples
// are read before the loop.
Measure MeasureClip(const Engine::AudioClip& clip)
{
    Measure m{clip.LengthSeconds(), 0.0f, 0.0, clip.Sample(0, 0), clip.Sample(clip.FrameCount() - 1, 0)};
    double sum = 0.0;
    for (std::size_t i = 0; i < clip.FrameCount(); ++i) {
        const float s = clip.Sample(i, 0);
        m.peak = std::max(m.peak, std::fabs(s));
        sum += static_cast<double>(s) * s;
    }
    // Root mean square: a steady level of 0.1 gives 0.1, while a single spike in a long clip gives
    // almost nothing.
    m.rms = std::sqrt(sum / static_cast<double>(clip.FrameCount()));
    return m;
}

// The strength of one frequency over frames [begin, end) (Goertzel).
double Strength(const Engine::AudioClip& clip, double hz, std::size_t begin, std::size_t end)
{
    // Ties the filter to one frequency: at 48000 samples a second, 12000 Hz is a quarter turn per
    // sample and gives a coefficient of 0.
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * hz / clip.SampleRate());
    double previous = 0.0;
    double older = 0.0;
    for (std::size_t i = begin; i < end; ++i) {
        const double current = clip.Sample(i, 0) + coefficient * previous - older;
        older = previous;
        previous = current;
    }
    // The squared magnitude, not divided by the number of frames. It grows with the length of the
    // window, so only windows of equal length can be compared.
    return previous * previous + older * older - coefficient * previous * older;
}

// The strongest frequency between 200 Hz and 4 kHz, in steps of 2 Hz.
double DominantFrequency(const Engine::AudioClip& clip, std::size_t begin, std::size_t end)
{
    double best = 0.0;
    // Starts below any strength so that the first frequency is taken even from pure silence. The
    // strict comparison below keeps the lower frequency on a tie.
    double bestStrength = -1.0;
    // That is 1901 candidates, each with a full pass over the window, so the cost grows with the
    // window's length.
    for (double hz = 200.0; hz <= 4000.0; hz += 2.0) {
        const double strength = Strength(clip, hz, begin, end);
        if (strength > bestStrength) {
            bestStrength = strength;
            best = hz;
        }
    }
    return best;
}

// Writes a 44-byte header followed by 16-bit mono samples. The folder is relative to the working
// directory, and a file of the same name is overwritten.
void WriteWav(const Engine::AudioClip& clip)
{
    std::filesystem::create_directories("synth_clips");
    std::ofstream out("synth_clips/" + clip.Name() + ".wav", std::ios::binary);
    // Writes the low byte first, as WAV requires, whatever the machine's own byte order: 0x1234 in
    // two bytes goes out as 34, then 12.
    auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
        }
    };
    const auto dataBytes = static_cast<std::uint32_t>(clip.FrameCount() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
    put(36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(static_cast<std::uint32_t>(clip.SampleRate()), 4);
    // Bytes per second: rate times 2 bytes per mono frame, 96000 at 48000. The next two fields
    // repeat the 2 bytes per frame and give 16 bits per sample.
    put(static_cast<std::uint32_t>(clip.SampleRate() * 2), 4);
    put(2, 2);
    put(16, 2);
    out.write("data", 4);
    put(dataBytes, 4);
    for (std::size_t i = 0; i < clip.FrameCount(); ++i) {
        // Full scale 1.0 becomes 32767 and -1.0 becomes -32767. Samples must stay within that
        // range to fit in 16 bits.
        const auto pcm = static_cast<std::int16_t>(std::lround(clip.Sample(i, 0) * 32767.0f));
        put(static_cast<std::uint16_t>(pcm), 2);
    }
}

// Checks what every clip shares and returns its measures.
Measure CheckClip(const std::shared_ptr<const Engine::AudioClip>& clip, float peak, double minSeconds,
                  double maxSeconds)
{
    // Written before the checks, so a clip that fails them can still be listened to.
    WriteWav(*clip);
    EXPECT_EQ(clip->SampleRate(), Rate);
    EXPECT_EQ(clip->Channels(), 1);
    const Measure m = MeasureClip(*clip);
    EXPECT_GE(m.seconds, minSeconds);
    EXPECT_LE(m.seconds, maxSeconds);
    EXPECT_NEAR(m.peak, peak, 1e-4f);
    EXPECT_GT(m.rms, 0.03) << "audible, not a lone spike";
    EXPECT_LT(std::fabs(m.first), 0.02f) << "starts without a click";
    EXPECT_LT(std::fabs(m.last), 1e-3f) << "ends in silence";
    std::cout << clip->Name() << ": " << m.seconds * 1000.0 << " ms, peak " << m.peak << ", rms " << m.rms << "\n";
    return m;
}

TEST(SoundSynthTest, EachAxisClicksAtItsOwnPitchInATenthOfASecond)
{
    const SoundSynth synth(Rate);
    const char* names[] = {"TurnUp", "TurnDown", "TurnLeft", "TurnRight", "TurnForward", "TurnBack"};
    std::vector<double> pitches;
    for (int axis = 0; axis < 6; ++axis) {
        SCOPED_TRACE(names[axis]);
        const auto clip = synth.TurnClick(static_cast<RotationVector>(axis));
        EXPECT_EQ(clip->Name(), names[axis]);
        CheckClip(clip, SoundSynth::TURN_PEAK, 0.08, 0.12);
        // The first knock, before the clack starts.
        const double pitch = DominantFrequency(*clip, 0, static_cast<std::size_t>(0.025 * Rate));
        // The window is 0.025 s, or 1200 frames, which separates frequencies only about 40 Hz
        // apart; hence the wide tolerance.
        EXPECT_NEAR(pitch, SoundSynth::TurnPitch(static_cast<RotationVector>(axis)), 45.0);
        // The clack, 25 ms later, is a separate, lower knock.
        const auto clack = static_cast<std::size_t>(0.025 * Rate);
        // Frames 1200 to 2400, a window as long as the first.
        EXPECT_LT(DominantFrequency(*clip, clack, clack + static_cast<std::size_t>(0.025 * Rate)), pitch);
        std::cout << "  pitch " << pitch << " Hz\n";
        // Compares with the earlier axes only, so each pair is checked once. Against an earlier
        // pitch of 1000 Hz, the new one must differ by more than 80 Hz.
        for (double other : pitches) {
            EXPECT_GT(std::fabs(pitch - other), 0.08 * other) << "each axis sounds apart";
        }
        pitches.push_back(pitch);
    }
}

TEST(SoundSynthTest, TheSolveChordRisesNoteByNoteAndFadesOut)
{
    const auto clip = SoundSynth(Rate).SolveChord();
    EXPECT_EQ(clip->Name(), "SolveChord");
    CheckClip(clip, SoundSynth::CHORD_PEAK, 1.0, 1.5);
    // The newest note's fundamental grows strongest above the ones before
    // it: compare each note's strength just before and just after it starts.
    const double notes[] = {523.25, 659.26, 783.99, 1046.50};
    const auto window = static_cast<std::size_t>(0.1 * Rate);
    // Starts at 1 because the first note has nothing before it to compare with. The notes enter
    // 0.15 s apart, at frames 7200, 14400 and 21600.
    for (int note = 1; note < 4; ++note) {
        const auto start = static_cast<std::size_t>(0.15 * note * Rate);
        // Both windows are 4800 frames long, as Strength needs for a fair comparison. The later
        // one begins 1000 frames, about 21 ms, after the entry to leave the onset out. Strength is
        // squared, so a factor of 20 means about 4.5 times the amplitude.
        EXPECT_GT(Strength(*clip, notes[note], start + 1000, start + 1000 + window),
                  20.0 * Strength(*clip, notes[note], start - window, start))
            << "note " << note << " enters at " << start;
    }
    // The tail is quieter than the arpeggio.
    const Measure whole = MeasureClip(*clip);
    double tail = 0.0;
    // Takes the peak of the last 0.1 s, which must stay under 30 % of the whole clip's peak.
    for (std::size_t i = clip->FrameCount() - window; i < clip->FrameCount(); ++i) {
        tail = std::max(tail, static_cast<double>(std::fabs(clip->Sample(i, 0))));
    }
    EXPECT_LT(tail, 0.3 * whole.peak);
}

TEST(SoundSynthTest, TheCancelTickIsLowerThanTheOkTickAndBothAreShort)
{
    const SoundSynth synth(Rate);
    const auto ok = synth.UiTick(UIElementTouchType::Ok);
    const auto cancel = synth.UiTick(UIElementTouchType::Cancel);
    EXPECT_EQ(ok->Name(), "TickOk");
    EXPECT_EQ(cancel->Name(), "TickCancel");
    CheckClip(ok, SoundSynth::TICK_PEAK, 0.03, 0.08);
    CheckClip(cancel, SoundSynth::TICK_PEAK, 0.03, 0.08);
    const double okPitch = DominantFrequency(*ok, 0, ok->FrameCount());
    const double cancelPitch = DominantFrequency(*cancel, 0, cancel->FrameCount());
    EXPECT_NEAR(okPitch, SoundSynth::TickPitch(UIElementTouchType::Ok), 60.0);
    EXPECT_NEAR(cancelPitch, SoundSynth::TickPitch(UIElementTouchType::Cancel), 60.0);
    // Compares the measured pitches, not the declared ones: the two tolerances above alone would
    // not prove that the ticks sound clearly apart.
    EXPECT_LT(cancelPitch, 0.7 * okPitch);
}

TEST(SoundSynthTest, ClipsFollowTheMixersRateAndABadRateIsRefused)
{
    const auto clip = SoundSynth(22050).TurnClick(RotationVector::Up);
    EXPECT_EQ(clip->SampleRate(), 22050);
    // The length holds in seconds, so the number of frames must follow the rate. A millisecond
    // leaves room for rounding to whole frames, each about 0.05 ms at 22050.
    EXPECT_NEAR(clip->LengthSeconds(), SoundSynth(Rate).TurnClick(RotationVector::Up)->LengthSeconds(), 1e-3);
    EXPECT_THROW(SoundSynth(0), std::invalid_argument);
}

} // namespace
