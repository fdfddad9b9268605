#include "game/records/RememberedSettings.h"

#include "game/records/Records.h"

#include <algorithm>

namespace Glimmet {

void RememberedSettings::SetLastSize(CubeType size)
{
    if (Records::IsValidSize(size)) {
        lastSize = size;
    }
}

void RememberedSettings::SetLastShuffleCount(std::int32_t count)
{
    lastShuffleCount = std::clamp(count, ShuffleCountMin, ShuffleCountMax);
}

} // namespace Glimmet
