/*
 * Registers host classes and modules and builds the metatables of their userdata. Each class or
 * module owns several Lua tables, held by registry refs. A Begin call opens one scope at a time,
 * the Add functions write into that scope's tables, and the matching End call closes it.
 * Registering a class or storing into an Object scope raises generation_, and PushMetatable
 * rebuilds a cached metatable whose stamp differs from it. Bases are kept as names and turned into
 * ids by BaseOf on demand.
 */
#include "ClassRegistry.h"

#include "ClassEvents.h"
#include "HostCall.h"
#include "Log.h"

#include <cstring>
#include <exception>

namespace nvk {

namespace {

// Indexed by class id, so the order is fixed: "Nil" is 1 and "Bool" is 2. Entry 0 answers
// NameOf(0), while IdOf starts its scan at 1 because 0 is its result for an unknown name.
const char* const BUILTIN_NAMES[NVK_CLASS_FIRST_REGISTERED] = {
    "None",    "Nil",        "Bool",    "Char",          "Int8",    "Int16",      "Int32",
    "Int64",   "UInt8",      "UInt16",  "UInt32",        "UInt64",  "Float",      "Double",
    "String",  "Function",   "Table",   "LightUserData", "Thread",  "UserData",   "Color",
    "Color32", "Rect",       "RectInt", "Bounds",        "Plane",   "Ray",        "Ray2D",
    "Vector2", "Vector2Int", "Vector3", "Vector3Int",    "Vector4", "Quaternion", "Matrix4"};

// Global reads and writes that no metatable on _G can intercept.
int RawGetGlobal(lua_State* L, const char* name) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    lua_pushstring(L, name);
    int type = lua_rawget(L, -2);
    // Only the globals table is removed. The value stays on the stack even when it is nil, so a
    // caller that just tests the type must still pop it.
    lua_remove(L, -2);
    return type;
}

void RawSetGlobal(lua_State* L, const char* name) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    lua_pushstring(L, name);
    // The value now lies under the globals table and the name. The last pop drops it together with
    // the table, so the caller's value is consumed.
    lua_pushvalue(L, -3);
    lua_rawset(L, -3);
    lua_pop(L, 2);
}

} // namespace

