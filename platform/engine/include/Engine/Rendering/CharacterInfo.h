#pragma once

#include "Runtime/Type.h"

namespace Engine {

// One character of a font's texture: its code, the size it was made at (0 for the font's own), how far
// it moves the pen, and its glyph's box about the pen on the baseline, in pixels.
struct CharacterInfo {
    int index = 0;
    int size = 0;
    int advance = 0;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;

    bool operator==(const CharacterInfo&) const = default;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::CharacterInfo);
