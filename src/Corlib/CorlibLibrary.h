#pragma once

#include <string>
#include <string_view>

namespace Core {

// The process's one handle on libcorlib.so, opened on first use and kept for the life of the process so
// that every entry point address the host has cached stays valid across framework restarts.
class CorlibLibrary {
public:
    CorlibLibrary() = delete;

    // The address of the exported entry point `name`. A library that cannot be opened, or a symbol it
    // does not export, raises an exception naming it; the next call tries again.
    static void* Symbol(const char* name);

    // The file name the library is opened by, found through the run path.
    static std::string FileName(std::string_view libraryName);
};

} // namespace Core
