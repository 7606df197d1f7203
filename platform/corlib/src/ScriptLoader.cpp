/*
 * Turns script paths into loaded Lua chunks, reading through the framework's mounts. LoadFile and
 * the search behind `require` both resolve against the root path, read the whole file and compile
 * it under its virtual path; neither runs the chunk. InstallSearcher needs the package library
 * open and installs Searcher, which hands the module name to FindModule.
 */
#include "ScriptLoader.h"

#include "Framework.h"

#include <cstring>
#include <exception>

namespace nvk {

void ScriptLoader::InstallSearcher(lua_State* L) {
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "searchers");
    lua_pushcfunction(L, &ScriptLoader::Searcher);
    lua_rawseti(L, -2, 2);
    // Slot 1, the package.preload searcher, stays. The loop runs from the end, with the usual four
    // searchers 4 then 3, so the list has no gap while it shrinks.
    for (lua_Integer i = luaL_len(L, -1); i > 2; --i) {
        lua_pushnil(L);
        lua_rawseti(L, -2, i);
    }
    lua_pop(L, 2);
}

bool ScriptLoader::LoadFile(lua_State* L, const char* path) noexcept {
    try {
        Framework* framework = Framework::Instance();
        std::optional<MountTable::Resolved> resolved =
            framework->Mounts().Resolve(path, framework->RootPath());
        std::string content;
        if (!resolved) {
            lua_pushfstring(L, "cannot resolve script path %s", path);
            return false;
        }
        if (!MountTable::Read(*resolved, content)) {
            lua_pushfstring(L, "cannot open script %s", resolved->virtualPath.c_str());
            return false;
        }
        // The "@" marks a file name, so messages read like "/app/main.lua:3:".
        std::string chunkName = "@" + resolved->virtualPath;
        return luaL_loadbufferx(L, content.data(), content.size(), chunkName.c_str(), "bt") == LUA_OK;
    } catch (const std::exception& e) {
        lua_pushstring(L, e.what());
        return false;
    }
}

// chunkName goes to Lua as given, so the caller picks any "@" or "=" prefix.
bool ScriptLoader::LoadText(lua_State* L, const char* buffer, const char* chunkName) noexcept {
    return luaL_loadbufferx(L, buffer, std::strlen(buffer), chunkName, "bt") == LUA_OK;
}

int ScriptLoader::FindModule(lua_State* L, const char* name) noexcept {
    try {
        Framework* framework = Framework::Instance();
        std::string relative(name);
        for (char& c : relative)
            if (c == '.')
                c = '/';
        std::string notes;
        // For "a.b" this tries a/b.lua, then a/b/init.lua. A missing file adds a note and the
        // search goes on; a file that fails to compile ends it with -1.
        for (const char* pattern : {".lua", "/init.lua"}) {
            std::optional<MountTable::Resolved> resolved =
                framework->Mounts().Resolve(relative + pattern, framework->RootPath());
            std::string content;
            if (!resolved || !MountTable::Read(*resolved, content)) {
                notes += "\n\tno file '" + (resolved ? resolved->virtualPath : relative + pattern) + "'";
                continue;
            }
            std::string chunkName = "@" + resolved->virtualPath;
            if (luaL_loadbufferx(L, content.data(), content.size(), chunkName.c_str(), "bt") != LUA_OK) {
                lua_pushfstring(L, "error loading module '%s' from file '%s':\n\t%s", name,
                                resolved->virtualPath.c_str(), lua_tostring(L, -1));
                lua_remove(L, -2);
                return -1;
            }
            lua_pushstring(L, resolved->virtualPath.c_str());
            return 2;
        }
        lua_pushstring(L, notes.c_str());
        return 1;
    } catch (const std::exception& e) {
        lua_pushstring(L, e.what());
        return -1;
    }
}

int ScriptLoader::Searcher(lua_State* L) {
    const char* name = luaL_checkstring(L, 1);
    if (Framework::Instance() == nullptr)
        return 0;
    int results = FindModule(L, name);
    // Raised here and not in FindModule, whose strings would miss their destructors if lua_error
    // jumped out.
    if (results < 0)
        return lua_error(L);
    return results;
}

} // namespace nvk
