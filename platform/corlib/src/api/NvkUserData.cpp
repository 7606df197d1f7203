// Userdata of registered classes, named by object id.
#include "Api.h"
#include "Values.h"

using namespace nvk;
using namespace nvk::api;

namespace {

// Our userdata of a live object at `index`, or null. Only corlib makes userdata of this size and magic, and
// a live id whose class and serial the header repeats names exactly one of them, so the metatable's marker
// need not be read as well: this is the hot check of every bound call's receiver and every object push.
ObjectUserData* LiveObjectAt(lua_State* L, int index, const Vm& vm) noexcept {
    if (lua_type(L, index) != LUA_TUSERDATA || lua_rawlen(L, index) < sizeof(ObjectUserData))
        return nullptr;
    auto* object = static_cast<ObjectUserData*>(lua_touserdata(L, index));
    if (object->header.magic != UserDataLayout::OBJECT_MAGIC ||
        !vm.Ids().Names(object->objectId, object->header.classId, object->serial))
        return nullptr;
    return object;
}

// The live userdata of `objectId` whose header still names it, or null.
ObjectUserData* LiveObject(lua_State* L, int index, const Vm& vm, int32_t objectId) noexcept {
    ObjectUserData* object = LiveObjectAt(L, index, vm);
    return object != nullptr && object->objectId == objectId ? object : nullptr;
}

} // namespace

extern "C" {

// The id passed in (the object's earlier id) is not reused: its old userdata may still await collection.
NVK_EXPORT int32_t nvkLua_CreateUserData(int32_t classId, int32_t* objectId) {
    return Guard<int32_t>(0, [&] {
        Vm* vm = Framework::OpenVm();
        if (vm == nullptr || objectId == nullptr || !vm->Classes().IsRegistered(classId))
            return 0;
        lua_State* L = vm->Current();
        if (!Room(L, 4) || !vm->Classes().PushMetatable(L, classId))
            return 0;
        uint32_t serial = 0;
        int32_t id = vm->Ids().Acquire(classId, serial);
        if (id == 0) {
            lua_pop(L, 1);
            Log::Error("no object id left for a new userdata");
            return 0;
        }
        auto* object = static_cast<ObjectUserData*>(lua_newuserdatauv(L, sizeof(ObjectUserData), 0));
        *object = ObjectUserData{{UserDataLayout::OBJECT_MAGIC, classId}, id, serial};
        lua_insert(L, -2);
        lua_setmetatable(L, -2);
        lua_rawgeti(L, LUA_REGISTRYINDEX, vm->Ids().WeakTableRef());
        lua_pushvalue(L, -2);
        lua_rawseti(L, -2, id);
        lua_pop(L, 1);
        *objectId = id;
        return 1;
    });
}

NVK_EXPORT int32_t nvkLua_PushUserData(int32_t classId, int32_t objectId) {
    Vm* vm = Framework::OpenVm();
    if (vm == nullptr || !vm->Ids().IsLive(objectId) ||
        !vm->Classes().IsA(vm->Ids().ClassOf(objectId), classId))
        return 0;
    lua_State* L = vm->Current();
    if (!Room(L, 2))
        return 0;
    lua_rawgeti(L, LUA_REGISTRYINDEX, vm->Ids().WeakTableRef());
    lua_rawgeti(L, -1, objectId);
    lua_remove(L, -2);
    if (LiveObject(L, -1, *vm, objectId) != nullptr)
        return 1;
    lua_pop(L, 1);
    return 0;
}

NVK_EXPORT int32_t nvkLua_GetUserData(int32_t index, int32_t classId, int32_t* objectId) {
    Vm* vm = Framework::OpenVm();
    if (vm == nullptr || objectId == nullptr)
        return 0;
    lua_State* L = vm->Current();
    if (!ValidIndex(L, index))
        return 0;
    const ObjectUserData* object = LiveObjectAt(L, index, *vm);
    if (object == nullptr || !vm->Classes().IsA(object->header.classId, classId))
        return 0;
    *objectId = object->objectId;
    return 1;
}

// A finalizer that resurrects the userdata must not see it as the object any more, whose id may be reused:
// the header is cleared wherever the userdata is still reachable (the weak table, or the finalizer's own
// frame).
NVK_EXPORT int32_t nvkLua_DeleteUserData(int32_t classId, int32_t objectId) {
    Vm* vm = Framework::OpenVm();
    if (vm == nullptr || !vm->Ids().IsLive(objectId) ||
        !vm->Classes().IsA(vm->Ids().ClassOf(objectId), classId))
        return 0;
    lua_State* L = vm->Current();
    if (!Room(L, 3))
        return 0;
    lua_rawgeti(L, LUA_REGISTRYINDEX, vm->Ids().WeakTableRef());
    lua_rawgeti(L, -1, objectId);
    if (ObjectUserData* object = LiveObject(L, -1, *vm, objectId))
        object->objectId = 0;
    lua_pop(L, 1);
    lua_pushnil(L);
    lua_rawseti(L, -2, objectId);
    lua_pop(L, 1);
    for (int slot = lua_gettop(L); slot >= 1; --slot)
        if (ObjectUserData* object = LiveObject(L, slot, *vm, objectId))
            object->objectId = 0;
    vm->Ids().Release(objectId);
    return 1;
}

NVK_EXPORT int32_t nvkLua_IsUserData(int32_t index, int32_t classId, int32_t inherit) {
    Vm* vm = Framework::OpenVm();
    if (vm == nullptr)
        return 0;
    lua_State* L = vm->Current();
    if (!ValidIndex(L, index) || lua_type(L, index) != LUA_TUSERDATA)
        return 0;
    if (classId == NVK_CLASS_USERDATA)
        return 1;
    int32_t actual = Values::MarkerOf(L, index);
    if (actual == 0)
        return 0;
    if (actual == classId)
        return 1;
    return Bool(inherit != 0 && actual >= NVK_CLASS_FIRST_REGISTERED && vm->Classes().IsA(actual, classId));
}

} // extern "C"
