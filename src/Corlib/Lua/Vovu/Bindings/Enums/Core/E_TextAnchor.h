#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// Where a text sits in its rectangle.
class E_TextAnchor : public VovuBase {
public:
    static constexpr const char* NAME = "TextAnchor";

    static void Bind();
};

} // namespace Core
