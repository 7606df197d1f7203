/*
 * Parses the source, dumps it to a string through the Write callback and stores that string
 * through OutputFile. The script is never run, so the Lua state needs no libraries. The
 * destination is touched only after parsing and dumping succeed.
 */
#include "Precompiler.h"

#include "OutputFile.h"

#include <lua.hpp>

#include <memory>
#include <new>

namespace nvk {

int Precompiler::Write(lua_State*, const void* data, size_t size, void* target) noexcept {
    try {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
        return 0;
    } catch (const std::bad_alloc&) {
        // A nonzero result stops lua_dump, which returns it to Run; the exception must not pass
        // through Lua's own frames.
        return 1;
    }
}

bool Precompiler::Run(const char* source, const char* dest, std::string& error) {
    std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), &lua_close);
    if (!state) {
        error = "cannot create a Lua state";
        return false;
    }
    lua_State* L = state.get();
    if (luaL_loadfilex(L, source, "t") != LUA_OK) {
        // Copied, because the message belongs to the state that closes on return.
        error = lua_tostring(L, -1);
        return false;
    }
    std::string chunk;
    if (lua_dump(L, &Precompiler::Write, &chunk, 0) != 0) {
        error = "cannot dump the compiled chunk";
        return false;
    }
    OutputFile output(dest);
    if (!output.IsOpen() || !output.Write(chunk.data(), chunk.size()) || !output.Commit()) {
        error = std::string("cannot write ") + dest;
        return false;
    }
    return true;
}

} // namespace nvk
