#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Quill_InputField": the rich-text package's text entry control, with its text, caret and selection as
// caret and string positions, limits, point size, caret and selection looks, focus and rich-text editing
// switches, the moves to line and text ends, focus, the UI events it takes and its layout values.
class O_Quill_InputField : public VovuBase {
public:
    static constexpr const char* NAME = "Quill_InputField";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