int ClassRegistry::NewRef(lua_State* L) {
    lua_createtable(L, 0, 0);
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

// Returns the new id, or -1 when the name is empty, taken, or another registration is still
// running. The flag is cleared on the exception path too, otherwise one failed allocation would
// block every later registration.
int32_t ClassRegistry::Register(lua_State* L, const char* name, const char* baseName) {
    // A finalizer run by an allocation below must not take the same id.
    if (registering_ || name == nullptr || *name == '\0' || IdOf(name) != 0 ||
        modules_.count(std::string_view(name)) != 0)
        return -1;
    registering_ = true;
    try {
        int32_t id = RegisterNew(L, name, baseName);
        registering_ = false;
        return id;
    } catch (...) {
        registering_ = false;
        throw;
    }
}

int32_t ClassRegistry::RegisterNew(lua_State* L, const char* name, const char* baseName) {
    if (!lua_checkstack(L, 8))
        return -1;
    if (RawGetGlobal(L, name) != LUA_TNIL) {
        lua_pop(L, 1);
        return -1;
    }
    lua_pop(L, 1);
    // Ids follow the position in classes_, which Find relies on: the first class gets
    // NVK_CLASS_FIRST_REGISTERED and the third gets that plus 2.
    auto id = static_cast<int32_t>(NVK_CLASS_FIRST_REGISTERED + classes_.size());

    lua_createtable(L, 0, 4);
    lua_createtable(L, 0, 2);
    // The closures carry the id and not a ClassInfo pointer, since growth of classes_ moves the
    // records.
    lua_pushinteger(L, id);
    lua_pushcclosure(L, &ClassEvents::StaticIndex, 1);
    lua_setfield(L, -2, "__index");
    lua_pushinteger(L, id);
    lua_pushcclosure(L, &ClassEvents::StaticNewIndex, 1);
    lua_setfield(L, -2, "__newindex");
    lua_setmetatable(L, -2);
    // Two references are needed: RawSetGlobal consumes one and luaL_ref below the other.
    lua_pushvalue(L, -1);
    RawSetGlobal(L, name);
    ClassInfo info;
    info.staticRef = luaL_ref(L, LUA_REGISTRYINDEX);
    info.staticGettersRef = NewRef(L);
    info.staticSettersRef = NewRef(L);
    info.membersRef = NewRef(L);
    info.gettersRef = NewRef(L);
    info.settersRef = NewRef(L);
    info.id = id;
    info.name = name;
    // A class that names itself counts as having no base, which keeps it from becoming its own
    // ancestor.
    if (baseName != nullptr && std::strcmp(baseName, name) != 0)
        info.baseName = baseName;
    classes_.push_back(std::move(info));
    byName_.emplace(name, id);
    // The new class may be the base that an earlier class named in vain, so metatables built
    // without it must count as outdated.
    ++generation_;
    return id;
}

// Builtin ids give null as well, since they have no record. The pointer holds only until the next
// registration, which may move the records.
const ClassInfo* ClassRegistry::Find(int32_t id) const noexcept {
    if (id < NVK_CLASS_FIRST_REGISTERED ||
        id - NVK_CLASS_FIRST_REGISTERED >= static_cast<int32_t>(classes_.size()))
        return nullptr;
    return &classes_[id - NVK_CLASS_FIRST_REGISTERED];
}

ClassInfo* ClassRegistry::FindMutable(int32_t id) noexcept {
    return const_cast<ClassInfo*>(Find(id));
}

int32_t ClassRegistry::IdOf(std::string_view name) const noexcept {
    auto it = byName_.find(name);
    if (it != byName_.end())
        return it->second;
    for (int32_t id = 1; id < NVK_CLASS_FIRST_REGISTERED; ++id)
        if (name == BUILTIN_NAMES[id])
            return id;
    return 0;
}

// A baseId of -1 means not resolved yet, 0 means no base, and a positive value is the cached
// answer. Only registered classes are searched, so a builtin name does not resolve as a base.
int32_t ClassRegistry::BaseOf(int32_t id) noexcept {
    ClassInfo* info = FindMutable(id);
    if (info == nullptr)
        return 0;
    if (info->baseId >= 0)
        return info->baseId;
    if (info->baseName.empty()) {
        info->baseId = 0;
        return 0;
    }
    auto it = byName_.find(info->baseName);
    if (it == byName_.end()) {
        if (!info->baseWarned) {
            info->baseWarned = true;
            // Building the message can throw, and an exception leaving a noexcept function would
            // end the program.
            try {
                Log::Warning("class " + info->name + " names the unknown base " + info->baseName);
            } catch (const std::exception& e) {
                Log::Error(e.what());
            }
        }
        // baseId stays -1 here, so the next call searches again and finds a base that has
        // registered in the meantime.
        return 0;
    }
    info->baseId = it->second;
    return info->baseId;
}

// A class is its own descendant, and id 0 matches nothing. The depth limit ends the walk when
// bases form a loop, such as A naming B while B names A.
bool ClassRegistry::IsA(int32_t id, int32_t ancestor) noexcept {
    for (int depth = 0; id > 0 && depth < MAX_DEPTH; ++depth, id = BaseOf(id))
        if (id == ancestor)
            return true;
    return false;
}

// For a registered class the pointer refers to the record's own string, so it must not be kept
// across a later registration.
const char* ClassRegistry::NameOf(int32_t id) const noexcept {
    if (id >= 0 && id < NVK_CLASS_FIRST_REGISTERED)
        return BUILTIN_NAMES[id];
    const ClassInfo* info = Find(id);
    return info != nullptr ? info->name.c_str() : nullptr;
}

bool ClassRegistry::BeginModule(lua_State* L, const char* name) {
    if (scope_ != Scope::None || name == nullptr || *name == '\0' ||
        byName_.count(std::string_view(name)) != 0)
        return false;
    if (!lua_checkstack(L, 8))
        return false;
    auto it = modules_.find(std::string_view(name));
    if (it != modules_.end()) {
        // Reopening a module puts its table back under the global name, even if a script has
        // assigned something else there.
        lua_rawgeti(L, LUA_REGISTRYINDEX, it->second.tableRef);
        RawSetGlobal(L, name);
    } else {
        if (RawGetGlobal(L, name) != LUA_TNIL) {
            lua_pop(L, 1);
            return false;
        }
        lua_pop(L, 1);
        ModuleInfo module;
        module.gettersRef = NewRef(L);
        module.settersRef = NewRef(L);
        lua_createtable(L, 0, 4);
        lua_createtable(L, 0, 2);
        // The closure holds the readers table itself, so variables added later through Store land
        // in the same table it sees.
        lua_rawgeti(L, LUA_REGISTRYINDEX, module.gettersRef);
        lua_pushcclosure(L, &ClassEvents::ModuleIndex, 1);
        lua_setfield(L, -2, "__index");
        lua_rawgeti(L, LUA_REGISTRYINDEX, module.settersRef);
        lua_pushstring(L, name);
        lua_pushcclosure(L, &ClassEvents::ModuleNewIndex, 2);
        lua_setfield(L, -2, "__newindex");
        lua_setmetatable(L, -2);
        lua_pushvalue(L, -1);
        RawSetGlobal(L, name);
        module.tableRef = luaL_ref(L, LUA_REGISTRYINDEX);
        it = modules_.emplace(name, module).first;
    }
    scope_ = Scope::Module;
    // Inserting into a std::map leaves existing nodes in place, so this pointer stays valid while
    // the scope is open.
    scopeModule_ = &it->second;
    return true;
}

void ClassRegistry::EndModule() noexcept {
    if (scope_ == Scope::Module) {
        scope_ = Scope::None;
        scopeModule_ = nullptr;
    }
}

// Fails while any scope is open, so scopes never nest. Checking the id here lets the Scope
// functions use the result of Find without testing for null.
bool ClassRegistry::BeginStatic(int32_t id) noexcept {
    if (scope_ != Scope::None || Find(id) == nullptr)
        return false;
    scope_ = Scope::Static;
    scopeClass_ = id;
    return true;
}

void ClassRegistry::EndStatic() noexcept {
    if (scope_ == Scope::Static)
        scope_ = Scope::None;
}

bool ClassRegistry::BeginObject(int32_t id) noexcept {
    if (scope_ != Scope::None || Find(id) == nullptr)
        return false;
    scope_ = Scope::Object;
    scopeClass_ = id;
    return true;
}

void ClassRegistry::EndObject() noexcept {
    if (scope_ == Scope::Object)
        scope_ = Scope::None;
}

// The open scope decides which ref is returned. LUA_NOREF means no scope is open; the Add
// functions rule that out before they ask.
int ClassRegistry::ScopeTable() const noexcept {
    switch (scope_) {
    case Scope::Module:
        return scopeModule_->tableRef;
    case Scope::Static:
        return Find(scopeClass_)->staticRef;
    case Scope::Object:
        return Find(scopeClass_)->membersRef;
    case Scope::None:
        break;
    }
    return LUA_NOREF;
}

int ClassRegistry::ScopeGetters() const noexcept {
    switch (scope_) {
    case Scope::Module:
        return scopeModule_->gettersRef;
    case Scope::Static:
        return Find(scopeClass_)->staticGettersRef;
    case Scope::Object:
        return Find(scopeClass_)->gettersRef;
    case Scope::None:
        break;
    }
    return LUA_NOREF;
}

int ClassRegistry::ScopeSetters() const noexcept {
    switch (scope_) {
    case Scope::Module:
        return scopeModule_->settersRef;
    case Scope::Static:
        return Find(scopeClass_)->staticSettersRef;
    case Scope::Object:
        return Find(scopeClass_)->settersRef;
    case Scope::None:
        break;
    }
    return LUA_NOREF;
}

// The raw write keeps the __newindex handlers of class and module tables from intercepting a
// registration. Only the tables of an Object scope feed BuildMetatable, so only they make cached
// metatables outdated.
void ClassRegistry::Store(lua_State* L, const char* name, int tableRef) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, tableRef);
    lua_pushstring(L, name);
    lua_pushvalue(L, -3);
    lua_rawset(L, -3);
    lua_pop(L, 2);
    if (scope_ == Scope::Object)
        ++generation_;
}

