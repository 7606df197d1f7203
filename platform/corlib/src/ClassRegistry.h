#pragma once

#include "corlib/nvk.h"

#include <lua.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace nvk {

// One registered class. Every table lives in the Lua registry under the refs here.
struct ClassInfo {
    std::string name;
    std::string baseName;
    int32_t id = 0;
    int32_t baseId = -1; // -1 until the base has been found by name
    bool baseWarned = false;
    int staticRef = LUA_NOREF;        // the global table scripts reach by the class name
    int staticGettersRef = LUA_NOREF; // name -> reader
    int staticSettersRef = LUA_NOREF; // name -> writer, or false when read-only
    int membersRef = LUA_NOREF;       // functions, constants and events of the userdata
    int gettersRef = LUA_NOREF;
    int settersRef = LUA_NOREF;
    int metatableRef = LUA_NOREF;
    uint32_t metatableGeneration = 0;
};

struct ModuleInfo {
    int tableRef = LUA_NOREF;
    int gettersRef = LUA_NOREF;
    int settersRef = LUA_NOREF;
};

// Classes and modules registered by the host, the open registration scope, and the userdata metatables, which
// are built when first needed: bases are linked by name, so a class may name a base that registers later.
class ClassRegistry {
public:
    static constexpr int MAX_DEPTH = 64;

    int32_t Register(lua_State* L, const char* name, const char* baseName);
    const ClassInfo* Find(int32_t id) const noexcept;
    int32_t IdOf(std::string_view name) const noexcept;
    // The base's id, 0 when there is none (yet).
    int32_t BaseOf(int32_t id) noexcept;
    bool IsA(int32_t id, int32_t ancestor) noexcept;
    // Builtin or registered class name, or null.
    const char* NameOf(int32_t id) const noexcept;
    bool IsRegistered(int32_t id) const noexcept { return Find(id) != nullptr; }

    bool BeginModule(lua_State* L, const char* name);
    void EndModule() noexcept;
    bool BeginStatic(int32_t id) noexcept;
    void EndStatic() noexcept;
    bool BeginObject(int32_t id) noexcept;
    void EndObject() noexcept;

    bool AddFunction(lua_State* L, const char* name, nvkLuaFunction function);
    bool AddVariable(lua_State* L, const char* name, nvkLuaFunction get, nvkLuaFunction set);
    bool AddIndexOperators(lua_State* L, nvkLuaFunction get, nvkLuaFunction set);
    // Adds the value on top of the stack as a constant and pops it; it is popped on failure too.
    bool AddConstant(lua_State* L, const char* name);

    // Pushes the metatable for userdata of class `id`, building it first when registrations changed.
    bool PushMetatable(lua_State* L, int32_t id);

private:
    enum class Scope { None, Module, Static, Object };

    int32_t RegisterNew(lua_State* L, const char* name, const char* baseName);
    ClassInfo* FindMutable(int32_t id) noexcept;
    bool CanRegister(const char* name) const noexcept { return scope_ != Scope::None && name != nullptr; }
    // Stores the value on top of the stack under `name` into the open scope's table `which`, and pops it.
    void Store(lua_State* L, const char* name, int tableRef);
    int ScopeTable() const noexcept;
    int ScopeGetters() const noexcept;
    int ScopeSetters() const noexcept;
    void SetCallShim(lua_State* L, const ClassInfo& info);
    static int NewRef(lua_State* L);

    std::vector<ClassInfo> classes_;
    std::map<std::string, int32_t, std::less<>> byName_;
    std::map<std::string, ModuleInfo, std::less<>> modules_;
    Scope scope_ = Scope::None;
    int32_t scopeClass_ = 0;
    const ModuleInfo* scopeModule_ = nullptr;
    uint32_t generation_ = 1;
    bool registering_ = false;
};

} // namespace nvk
