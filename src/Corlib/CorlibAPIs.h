#pragma once

#include "Corlib/CorlibEntry.h"

#include "corlib/nvk.h"

namespace Core {

// Base of every class that calls corlib directly. Each nvk entry point is a member of the same name,
// resolved in libcorlib.so by name on its first call; the host never links the library itself.
class CorlibAPIs {
public:
    // The library's name; the file is "lib" CORELIB ".so".
    static constexpr const char* CORELIB = "corlib";

    static constexpr uint32_t NO_HANDLE = NVK_NO_HANDLE;

protected:
#define NVK_API(name, result, params) static inline constinit CorlibEntry<result params> name{#name};
#include "corlib/NvkApi.def"
#undef NVK_API
};

} // namespace Core
