#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"
#include "Runtime/Dictionary.h"

#include <cstdint>

namespace Core {

// "Dictionary": every generic dictionary, whatever its key and value types. Members call the
// dictionary's operations by name, chosen by the run-time types of the arguments, so a nil key or value
// is refused.
class O_Dictionary : public VovuBase {
public:
    static constexpr const char* NAME = "Dictionary";
    static int32_t ID;

    static void Bind();

    static const Runtime::Type& GET_TKEY(const Runtime::Dictionary& dictionary) {
        return dictionary.KeyType();
    }
    static const Runtime::Type& GET_TVAL(const Runtime::Dictionary& dictionary) {
        return dictionary.ValueType();
    }
};

} // namespace Core
