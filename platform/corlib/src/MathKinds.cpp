/*
 * Gives Lua its math value types as full userdata, a header followed by 4-byte components, all
 * described by the KINDS table. Install has to run before values are made: it builds a metatable
 * and a constructor global per kind and records the metatables in s_installed, which Create and
 * Components rely on. Every closure carries its row number in KINDS as an upvalue, so one set of C
 * functions serves all kinds. Values are made through Create, whether by the host, a constructor
 * or an operator, and Components checks the metatable before a value's memory is read.
 */
#include "MathKinds.h"

#include "UserDataLayout.h"
#include "corlib/nvk.h"

#include <cstdio>
#include <cstring>

namespace nvk {

namespace {

using C = MathKinds::Component;

// The rows must stay in class id order without gaps, because Find computes the row from the id
// instead of searching. The field order is the memory order of the components and also the
// argument order of the constructors.
const MathKinds::Kind KINDS[] = {
    {NVK_CLASS_COLOR, "Color", 4, C::Float, {"r", "g", "b", "a"}},
    {NVK_CLASS_COLOR32, "Color32", 4, C::Byte, {"r", "g", "b", "a"}},
    {NVK_CLASS_RECT, "Rect", 4, C::Float, {"x", "y", "width", "height"}},
    {NVK_CLASS_RECTINT, "RectInt", 4, C::Int, {"x", "y", "width", "height"}},
    {NVK_CLASS_BOUNDS, "Bounds", 6, C::Float, {"minX", "minY", "minZ", "maxX", "maxY", "maxZ"}},
    {NVK_CLASS_PLANE, "Plane", 4, C::Float, {"distance", "normalX", "normalY", "normalZ"}},
    {NVK_CLASS_RAY,
     "Ray",
     6,
     C::Float,
     {"originX", "originY", "originZ", "directionX", "directionY", "directionZ"}},
    {NVK_CLASS_RAY2D, "Ray2D", 4, C::Float, {"originX", "originY", "directionX", "directionY"}},
    {NVK_CLASS_VECTOR2, "Vector2", 2, C::Float, {"x", "y"}},
    {NVK_CLASS_VECTOR2INT, "Vector2Int", 2, C::Int, {"x", "y"}},
    {NVK_CLASS_VECTOR3, "Vector3", 3, C::Float, {"x", "y", "z"}},
    {NVK_CLASS_VECTOR3INT, "Vector3Int", 3, C::Int, {"x", "y", "z"}},
    {NVK_CLASS_VECTOR4, "Vector4", 4, C::Float, {"x", "y", "z", "w"}},
    {NVK_CLASS_QUATERNION, "Quaternion", 4, C::Float, {"x", "y", "z", "w"}},
    {NVK_CLASS_MATRIX4,
     "Matrix4",
     16,
     C::Float,
     {"m00", "m01", "m02", "m03", "m10", "m11", "m12", "m13", "m20", "m21", "m22", "m23", "m30", "m31", "m32",
      "m33"}},
};

// Component-wise arithmetic makes sense for these only.
bool IsVectorLike(int32_t classId) {
    // Each kind listed here must have Float components: the arithmetic functions reach the memory
    // through Floats, which would read the bits of an Int or Byte kind as floats.
    return classId == NVK_CLASS_VECTOR2 || classId == NVK_CLASS_VECTOR3 || classId == NVK_CLASS_VECTOR4 ||
           classId == NVK_CLASS_COLOR;
}

constexpr int KIND_COUNT = static_cast<int>(sizeof KINDS / sizeof KINDS[0]);

// The installed VM's metatables (there is one VM at a time), anchored in its registry, and the interned
// texts of each kind's field names. A push sets its metatable from the registry's array part and a read
// compares a value's metatable by address, so neither hashes a key; a field name given as a string is
// found by comparing addresses, as Lua keeps one copy of each short string.
struct Installed {
    int metatableRefs[KIND_COUNT] = {};
    const void* metatables[KIND_COUNT] = {};
    const char* fieldNames[KIND_COUNT][16] = {};
};
Installed s_installed;

// Works only for a reference into KINDS itself; a copied Kind would give a meaningless index.
int KindIndex(const MathKinds::Kind& kind) {
    return static_cast<int>(&kind - KINDS);
}

// The upvalue is the row number that Install bound to the closure, so this may be called only from
// functions registered there.
const MathKinds::Kind& KindOf(lua_State* L) {
    return KINDS[lua_tointeger(L, lua_upvalueindex(1))];
}

// Raises a Lua error unless the value is of exactly this kind, so callers can use the result
// without a null test.
float* Floats(lua_State* L, int index, const MathKinds::Kind& kind) {
    auto* components = static_cast<float*>(MathKinds::Components(L, index, kind.classId));
    if (components == nullptr)
        luaL_typeerror(L, index, kind.name);
    return components;
}

// The slot of the component named by the string at `index`, or -1.
int FieldSlot(lua_State* L, const MathKinds::Kind& kind, int index) {
    // Tested first because lua_tostring would convert a number in place; a numeric key is
    // therefore never taken for a field name.
    if (lua_type(L, index) != LUA_TSTRING)
        return -1;
    const char* name = lua_tostring(L, index);
    const char* const* interned = s_installed.fieldNames[KindIndex(kind)];
    for (int slot = 0; slot < kind.count; ++slot)
        if (interned[slot] == name)
            return slot;
    // Fallback by content, for a name whose address did not match; an unknown name passes through
    // both loops before -1 is returned.
    for (int slot = 0; slot < kind.count; ++slot)
        if (std::strcmp(kind.fields[slot], name) == 0)
            return slot;
    return -1;
}

} // namespace

// Maps the id to its row by subtraction: the id of Color gives row 0, the next id row 1. Ids
// outside the range give null.
const MathKinds::Kind* MathKinds::Find(int32_t classId) noexcept {
    if (classId < NVK_CLASS_COLOR || classId > NVK_CLASS_MATRIX4)
        return nullptr;
    return &KINDS[classId - NVK_CLASS_COLOR];
}

void MathKinds::Install(lua_State* L) {
    // Drops the addresses and references of an earlier VM, which mean nothing in the new one.
    s_installed = {};
    for (lua_Integer k = 0; k < KIND_COUNT; ++k) {
        const Kind& kind = KINDS[k];
        lua_createtable(L, 1, 12);
        lua_pushinteger(L, kind.classId);
        lua_rawseti(L, -2, UserDataLayout::CLASS_SLOT);
        lua_pushstring(L, kind.name);
        lua_setfield(L, -2, "__name");
        // A reference from the registry keeps each field name's interned text.
        for (int slot = 0; slot < kind.count; ++slot) {
            // The pointer stays valid only while Lua keeps the string, hence the reference taken
            // next, which also pops the string and leaves the metatable on top again.
            s_installed.fieldNames[k][slot] = lua_pushstring(L, kind.fields[slot]);
            luaL_ref(L, LUA_REGISTRYINDEX);
        }
        const struct {
            const char* event;
            lua_CFunction function;
            bool vectorOnly;
        } events[] = {{"__index", &Index, false}, {"__newindex", &NewIndex, false},
                      {"__eq", &Equal, false},    {"__tostring", &ToString, false},
                      {"__add", &Add, true},      {"__sub", &Sub, true},
                      {"__mul", &Mul, true},      {"__div", &Div, true},
                      {"__unm", &Unm, true}};
        for (const auto& event : events) {
            if (event.vectorOnly && !IsVectorLike(kind.classId))
                continue;
            // The row number becomes the closure's upvalue, which KindOf reads back.
            lua_pushinteger(L, k);
            lua_pushcclosure(L, event.function, 1);
            lua_setfield(L, -2, event.event);
        }
        // The address has to be taken before luaL_ref, which pops the table. The reference then
        // keeps the table alive, so the address cannot be reused by another one.
        s_installed.metatables[k] = lua_topointer(L, -1);
        s_installed.metatableRefs[k] = luaL_ref(L, LUA_REGISTRYINDEX);

        // The global is a table holding New, with a metatable whose __call makes the table itself
        // callable. Vector3.New(1, 2, 3) and Vector3(1, 2, 3) thus build the same value through
        // two entry points.
        lua_createtable(L, 0, 1);
        lua_pushinteger(L, k);
        lua_pushcclosure(L, &New, 1);
        lua_setfield(L, -2, "New");
        lua_createtable(L, 0, 1);
        lua_pushinteger(L, k);
        lua_pushcclosure(L, &Call, 1);
        lua_setfield(L, -2, "__call");
        lua_setmetatable(L, -2);
        lua_setglobal(L, kind.name);
    }
}

// Leaves the new userdata on the stack and returns its component memory, which is not initialised:
// the caller has to fill it. Components take 4 bytes each, bytes included, so a Color32 needs 16
// bytes after the header. Uses two stack slots while it sets the metatable.
void* MathKinds::Create(lua_State* L, const Kind& kind) {
    void* block = lua_newuserdatauv(L, sizeof(UserDataHeader) + static_cast<size_t>(kind.count) * 4, 0);
    auto* header = static_cast<UserDataHeader*>(block);
    header->magic = UserDataLayout::MATH_MAGIC;
    header->classId = kind.classId;
    lua_rawgeti(L, LUA_REGISTRYINDEX, s_installed.metatableRefs[KindIndex(kind)]);
    lua_setmetatable(L, -2);
    return header + 1;
}

bool MathKinds::Push(lua_State* L, int32_t classId, const void* components) {
    const Kind* kind = Find(classId);
    // The two slots are for the userdata and the metatable that Create pushes. On false nothing
    // has been pushed.
    if (kind == nullptr || !lua_checkstack(L, 2))
        return false;
    std::memcpy(Create(L, *kind), components, static_cast<size_t>(kind->count) * 4);
    return true;
}

void* MathKinds::Components(lua_State* L, int index, int32_t classId) noexcept {
    const Kind* kind = Find(classId);
    if (kind == nullptr || lua_type(L, index) != LUA_TUSERDATA || !lua_getmetatable(L, index))
        return nullptr;
    // The metatable's address identifies the kind, so a Vector4 is not accepted as a Quaternion
    // although both hold four floats, and foreign userdata is turned away before its memory is
    // read.
    bool same = lua_topointer(L, -1) == s_installed.metatables[KindIndex(*kind)];
    lua_pop(L, 1);
    if (!same)
        return nullptr;
    // Read after the pop, so that a negative index means the same value as it did on entry.
    return static_cast<UserDataHeader*>(lua_touserdata(L, index)) + 1;
}

void MathKinds::StoreComponent(lua_State* L, const Kind& kind, void* components, int slot, int index) {
    if (kind.component == Component::Float) {
        static_cast<float*>(components)[slot] = static_cast<float>(luaL_checknumber(L, index));
        return;
    }
    // The integer is checked in full width before it is narrowed, so 256 for a Color32 component
    // raises an error instead of wrapping, and the old component stays as it was.
    lua_Integer value = luaL_checkinteger(L, index);
    lua_Integer low = kind.component == Component::Byte ? 0 : INT32_MIN;
    lua_Integer high = kind.component == Component::Byte ? 255 : INT32_MAX;
    luaL_argcheck(L, value >= low && value <= high, index, "component out of range");
    static_cast<int32_t*>(components)[slot] = static_cast<int32_t>(value);
}

void MathKinds::PushComponent(lua_State* L, const Kind& kind, const void* components, int slot) {
    if (kind.component == Component::Float)
        lua_pushnumber(L, static_cast<const float*>(components)[slot]);
    else
        lua_pushinteger(L, static_cast<const int32_t*>(components)[slot]);
}

// Builds a value from the arguments starting at `first`. Missing ones stay zero: Vector3(1, 2)
// gives (1, 2, 0), and Color(1, 0, 0) has an alpha of 0. More arguments than components raise an
// error.
int MathKinds::Construct(lua_State* L, const Kind& kind, int first) {
    // Counted before Create pushes the new value, which would otherwise be taken for an argument.
    int given = lua_gettop(L) - first + 1;
    luaL_argcheck(L, given <= kind.count, first + kind.count, "too many components");
    int32_t zero[16] = {};
    void* components = Create(L, kind);
    std::memcpy(components, zero, static_cast<size_t>(kind.count) * 4);
    for (int slot = 0; slot < given; ++slot)
        StoreComponent(L, kind, components, slot, first + slot);
    return 1;
}

int MathKinds::New(lua_State* L) {
    return Construct(L, KindOf(L), 1);
}

// Arguments start at 2 because __call receives the called table itself as the first one.
int MathKinds::Call(lua_State* L) {
    return Construct(L, KindOf(L), 2);
}

int MathKinds::Index(lua_State* L) {
    const Kind& kind = KindOf(L);
    const void* components = Components(L, 1, kind.classId);
    int slot = components != nullptr ? FieldSlot(L, kind, 2) : -1;
    // Returning no result makes an unknown field read as nil, whereas NewIndex raises an error for
    // one.
    if (slot < 0)
        return 0;
    PushComponent(L, kind, components, slot);
    return 1;
}

int MathKinds::NewIndex(lua_State* L) {
    const Kind& kind = KindOf(L);
    void* components = Components(L, 1, kind.classId);
    int slot = FieldSlot(L, kind, 2);
    if (components == nullptr || slot < 0)
        return luaL_error(L, "%s has no component %s", kind.name,
                          lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : luaL_typename(L, 2));
    StoreComponent(L, kind, components, slot, 3);
    return 0;
}

// Lua also calls this for two userdata of different kinds; Components then gives null for one of
// them and the result is false. Floats compare by ==, so 0.0 equals -0.0, while two separate
// values holding NaN differ.
int MathKinds::Equal(lua_State* L) {
    const Kind& kind = KindOf(L);
    const void* a = Components(L, 1, kind.classId);
    const void* b = Components(L, 2, kind.classId);
    bool equal = a != nullptr && b != nullptr;
    for (int slot = 0; equal && slot < kind.count; ++slot)
        equal = kind.component == Component::Float
                    ? static_cast<const float*>(a)[slot] == static_cast<const float*>(b)[slot]
                    : static_cast<const int32_t*>(a)[slot] == static_cast<const int32_t*>(b)[slot];
    lua_pushboolean(L, equal);
    return 1;
}

// Builds text such as Vector3(1, 2.5, 0). The separator is printed in front of each component,
// with the opening bracket taking its place for the first.
int MathKinds::ToString(lua_State* L) {
    const Kind& kind = KindOf(L);
    const void* components = Components(L, 1, kind.classId);
    if (components == nullptr)
        return luaL_typeerror(L, 1, kind.name);
    luaL_Buffer buffer;
    luaL_buffinit(L, &buffer);
    luaL_addstring(&buffer, kind.name);
    for (int slot = 0; slot < kind.count; ++slot) {
        char text[32];
        if (kind.component == Component::Float)
            std::snprintf(text, sizeof text, "%s%.7g", slot == 0 ? "(" : ", ",
                          static_cast<double>(static_cast<const float*>(components)[slot]));
        else
            std::snprintf(text, sizeof text, "%s%d", slot == 0 ? "(" : ", ",
                          static_cast<const int32_t*>(components)[slot]);
        luaL_addstring(&buffer, text);
    }
    luaL_addchar(&buffer, ')');
    luaL_pushresult(&buffer);
    return 1;
}

// Both operands must be of the closure's own kind, so adding a number to a vector raises a type
// error. The operands are left unchanged and the result is a new value.
template <class Op> int MathKinds::Combine(lua_State* L, Op op) {
    const Kind& kind = KindOf(L);
    const float* a = Floats(L, 1, kind);
    const float* b = Floats(L, 2, kind);
    auto* result = static_cast<float*>(Create(L, kind));
    for (int slot = 0; slot < kind.count; ++slot)
        result[slot] = op(a[slot], b[slot]);
    return 1;
}

int MathKinds::Add(lua_State* L) {
    return Combine(L, [](float a, float b) { return a + b; });
}

int MathKinds::Sub(lua_State* L) {
    return Combine(L, [](float a, float b) { return a - b; });
}

int MathKinds::Mul(lua_State* L) {
    const Kind& kind = KindOf(L);
    // The factor may stand on either side. For 2 * v the value is argument 2 and the number
    // argument 3 - 2 = 1; for v * 2 it is the reverse. Two vectors fail at the number check.
    int value = lua_type(L, 1) == LUA_TNUMBER ? 2 : 1;
    const float* a = Floats(L, value, kind);
    auto factor = static_cast<float>(luaL_checknumber(L, 3 - value));
    auto* result = static_cast<float*>(Create(L, kind));
    for (int slot = 0; slot < kind.count; ++slot)
        result[slot] = a[slot] * factor;
    return 1;
}

// Only value / number works; with the number on the left, the check of argument 1 raises an error.
// A zero divisor raises none and gives infinities or NaN.
int MathKinds::Div(lua_State* L) {
    const Kind& kind = KindOf(L);
    const float* a = Floats(L, 1, kind);
    auto divisor = static_cast<float>(luaL_checknumber(L, 2));
    auto* result = static_cast<float*>(Create(L, kind));
    for (int slot = 0; slot < kind.count; ++slot)
        result[slot] = a[slot] / divisor;
    return 1;
}

// Lua passes the operand of a unary minus twice, so only argument 1 is read.
int MathKinds::Unm(lua_State* L) {
    const Kind& kind = KindOf(L);
    const float* a = Floats(L, 1, kind);
    auto* result = static_cast<float*>(Create(L, kind));
    for (int slot = 0; slot < kind.count; ++slot)
        result[slot] = -a[slot];
    return 1;
}

} // namespace nvk
