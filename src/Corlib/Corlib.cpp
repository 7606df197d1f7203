/*
 * Starts the native framework and then its dependents in a fixed order: log bridge, handle table,
 * VM. StopAll takes them down the opposite way, and serves both Shutdown and the rollback of a
 * failed Init.
 */
#include "Corlib/Corlib.h"

#include "Corlib/Foundation/Console.h"
#include "Corlib/Foundation/NativeObject.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/ShutdownSequence.h"
#include "Foundation/Diagnostics.h"

#include <exception>

namespace Core {

using Orrin::Diagnostics;

void Corlib::Init(void (*registration)()) {
    if (IsInitialized()) {
        Diagnostics::LogWarn("Corlib已经初始化");
        return;
    }
    // Outside the try block, because a framework that did not start leaves nothing to roll back.
    Diagnostics::Assert(nvkFrameworkInit() != 0);
    try {
        Console::Init();
        NativeObject::Init();
        Lua::Init(registration);
    } catch (...) {
        // A half-started framework would answer IsInitialized and turn a retry into a no-op.
        auto failure = std::current_exception();
        try {
            // A failure during the rollback is reported and goes no further, so the caller gets
            // the exception that made Init fail.
            StopAll();
        } catch (...) {
            Diagnostics::ReportException(std::current_exception(), "Corlib.Init");
        }
        std::rethrow_exception(failure);
    }
}

void Corlib::Update() {
    nvkFrameworkUpdate();
    NativeObject::Update();
}

void Corlib::Shutdown() {
    if (!IsInitialized()) {
        Diagnostics::LogWarn("Corlib已经析构");
        return;
    }
    StopAll();
}

void Corlib::StopAll() {
    ShutdownSequence sequence;
    sequence.Run(&Lua::Close);
    sequence.Run(&Lua::Shutdown);
    sequence.Run(&NativeObject::Shutdown);
    sequence.Run([] { Console::SetLogCallback(nullptr); });
    sequence.Run([] { nvkFrameworkShutdown(); });
    sequence.Finish();
}

} // namespace Core