void ClassRegistry::SetCallShim(lua_State* L, const ClassInfo& info) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, info.staticRef);
    lua_getmetatable(L, -1);
    // The constructor lies below the class table and its metatable. It becomes the shim's upvalue,
    // and the final pop removes all three.
    lua_pushvalue(L, -3);
    lua_pushcclosure(L, &ClassEvents::CallShim, 1);
    lua_setfield(L, -2, "__call");
    lua_pop(L, 3);
}

bool ClassRegistry::AddFunction(lua_State* L, const char* name, nvkLuaFunction function) {
    if (!CanRegister(name) || function == nullptr || !lua_checkstack(L, 6))
        return false;
    HostCall::Push(L, function);
    // Calling the class itself constructs, as New does; the event lives on the class table.
    if (scope_ != Scope::Module && std::strcmp(name, "__event_call") == 0) {
        SetCallShim(L, *Find(scopeClass_));
        return true;
    }
    Store(L, name, ScopeTable());
    return true;
}

bool ClassRegistry::AddVariable(lua_State* L, const char* name, nvkLuaFunction get, nvkLuaFunction set) {
    if (!CanRegister(name) || get == nullptr || !lua_checkstack(L, 6))
        return false;
    HostCall::Push(L, get);
    Store(L, name, ScopeGetters());
    // A missing writer is stored as false, not left out, so registering a name again as read-only
    // also replaces its earlier writer.
    if (set != nullptr)
        HostCall::Push(L, set);
    else
        lua_pushboolean(L, 0);
    Store(L, name, ScopeSetters());
    return true;
}

