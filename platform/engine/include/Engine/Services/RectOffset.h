#pragma once

#include "Engine/Math/Rect.h"
#include "Runtime/Object.h"

#include <string>
#include <string_view>

namespace Engine {

// Four integer insets of a rectangle, held by reference.
class RectOffset : public Runtime::Object {
    ORRIN_OBJECT_TYPE(RectOffset)

public:
    RectOffset() = default;
    RectOffset(int left, int right, int top, int bottom)
        : left(left), right(right), top(top), bottom(bottom) {}

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int get_left() const { return left; }
    void set_left(int value) { left = value; }
    int get_right() const { return right; }
    void set_right(int value) { right = value; }
    int get_top() const { return top; }
    void set_top(int value) { top = value; }
    int get_bottom() const { return bottom; }
    void set_bottom(int value) { bottom = value; }
    int get_horizontal() const { return left + right; }
    int get_vertical() const { return top + bottom; }

    // "RectOffset (l:0 r:0 t:0 b:0)".
    std::string ToString() const override;
    // Each inset written in a number format: "D" or "Dn" (zero-padded), "Xn"/"xn" (hexadecimal), "Fn",
    // "Nn" (with thousands separators), "G" and "" (plain). Another format raises a format failure.
    std::string ToString(std::string_view format) const;
    // The rectangle grown by the insets, and shrunk by them.
    Rect Add(const Rect& rect) const;
    Rect Remove(const Rect& rect) const;
};

} // namespace Engine
