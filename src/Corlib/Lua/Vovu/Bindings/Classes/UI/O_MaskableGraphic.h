#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "MaskableGraphic": a graphic that masks can clip; the script base of the images, texts and the
// rich-text label.
class O_MaskableGraphic : public VovuBase {
public:
    static constexpr const char* NAME = "MaskableGraphic";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
