#include "engine/platform/TouchLog.h"

#include <algorithm>

namespace Engine {

void TouchLog::Record(std::uint64_t frame)
{
    const int count = Input::TouchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.phase == TouchPhase::Stationary) {
            continue;
        }
        if (entries.size() < Capacity) {
            entries.push_back({frame, touch});
        } else {
            entries[oldest] = {frame, touch};
            oldest = (oldest + 1) % Capacity;
        }
    }
}

std::vector<TouchLog::Entry> TouchLog::Entries()
{
    std::vector<Entry> ordered(entries.size());
    std::rotate_copy(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(oldest), entries.end(),
                     ordered.begin());
    return ordered;
}

} // namespace Engine
