#pragma once

#include "Corlib/CorlibAPIs.h"

namespace Core {

// The addresses of corlib's allocator functions (nvkAllocFunc, nvkReallocFunc, nvkFreeFunc). A null
// address raises "Assert failed".
class Memory : protected CorlibAPIs {
public:
    Memory() = delete;

    static void* GetAllocFunc();
    static void* GetReallocFunc();
    static void* GetFreeFunc();
};

} // namespace Core
