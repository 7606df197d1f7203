#pragma once

#include <cstddef>
#include <string>

struct lua_State;

namespace nvk {

// Compiles a Lua source file on disk into a precompiled chunk file (lua_dump output, debug info kept).
class Precompiler {
public:
    static bool Run(const char* source, const char* dest, std::string& error);

private:
    static int Write(lua_State* L, const void* data, size_t size, void* target) noexcept;
};

} // namespace nvk
