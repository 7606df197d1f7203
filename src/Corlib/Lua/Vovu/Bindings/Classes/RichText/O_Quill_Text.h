#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Quill_Text": the base of the rich-text labels, holding what every label variant shares; the declared
// type of label arguments and results.
class O_Quill_Text : public VovuBase {
public:
    static constexpr const char* NAME = "Quill_Text";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
