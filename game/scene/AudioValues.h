#pragma once

// The scene values of the sound players: each player's AudioSource volume
// (judgement, against the clips' own peaks in SoundSynth). The turn
// click sounds on every move, so it sits under the rarer solve chord.

namespace Glimmet::AudioValues {

inline constexpr float TURN_VOLUME = 0.8f;
inline constexpr float COMPLETE_VOLUME = 1.0f;
inline constexpr float UI_VOLUME = 0.8f;

} // namespace Glimmet::AudioValues
