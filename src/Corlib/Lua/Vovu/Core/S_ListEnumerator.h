#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "ListEnumerator": the enumerator of a list, a struct the script holds in its own holder, so that
// "MoveNext" advances the script's copy and two enumerators of one list move independently.
class S_ListEnumerator : public VovuBase {
public:
    static constexpr const char* NAME = "ListEnumerator";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
