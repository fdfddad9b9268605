#pragma once

#include "game/cube/model/CubeTypes.h"

#include <cstdint>

namespace Glimmet {

// The choices the game remembers from one run to the next: sound, the
// last cube size, the last shuffle count and the colour symbols on the
// stickers. The setters hold every value to its range, so a value kept
// here is always one the game can use.
class RememberedSettings {
public:
    // The title's shuffle range (DataManager's SHUFFLE_COUNT_MIN/MAX/INIT).
    static constexpr std::int32_t ShuffleCountMin = 1;
    static constexpr std::int32_t ShuffleCountMax = 200;
    static constexpr std::int32_t ShuffleCountDefault = 100;

    bool SoundOn() const { return soundOn; }
    CubeType LastSize() const { return lastSize; }
    std::int32_t LastShuffleCount() const { return lastShuffleCount; }
    bool SymbolsOn() const { return symbolsOn; }

    void SetSoundOn(bool on) { soundOn = on; }
    // A size that is not one of the three leaves the last one as it is.
    void SetLastSize(CubeType size);
    // Held to ShuffleCountMin..ShuffleCountMax.
    void SetLastShuffleCount(std::int32_t count);
    void SetSymbolsOn(bool on) { symbolsOn = on; }

    bool operator==(const RememberedSettings&) const = default;

private:
    bool soundOn = true;
    CubeType lastSize = CubeType::Cube3X3X3;
    std::int32_t lastShuffleCount = ShuffleCountDefault;
    bool symbolsOn = false;
};

} // namespace Glimmet
