#pragma once

#include "game/cube/model/CubeTypes.h"
#include "game/framework/events/UIElementTouchType.h"

#include "engine/audio/AudioClip.h"

#include <memory>

namespace Glimmet {

// The game's own sounds, made in code once at start-up as mono clips at
// the mixer's rate (no sound files to load). Each clip starts and ends in
// silence, and each peaks well under full scale, so a few of them can
// overlap before the mixer's limiter bends the sum.
//   TurnClick   a wooden click-clack, two knocks 25 ms apart (the second a
//               little lower), 110 ms; one pitch per turning axis
//   SolveChord  a bright major chord rising note by note over 0.45 s with
//               soft attacks and a gentle tail, 1.3 s
//   UiTick      a soft short tick for Ok, a lower, longer one for Cancel
class SoundSynth {
public:
    // The peaks the clips are scaled to.
    static constexpr float TURN_PEAK = 0.45f;
    static constexpr float CHORD_PEAK = 0.5f;
    static constexpr float TICK_PEAK = 0.35f;

    // Throws std::invalid_argument unless sampleRate is positive.
    explicit SoundSynth(int sampleRate);

    // The pitch of the first knock of an axis's click, in Hz.
    static float TurnPitch(RotationVector axis);
    // The pitch of a tick, in Hz.
    static float TickPitch(Orvane::UIElementTouchType type);

    // Named "Turn" + the axis ("TurnUp" … "TurnBack").
    std::shared_ptr<const Engine::AudioClip> TurnClick(RotationVector axis) const;
    // Named "SolveChord".
    std::shared_ptr<const Engine::AudioClip> SolveChord() const;
    // Named "TickOk" or "TickCancel".
    std::shared_ptr<const Engine::AudioClip> UiTick(Orvane::UIElementTouchType type) const;

private:
    int sampleRate;
};

} // namespace Glimmet
