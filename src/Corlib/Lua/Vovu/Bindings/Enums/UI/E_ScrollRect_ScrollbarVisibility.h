#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// When a scroll view's scrollbars show.
class E_ScrollRect_ScrollbarVisibility : public VovuBase {
public:
    static constexpr const char* NAME = "ScrollRect_ScrollbarVisibility";

    static void Bind();
};

} // namespace Core
