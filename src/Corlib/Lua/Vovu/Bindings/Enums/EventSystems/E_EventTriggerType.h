#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The UI events an event trigger can answer.
class E_EventTriggerType : public VovuBase {
public:
    static constexpr const char* NAME = "EventTriggerType";

    static void Bind();
};

} // namespace Core
