// Typed reads and pushes of values on the current stack.
#include "Api.h"
#include "MathKinds.h"
#include "Values.h"

#include <cfloat>

using namespace nvk;
using namespace nvk::api;

namespace {

// The type of `out` selects the Values::ReadInteger that does the work. It fills a local first, so
// a refused value leaves the caller's variable as it was.
template <class T> int32_t ReadInteger(int32_t index, T* out) noexcept {
    lua_State* L = Current();
    T value;
    if (L == nullptr || out == nullptr || !ValidIndex(L, index) || !Values::ReadInteger(L, index, value))
        return 0;
    *out = value;
    return 1;
}

// Integers and floats both pass the type test, but a numeric string such as "1.5" is refused, not
// converted.
template <class T> int32_t ReadNumber(int32_t index, T* out) noexcept {
    lua_State* L = Current();
    if (L == nullptr || out == nullptr || !ValidIndex(L, index) || lua_type(L, index) != LUA_TNUMBER)
        return 0;
    lua_Number number = lua_tonumber(L, index);
    // Compiled for float and left out for double. FLT_MAX is about 3.4e38, so 1e300 becomes
    // infinity and -1e39 negative infinity. NaN fails both comparisons and stays NaN.
    if constexpr (sizeof(T) < sizeof(lua_Number)) {
        // Out of float range becomes the infinity of that sign rather than an undefined conversion.
        if (number > FLT_MAX)
            number = HUGE_VAL;
        else if (number < -FLT_MAX)
            number = -HUGE_VAL;
    }
    *out = static_cast<T>(number);
    return 1;
}

// Reads a reference value as a handle; nil reads as no handle.
int32_t ReadHandle(int32_t index, uint32_t* handle, int type) noexcept {
    // `type` is the Lua type the caller insists on, with LUA_TNONE standing for any type.
    return Guard<int32_t>(0, [&] {
        Vm* vm = Framework::OpenVm();
        if (vm == nullptr || handle == nullptr)
            return 0;
        lua_State* L = vm->Current();
        if (!ValidIndex(L, index))
            return 0;
        int actual = lua_type(L, index);
        // A typed read succeeds on nil with NVK_NO_HANDLE, so a script can pass nil for an
        // optional function or table. An untyped read skips this and sends nil to Acquire like
        // other values.
        if (actual == LUA_TNIL && type != LUA_TNONE) {
            *handle = NVK_NO_HANDLE;
            return 1;
        }
        if ((type != LUA_TNONE && actual != type) || !Room(L, 1))
            return 0;
        // Acquire takes its value off the stack, so it is given a copy and the original stays at
        // `index`.
        lua_pushvalue(L, index);
        uint32_t made = vm->Handles().Acquire(L);
        if (made == NVK_NO_HANDLE)
            return 0;
        *handle = made;
        return 1;
    });
}

// `Stored` is the component type in memory and `Out` the one the host receives. It must match how
// the class keeps its components, and there must be no more outputs than components, since neither
// is checked here.
template <class Stored, class... Out>
int32_t ReadMath(int32_t index, int32_t classId, Out*... outs) noexcept {
    lua_State* L = Current();
    // The fold tests all the outputs, so one null pointer refuses the read before any of them is
    // written.
    if (L == nullptr || ((outs == nullptr) || ...) || !ValidIndex(L, index))
        return 0;
    const auto* components = static_cast<const Stored*>(MathKinds::Components(L, index, classId));
    if (components == nullptr)
        return 0;
    // The comma fold runs from left to right and advances `slot` once per output: for x, y and z
    // the components 0, 1 and 2 are read. The order of the arguments is therefore the storage
    // order.
    size_t slot = 0;
    ((*outs = static_cast<Out>(components[slot++])), ...);
    return 1;
}

template <class Stored, class... In> int32_t PushMath(int32_t classId, In... values) noexcept {
    lua_State* L = Current();
    if (L == nullptr)
        return 0;
    // The braces keep the argument order, so the array mirrors what ReadMath reads back, and its
    // length follows from the number of arguments. The class id must belong to a kind with exactly
    // that many components.
    const Stored components[] = {static_cast<Stored>(values)...};
    return Bool(MathKinds::Push(L, classId, components));
}

// `push` must push exactly one value, since one slot is all that is reserved.
template <class Push> int32_t PushPlain(Push&& push) noexcept {
    lua_State* L = Current();
    if (L == nullptr || !Room(L, 1))
        return 0;
    push(L);
    return 1;
}

int32_t PushHandle(uint32_t handle, int type) noexcept {
    return Guard<int32_t>(0, [&] {
        Vm* vm = Framework::OpenVm();
        if (vm == nullptr)
            return 0;
        lua_State* L = vm->Current();
        // The type is checked through the handle before anything is pushed, so a mismatch returns
        // 0 with the stack untouched.
        int actual = vm->Handles().TypeOf(L, handle);
        if (actual == LUA_TNONE || (type != LUA_TNONE && actual != type))
            return 0;
        return Bool(vm->Handles().Push(L, handle));
    });
}

} // namespace

