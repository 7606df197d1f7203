#pragma once

#include "Corlib/Lua/LuaMathKind.h"
#include "Corlib/Lua/LuaStack.h"

#include <cstdint>

namespace Core {

// The engine's math values on the VM stack, each crossing as the components its record lists: bounds as
// minimum then maximum, a plane as distance then normal, a matrix row by row. Reads normalise plane
// normals and ray directions and turn minimum and maximum into centre and extents; pushes send the values
// as held.
class LuaMath : public LuaStack {
public:
    // Per kind: TryGetVector3, GetVector3 (asserted), IsVector3 (the exact class: a table with the same
    // fields is not a math value), and Push. TryGetMath reads any kind by overload.
#define ORRIN_MATH_KIND_MEMBERS(T, NAME)                                                                     \
    static bool TryGetMath(int32_t index, Engine::T& value);                                                 \
    static bool TryGet##NAME(int32_t index, Engine::T& value) {                                              \
        return TryGetMath(index, value);                                                                     \
    }                                                                                                        \
    static Engine::T Get##NAME(int32_t index) {                                                              \
        return Asserted<Engine::T>(index);                                                                   \
    }                                                                                                        \
    static bool Is##NAME(int32_t index) {                                                                    \
        return IsUserData(index, LuaClassId::NAME, false);                                                   \
    }                                                                                                        \
    static void Push(const Engine::T& value);
    ORRIN_MATH_KINDS(ORRIN_MATH_KIND_MEMBERS)
#undef ORRIN_MATH_KIND_MEMBERS
    using LuaStack::Push;

private:
    template <class T> static T Asserted(int32_t index) {
        T value{};
        AssertMath(TryGetMath(index, value));
        return value;
    }
    static void AssertMath(bool ok);
};

} // namespace Core
