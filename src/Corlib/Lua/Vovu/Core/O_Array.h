#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"
#include "Runtime/Array.h"

#include <cstdint>

namespace Core {

// "Array": every one-dimensional array, whatever its element type, which travels as a class id.
// Members use the array's own operations; elements are zero-based.
class O_Array : public VovuBase {
public:
    static constexpr const char* NAME = "Array";
    static int32_t ID;

    static void Bind();

    static const Runtime::Type& GET_TVAL(const Runtime::Array& array) { return array.ElementType(); }
};

} // namespace Core