extern "C" {

NVK_EXPORT int32_t nvkLua_GetBool(int32_t index, int32_t* value) {
    lua_State* L = Current();
    // Lua truthiness does not apply: nil or the number 0 is refused, not read as false or true.
    if (L == nullptr || value == nullptr || !ValidIndex(L, index) || !lua_isboolean(L, index))
        return 0;
    *value = lua_toboolean(L, index);
    return 1;
}

// The integer readers from here to nvkLua_GetUInt64 differ in the pointer type alone, which sets
// the width that ReadInteger works with. Changing a parameter type therefore changes the read
// itself.
NVK_EXPORT int32_t nvkLua_GetInt8(int32_t index, int8_t* value) {
    return ReadInteger(index, value);
}
NVK_EXPORT int32_t nvkLua_GetInt16(int32_t index, int16_t* value) {
    return ReadInteger(index, value);
}
NVK_EXPORT int32_t nvkLua_GetInt32(int32_t index, int32_t* value) {
    return ReadInteger(index, value);
}
NVK_EXPORT int32_t nvkLua_GetInt64(int32_t index, int64_t* value) {
    return ReadInteger(index, value);
}
NVK_EXPORT int32_t nvkLua_GetUInt8(int32_t index, uint8_t* value) {
    return ReadInteger(index, value);
}
NVK_EXPORT int32_t nvkLua_GetUInt16(int32_t index, uint16_t* value) {
    return ReadInteger(index, value);
}
NVK_EXPORT int32_t nvkLua_GetUInt32(int32_t index, uint32_t* value) {
    return ReadInteger(index, value);
}
NVK_EXPORT int32_t nvkLua_GetUInt64(int32_t index, uint64_t* value) {
    return ReadInteger(index, value);
}
NVK_EXPORT int32_t nvkLua_GetFloat(int32_t index, float* value) {
    return ReadNumber(index, value);
}
// An integer on the stack is converted, and beyond 2^53 it may round; nvkLua_GetInt64 reads such
// values without that loss.
NVK_EXPORT int32_t nvkLua_GetDouble(int32_t index, double* value) {
    return ReadNumber(index, value);
}

NVK_EXPORT int32_t nvkLua_GetString(int32_t index, const char** value, int32_t* length) {
    return Guard<int32_t>(0, [&] {
        Vm* vm = Framework::OpenVm();
        if (vm == nullptr || value == nullptr)
            return 0;
        lua_State* L = vm->Current();
        if (!ValidIndex(L, index))
            return 0;
        int type = lua_type(L, index);
        // Nil counts as a successful read with a null pointer and length 0, so the result 1
        // together with null tells nil apart from a failed read, which returns 0.
        if (type == LUA_TNIL) {
            *value = nullptr;
            if (length != nullptr)
                *length = 0;
            return 1;
        }
        size_t size = 0;
        // The type is tested first because lua_tolstring converts a number in place: the stack
        // slot itself would turn into a string, which would also upset a traversal that uses it as
        // its key.
        const char* text = type == LUA_TSTRING ? lua_tolstring(L, index, &size) : nullptr;
        // The length is reported as int32_t, so a string of more than 2147483647 bytes is refused
        // instead of getting a wrapped length.
        if (text == nullptr || size > INT32_MAX)
            return 0;
        *value = vm->Owner().Keep(std::string_view(text, size));
        // The length is optional, but a caller that expects embedded zeros needs it to find the
        // real end of the text.
        if (length != nullptr)
            *length = static_cast<int32_t>(size);
        return 1;
    });
}

NVK_EXPORT int32_t nvkLua_GetLightUserData(int32_t index, void** value) {
    lua_State* L = Current();
    // Full userdata is refused, although lua_touserdata would return a pointer for it as well.
    if (L == nullptr || value == nullptr || !ValidIndex(L, index) || !lua_islightuserdata(L, index))
        return 0;
    *value = lua_touserdata(L, index);
    return 1;
}

// Returns 1 with NVK_NO_HANDLE for nil, so the result alone does not prove that there is a
// function to call. Other handles are the host's to free.
NVK_EXPORT int32_t nvkLua_GetFunction(int32_t index, uint32_t* handle) {
    return ReadHandle(index, handle, LUA_TFUNCTION);
}

NVK_EXPORT int32_t nvkLua_GetTable(int32_t index, uint32_t* handle) {
    return ReadHandle(index, handle, LUA_TTABLE);
}

// Accepts a value of any type, so the host asks nvkLuaValue_GetType what it received.
NVK_EXPORT int32_t nvkLua_GetValue(int32_t index, uint32_t* handle) {
    return ReadHandle(index, handle, LUA_TNONE);
}

NVK_EXPORT int32_t nvkLua_GetColor(int32_t index, float* r, float* g, float* b, float* a) {
    return ReadMath<float>(index, NVK_CLASS_COLOR, r, g, b, a);
}

NVK_EXPORT int32_t nvkLua_GetColor32(int32_t index, uint8_t* r, uint8_t* g, uint8_t* b, uint8_t* a) {
    // The components are stored as int32_t and narrowed to bytes here, which keeps the low eight
    // bits: a stored 300 would arrive as 44.
    return ReadMath<int32_t>(index, NVK_CLASS_COLOR32, r, g, b, a);
}

NVK_EXPORT int32_t nvkLua_GetRect(int32_t index, float* x, float* y, float* width, float* height) {
    return ReadMath<float>(index, NVK_CLASS_RECT, x, y, width, height);
}

NVK_EXPORT int32_t nvkLua_GetRectInt(int32_t index, int32_t* x, int32_t* y, int32_t* width, int32_t* height) {
    return ReadMath<int32_t>(index, NVK_CLASS_RECTINT, x, y, width, height);
}

NVK_EXPORT int32_t nvkLua_GetBounds(int32_t index, float* minX, float* minY, float* minZ, float* maxX,
                                    float* maxY, float* maxZ) {
    // Components 0 to 2 are the minimum corner and 3 to 5 the maximum corner; nvkLua_PushBounds
    // writes the same order.
    return ReadMath<float>(index, NVK_CLASS_BOUNDS, minX, minY, minZ, maxX, maxY, maxZ);
}

NVK_EXPORT int32_t nvkLua_GetPlane(int32_t index, float* distance, float* normalX, float* normalY,
                                   float* normalZ) {
    // The distance is component 0 and comes before the normal. Swapping them here without changing
    // nvkLua_PushPlane would mix up the values silently, as all four are floats.
    return ReadMath<float>(index, NVK_CLASS_PLANE, distance, normalX, normalY, normalZ);
}

NVK_EXPORT int32_t nvkLua_GetRay(int32_t index, float* originX, float* originY, float* originZ,
                                 float* directionX, float* directionY, float* directionZ) {
    // The origin takes components 0 to 2 and the direction 3 to 5, passed on as stored, without
    // normalising.
    return ReadMath<float>(index, NVK_CLASS_RAY, originX, originY, originZ, directionX, directionY,
                           directionZ);
}

NVK_EXPORT int32_t nvkLua_GetRay2D(int32_t index, float* originX, float* originY, float* directionX,
                                   float* directionY) {
    // With two axes the direction starts at component 2, not 3 as in nvkLua_GetRay.
    return ReadMath<float>(index, NVK_CLASS_RAY2D, originX, originY, directionX, directionY);
}

NVK_EXPORT int32_t nvkLua_GetVector2(int32_t index, float* x, float* y) {
    return ReadMath<float>(index, NVK_CLASS_VECTOR2, x, y);
}

NVK_EXPORT int32_t nvkLua_GetVector2Int(int32_t index, int32_t* x, int32_t* y) {
    // The integer kinds must be read as int32_t; reading them as float would reinterpret the bits
    // instead of converting the numbers.
    return ReadMath<int32_t>(index, NVK_CLASS_VECTOR2INT, x, y);
}

NVK_EXPORT int32_t nvkLua_GetVector3(int32_t index, float* x, float* y, float* z) {
    return ReadMath<float>(index, NVK_CLASS_VECTOR3, x, y, z);
}

NVK_EXPORT int32_t nvkLua_GetVector3Int(int32_t index, int32_t* x, int32_t* y, int32_t* z) {
    return ReadMath<int32_t>(index, NVK_CLASS_VECTOR3INT, x, y, z);
}

NVK_EXPORT int32_t nvkLua_GetVector4(int32_t index, float* x, float* y, float* z, float* w) {
    return ReadMath<float>(index, NVK_CLASS_VECTOR4, x, y, z, w);
}

NVK_EXPORT int32_t nvkLua_GetQuaternion(int32_t index, float* x, float* y, float* z, float* w) {
    // The w component is the last of the four, at index 3.
    return ReadMath<float>(index, NVK_CLASS_QUATERNION, x, y, z, w);
}

NVK_EXPORT int32_t nvkLua_GetMatrix4(int32_t index, float* m00, float* m01, float* m02, float* m03,
                                     float* m10, float* m11, float* m12, float* m13, float* m20, float* m21,
                                     float* m22, float* m23, float* m30, float* m31, float* m32, float* m33) {
    // The first digit of a name counts in steps of four: m01 is component 1, m10 is component 4
    // and m23 is component 2 * 4 + 3 = 11. nvkLua_PushMatrix4 relies on the same layout.
    return ReadMath<float>(index, NVK_CLASS_MATRIX4, m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22,
                           m23, m30, m31, m32, m33);
}

NVK_EXPORT int32_t nvkLua_PushNil(void) {
    return PushPlain([](lua_State* L) { lua_pushnil(L); });
}

NVK_EXPORT int32_t nvkLua_PushBool(int32_t value) {
    // The host's int32_t is reduced to true or false, so a pushed 2 reads back through
    // nvkLua_GetBool as 1.
    return PushPlain([&](lua_State* L) { lua_pushboolean(L, value != 0); });
}

// The narrower integer pushes widen to lua_Integer, which preserves sign and value, so scripts see
// a plain integer without its original width.
NVK_EXPORT int32_t nvkLua_PushInt8(int8_t value) {
    return PushPlain([&](lua_State* L) { lua_pushinteger(L, value); });
}

NVK_EXPORT int32_t nvkLua_PushInt16(int16_t value) {
    return PushPlain([&](lua_State* L) { lua_pushinteger(L, value); });
}

NVK_EXPORT int32_t nvkLua_PushInt32(int32_t value) {
    return PushPlain([&](lua_State* L) { lua_pushinteger(L, value); });
}

NVK_EXPORT int32_t nvkLua_PushInt64(int64_t value) {
    return PushPlain([&](lua_State* L) { lua_pushinteger(L, value); });
}

NVK_EXPORT int32_t nvkLua_PushUInt8(uint8_t value) {
    return PushPlain([&](lua_State* L) { lua_pushinteger(L, value); });
}

NVK_EXPORT int32_t nvkLua_PushUInt16(uint16_t value) {
    return PushPlain([&](lua_State* L) { lua_pushinteger(L, value); });
}

NVK_EXPORT int32_t nvkLua_PushUInt32(uint32_t value) {
    // Widening from an unsigned type keeps 4294967295 positive; going through int32_t first would
    // turn it into -1.
    return PushPlain([&](lua_State* L) { lua_pushinteger(L, value); });
}

// Values above INT64_MAX reach scripts as negative integers and read back unchanged.
NVK_EXPORT int32_t nvkLua_PushUInt64(uint64_t value) {
    // For example, 18446744073709551615 becomes -1 in scripts, so comparing such values there with
    // < gives the signed order.
    return PushPlain([&](lua_State* L) { lua_pushinteger(L, static_cast<lua_Integer>(value)); });
}

NVK_EXPORT int32_t nvkLua_PushFloat(float value) {
    // The float widens exactly, rounding error included: 0.1f arrives as about 0.10000000149, so a
    // script that compares it with 0.1 gets false.
    return PushPlain([&](lua_State* L) { lua_pushnumber(L, value); });
}

NVK_EXPORT int32_t nvkLua_PushDouble(double value) {
    return PushPlain([&](lua_State* L) { lua_pushnumber(L, value); });
}

// Null becomes nil and still returns 1, matching how nvkLua_GetString reads nil. The text ends at
// its first zero byte, and Lua copies it, so the host may release its buffer after the call.
NVK_EXPORT int32_t nvkLua_PushString(const char* value) {
    return PushPlain([&](lua_State* L) {
        if (value != nullptr)
            lua_pushstring(L, value);
        else
            lua_pushnil(L);
    });
}

NVK_EXPORT int32_t nvkLua_PushLightUserData(void* value) {
    // A null pointer is pushed as light userdata, not as nil, so scripts see it as a true value.
    return PushPlain([&](lua_State* L) { lua_pushlightuserdata(L, value); });
}

// Refuses a handle whose value is not a function and pushes nothing, so the host must check the
// result before it counts this as an argument.
NVK_EXPORT int32_t nvkLua_PushFunction(uint32_t handle) {
    return PushHandle(handle, LUA_TFUNCTION);
}

NVK_EXPORT int32_t nvkLua_PushTable(uint32_t handle) {
    return PushHandle(handle, LUA_TTABLE);
}

NVK_EXPORT int32_t nvkLua_PushValue(uint32_t handle) {
    // LUA_TNONE turns off the type match, but a handle for which TypeOf reports LUA_TNONE is still
    // refused.
    return PushHandle(handle, LUA_TNONE);
}

NVK_EXPORT int32_t nvkLua_PushColor(float r, float g, float b, float a) {
    return PushMath<float>(NVK_CLASS_COLOR, r, g, b, a);
}

NVK_EXPORT int32_t nvkLua_PushColor32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // The bytes are widened to int32_t, the type nvkLua_GetColor32 reads. Storing them as bytes
    // would make that read take four components for one.
    return PushMath<int32_t>(NVK_CLASS_COLOR32, r, g, b, a);
}

