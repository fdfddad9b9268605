#include "engine/uirender/AtlasPage.h"

#include "engine/core/Throw.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>

namespace Engine {

namespace {

std::uint64_t NextPageId()
{
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

AtlasPage::AtlasPage(int pageWidth, int pageHeight, int pageChannels)
    : width(pageWidth), height(pageHeight), channels(pageChannels), id(NextPageId())
{
    if (width < 0 || height < 0 || (channels != 1 && channels != 4)) {
        Throw(std::invalid_argument("AtlasPage: bad size or channel count"));
    }
    pixels.assign(RowBytes() * static_cast<std::size_t>(height), 0);
}

void AtlasPage::Grow(int newWidth, int newHeight)
{
    newWidth = std::max(newWidth, width);
    newHeight = std::max(newHeight, height);
    if (newWidth == width && newHeight == height) {
        return;
    }
    std::vector<std::uint8_t> grown(static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(channels) *
                                        static_cast<std::size_t>(newHeight),
                                    0);
    const std::size_t newRowBytes = static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(channels);
    for (int y = 0; y < height && RowBytes() > 0; ++y) {
        std::memcpy(grown.data() + static_cast<std::size_t>(y) * newRowBytes, Row(y), RowBytes());
    }
    pixels = std::move(grown);
    width = newWidth;
    height = newHeight;
    Touch();
}

} // namespace Engine
