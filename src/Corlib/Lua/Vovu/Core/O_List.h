#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"
#include "Runtime/List.h"

#include <cstdint>

namespace Core {

// "List": every generic list, whatever its element type. Members call the list's operations by name,
// chosen by the run-time types of the arguments, so a nil element is refused.
class O_List : public VovuBase {
public:
    static constexpr const char* NAME = "List";
    static int32_t ID;

    static void Bind();

    static const Runtime::Type& GET_TVAL(const Runtime::List& list) { return list.ElementType(); }
};

} // namespace Core
