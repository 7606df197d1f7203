#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "InputField": the text entry control, with its text, caret and selection, limits, content, line, input
// and validation kinds, its value and submit events, the script validator of typed characters, focus,
// the UI events it takes and its layout values.
class O_InputField : public VovuBase {
public:
    static constexpr const char* NAME = "InputField";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