// Either function may be null, but not both. They are stored among the class's members, so
// BuildMetatable receives them with the rest.
bool ClassRegistry::AddIndexOperators(lua_State* L, nvkLuaFunction get, nvkLuaFunction set) {
    if (scope_ != Scope::Object || (get == nullptr && set == nullptr) || !lua_checkstack(L, 6))
        return false;
    if (get != nullptr) {
        HostCall::Push(L, get);
        Store(L, "__geti", ScopeTable());
    }
    if (set != nullptr) {
        HostCall::Push(L, set);
        Store(L, "__seti", ScopeTable());
    }
    return true;
}

bool ClassRegistry::AddConstant(lua_State* L, const char* name) {
    if (!CanRegister(name) || !lua_checkstack(L, 4)) {
        lua_pop(L, 1);
        return false;
    }
    Store(L, name, ScopeTable());
    return true;
}

bool ClassRegistry::PushMetatable(lua_State* L, int32_t id) {
    ClassInfo* info = FindMutable(id);
    if (info == nullptr || !lua_checkstack(L, 10))
        return false;
    // Any registration since the last build changes generation_, even one for an unrelated class;
    // comparing one number replaces tracking which classes depend on which.
    if (info->metatableRef != LUA_NOREF && info->metatableGeneration == generation_) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, info->metatableRef);
        return true;
    }
    int32_t chain[MAX_DEPTH];
    int depth = 0;
    // The walk runs from the class to its root. MAX_DEPTH bounds both the array and a loop of
    // bases.
    for (int32_t cls = id; cls > 0 && depth < MAX_DEPTH; cls = BaseOf(cls))
        chain[depth++] = cls;
    lua_pushcfunction(L, &ClassEvents::BuildMetatable);
    lua_pushinteger(L, id);
    lua_pushstring(L, info->name.c_str());
    lua_createtable(L, depth, 0);
    // Reversed to give BuildMetatable the root first: for a chain of C, B, A the depth is 3, so
    // level 0 takes chain[2], which is A, and stores it at Lua index 1.
    for (int level = 0; level < depth; ++level) {
        const ClassInfo* cls = Find(chain[depth - 1 - level]);
        lua_createtable(L, 3, 0);
        lua_rawgeti(L, LUA_REGISTRYINDEX, cls->membersRef);
        lua_rawseti(L, -2, 1);
        lua_rawgeti(L, LUA_REGISTRYINDEX, cls->gettersRef);
        lua_rawseti(L, -2, 2);
        lua_rawgeti(L, LUA_REGISTRYINDEX, cls->settersRef);
        lua_rawseti(L, -2, 3);
        lua_rawseti(L, -2, level + 1);
    }
    // An error raised during the build comes back as a status with its message on the stack, which
    // is popped so that failure leaves nothing behind.
    if (lua_pcall(L, 3, 1, 0) != LUA_OK) {
        lua_pop(L, 1);
        Log::Error("cannot build the metatable of a class");
        return false;
    }
    // The build may have run finalizers that registered classes, which moves the records.
    info = FindMutable(id);
    // On the first build the ref is still LUA_NOREF, which luaL_unref ignores.
    luaL_unref(L, LUA_REGISTRYINDEX, info->metatableRef);
    // luaL_ref pops this copy, and the original stays on the stack for the caller.
    lua_pushvalue(L, -1);
    info->metatableRef = luaL_ref(L, LUA_REGISTRYINDEX);
    info->metatableGeneration = generation_;
    return true;
}

} // namespace nvk