NVK_EXPORT int32_t nvkLua_PushRect(float x, float y, float width, float height) {
    return PushMath<float>(NVK_CLASS_RECT, x, y, width, height);
}

NVK_EXPORT int32_t nvkLua_PushRectInt(int32_t x, int32_t y, int32_t width, int32_t height) {
    // All four values stay int32_t from host to storage, so large coordinates are not rounded as
    // they could be in nvkLua_PushRect.
    return PushMath<int32_t>(NVK_CLASS_RECTINT, x, y, width, height);
}

NVK_EXPORT int32_t nvkLua_PushBounds(float minX, float minY, float minZ, float maxX, float maxY, float maxZ) {
    // The corners are stored as given; nothing here orders them, so a minimum larger than its
    // maximum passes through.
    return PushMath<float>(NVK_CLASS_BOUNDS, minX, minY, minZ, maxX, maxY, maxZ);
}

NVK_EXPORT int32_t nvkLua_PushPlane(float distance, float normalX, float normalY, float normalZ) {
    return PushMath<float>(NVK_CLASS_PLANE, distance, normalX, normalY, normalZ);
}

NVK_EXPORT int32_t nvkLua_PushRay(float originX, float originY, float originZ, float directionX,
                                  float directionY, float directionZ) {
    return PushMath<float>(NVK_CLASS_RAY, originX, originY, originZ, directionX, directionY, directionZ);
}

