#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The scroll view's value event (the normalised scroll position).
class O_ScrollRect_ScrollRectEvent : public VovuBase {
public:
    static constexpr const char* NAME = "ScrollRect_ScrollRectEvent";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
