#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The template component of UI screens, not the engine's UI behaviour base ("EventSystems_UIBehaviour");
// all its members are those of "PrefabBehaviour".
class O_UIBehaviour : public VovuBase {
public:
    static constexpr const char* NAME = "UIBehaviour";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
