#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "DictionaryEnumerator": the enumerator of a dictionary, held by the script like "ListEnumerator".
class S_DictionaryEnumerator : public VovuBase {
public:
    static constexpr const char* NAME = "DictionaryEnumerator";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
