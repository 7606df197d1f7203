#pragma once

#include <optional>
#include <vector>

namespace Engine {

// Places rectangles in an area without overlap, in rows of falling height: what atlases are made of.
class TexturePacker {
public:
    struct Size {
        int width;
        int height;
    };
    struct Place {
        int x;
        int y;
        int width;
        int height;
    };

    TexturePacker() = delete;

    // Every size placed inside `width` x `height`, `padding` pixels apart, in the order of `sizes`; none
    // when they do not all fit.
    static std::optional<std::vector<Place>> Pack(const std::vector<Size>& sizes, int padding, int width,
                                                  int height);
};

} // namespace Engine
