/*
 * Fills an area row by row from the sorted sizes, opening a new row when the current one is full,
 * and writes each place back under its original index. The running positions are 64-bit, so large
 * paddings do not overflow.
 */
#include "Rendering/TexturePacker.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace Engine {

std::optional<std::vector<TexturePacker::Place>> TexturePacker::Pack(const std::vector<Size>& sizes,
                                                                     int padding, int width, int height) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Tallest first, so each row's height is set by its first rectangle.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].height != sizes[b].height)
            return sizes[a].height > sizes[b].height;
        return sizes[a].width > sizes[b].width;
    });
    std::vector<Place> places(sizes.size());
    int64_t x = 0;
    int64_t y = 0;
    int64_t rowHeight = 0;
    for (size_t index : order) {
        const Size& size = sizes[index];
        if (size.width > width || size.height > height)
            return std::nullopt;
        // A rectangle at the start of a row never wraps, as its width was checked above. Padding
        // is not needed at the far edge: two widths of 4 with padding 2 fit exactly in 10.
        if (x > 0 && x + size.width > width) {
            y += rowHeight + padding;
            x = 0;
            rowHeight = 0;
        }
        if (y + size.height > height)
            return std::nullopt;
        places[index] = {static_cast<int>(x), static_cast<int>(y), size.width, size.height};
        x += static_cast<int64_t>(size.width) + padding;
        rowHeight = std::max<int64_t>(rowHeight, size.height);
    }
    return places;
}

} // namespace Engine
