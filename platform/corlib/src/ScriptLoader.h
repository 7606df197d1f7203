#pragma once

#include <lua.hpp>

#include <string>

namespace nvk {

// Loads scripts from the mounts: files named by virtual path, and `require` under the root path.
class ScriptLoader {
public:
    // Replaces the disk searchers of `require` with one over the mounts.
    static void InstallSearcher(lua_State* L);

    // Pushes the loaded chunk, or an error message; true when the chunk loaded.
    static bool LoadFile(lua_State* L, const char* path) noexcept;
    static bool LoadText(lua_State* L, const char* buffer, const char* chunkName) noexcept;

private:
    static int Searcher(lua_State* L);
    // Pushes the loader and its path (2), or a "no file" note (1), or an error message (-1).
    static int FindModule(lua_State* L, const char* name) noexcept;
};

} // namespace nvk
