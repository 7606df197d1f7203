#pragma once

#include <lua.hpp>

#include <cstdint>

namespace nvk {

// The engine's math values (class ids 20..34): full userdata holding their components, copied by value on
// every push. Scripts read and write components by name and make values with Vector3(x, y, z) or Vector3.New.
class MathKinds {
public:
    enum class Component { Float, Int, Byte };

    struct Kind {
        int32_t classId;
        const char* name;
        int count;
        Component component;
        const char* fields[16];
    };

    static void Install(lua_State* L);
    static const Kind* Find(int32_t classId) noexcept;

    // Pushes a new value; `components` holds `count` floats or int32 values by the kind's component type.
    static bool Push(lua_State* L, int32_t classId, const void* components);
    // The components of the value at `index` when it is a math value of exactly `classId`, else null.
    static void* Components(lua_State* L, int index, int32_t classId) noexcept;

private:
    static int New(lua_State* L);
    static int Call(lua_State* L);
    static int Index(lua_State* L);
    static int NewIndex(lua_State* L);
    static int Equal(lua_State* L);
    static int ToString(lua_State* L);
    static int Add(lua_State* L);
    static int Sub(lua_State* L);
    static int Mul(lua_State* L);
    static int Div(lua_State* L);
    static int Unm(lua_State* L);
    static int Construct(lua_State* L, const Kind& kind, int first);
    // A new value of the kind whose components combine those of the two operands slot by slot.
    template <class Op> static int Combine(lua_State* L, Op op);
    static void* Create(lua_State* L, const Kind& kind);
    static void StoreComponent(lua_State* L, const Kind& kind, void* components, int slot, int index);
    static void PushComponent(lua_State* L, const Kind& kind, const void* components, int slot);
};

} // namespace nvk
