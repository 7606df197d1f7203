/*
 * Fetches the addresses of corlib's allocator functions, passing each through Checked so that a
 * null address fails an assertion instead of reaching the caller.
 */
#include "Corlib/Foundation/Memory.h"

#include "Foundation/Diagnostics.h"

namespace Core {

namespace {

void* Checked(void* address) {
    Orrin::Diagnostics::Assert(address != nullptr);
    return address;
}

} // namespace

void* Memory::GetAllocFunc() {
    return Checked(nvkMemory_GetAllocFunc());
}

void* Memory::GetReallocFunc() {
    return Checked(nvkMemory_GetReallocFunc());
}

void* Memory::GetFreeFunc() {
    return Checked(nvkMemory_GetFreeFunc());
}

} // namespace Core
