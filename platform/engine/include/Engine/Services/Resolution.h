#pragma once

#include "Runtime/Type.h"

#include <string>

namespace Engine {

// A screen mode: width and height in pixels and the refresh rate.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;

    int get_width() const { return width; }
    void set_width(int value) { width = value; }
    int get_height() const { return height; }
    void set_height(int value) { height = value; }
    // "1920 x 1080 @ 60Hz".
    std::string ToString() const;

    bool operator==(const Resolution&) const = default;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::Resolution);