NVK_EXPORT int32_t nvkLua_PushRay2D(float originX, float originY, float directionX, float directionY) {
    // Four floats, as for a rectangle or a quaternion, so the class id is what tells these kinds
    // apart on the way back.
    return PushMath<float>(NVK_CLASS_RAY2D, originX, originY, directionX, directionY);
}

NVK_EXPORT int32_t nvkLua_PushVector2(float x, float y) {
    return PushMath<float>(NVK_CLASS_VECTOR2, x, y);
}

NVK_EXPORT int32_t nvkLua_PushVector2Int(int32_t x, int32_t y) {
    return PushMath<int32_t>(NVK_CLASS_VECTOR2INT, x, y);
}

NVK_EXPORT int32_t nvkLua_PushVector3(float x, float y, float z) {
    return PushMath<float>(NVK_CLASS_VECTOR3, x, y, z);
}

NVK_EXPORT int32_t nvkLua_PushVector3Int(int32_t x, int32_t y, int32_t z) {
    return PushMath<int32_t>(NVK_CLASS_VECTOR3INT, x, y, z);
}

NVK_EXPORT int32_t nvkLua_PushVector4(float x, float y, float z, float w) {
    return PushMath<float>(NVK_CLASS_VECTOR4, x, y, z, w);
}

NVK_EXPORT int32_t nvkLua_PushQuaternion(float x, float y, float z, float w) {
    return PushMath<float>(NVK_CLASS_QUATERNION, x, y, z, w);
}

NVK_EXPORT int32_t nvkLua_PushMatrix4(float m00, float m01, float m02, float m03, float m10, float m11,
                                      float m12, float m13, float m20, float m21, float m22, float m23,
                                      float m30, float m31, float m32, float m33) {
    // The sixteen values must stay in the order that nvkLua_GetMatrix4 reads. They share one type,
    // so a swapped pair would still compile and show up as a wrong transform.
    return PushMath<float>(NVK_CLASS_MATRIX4, m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22, m23, m30,
                           m31, m32, m33);
}

} // extern "C"
