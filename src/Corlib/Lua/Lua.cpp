/*
 * Starts, stops and runs scripts in the Lua VM. Init fills the host tables before the registration
 * uses them, Close shuts the VM, and Shutdown then drops the tables.
 */
#include "Corlib/Lua/Lua.h"

#include "Corlib/Lua/Misc/LuaSymbol.h"
#include "Corlib/Lua/Misc/LuaUdPool.h"
#include "Corlib/Lua/Vovu/Utility/DelegateFactory.h"
#include "Corlib/ShutdownSequence.h"
#include "Foundation/Diagnostics.h"

namespace Core {

using Orrin::Diagnostics;

bool Lua::IsClosed = true;

void Lua::Init(Registration registration) {
    LuaUdPool::Init();
    LuaSymbol::Init();
    DelegateFactory::Init();
    registration();
    // Set last, so a registration that throws leaves IsClosed true.
    IsClosed = false;
}

void Lua::Shutdown() {
    ShutdownSequence sequence;
    sequence.Run(&LuaSymbol::Shutdown);
    sequence.Run(&LuaUdPool::Shutdown);
    sequence.Run(&DelegateFactory::Shutdown);
    sequence.Finish();
}

void Lua::Close() {
    // Set before CloseVM, so host code running during the close already sees the VM as closed.
    IsClosed = true;
    CloseVM();
}

void Lua::Execute(const std::string& path) {
    int32_t mark = BeginExecute();
    bool ok;
    {
        // The inner scope restores the stack before a failure is raised below.
        Detail::ExecuteEnd end(mark);
        ok = ExecuteInternal(path);
    }
    if (!ok)
        Diagnostics::RaiseException("failed execute file({0})", path);
}

void Lua::ExecuteContent(const std::string& buffer, const std::string& chunkName) {
    int32_t mark = BeginExecute();
    bool ok;
    {
        Detail::ExecuteEnd end(mark);
        ok = ExecuteTextInternal(buffer, chunkName);
    }
    if (!ok)
        Diagnostics::RaiseException("failed execute content({0})", buffer);
}

} // namespace Core
