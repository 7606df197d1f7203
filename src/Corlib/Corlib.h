#pragma once

#include "Corlib/CorlibAPIs.h"

namespace Core {

// Starts, pumps and stops the native framework and everything standing on it: the log bridge, the
// handle table and the host side of the VM. Whether the framework runs is corlib's own state.
class Corlib : protected CorlibAPIs {
public:
    Corlib() = delete;

    static bool IsInitialized() { return nvkFrameworkIsInit() != 0; }

    // Starts the framework and the host side of the VM with the given registration (the bindings'
    // Vovu::Register). A second call only warns. A failure after the framework started rolls back what
    // was started, so the framework is stopped again, and is then raised.
    static void Init(void (*registration)());
    // Runs the frame update, then frees the handles of wrappers that are gone.
    static void Update();
    static void LateUpdate() { nvkFrameworkLateUpdate(); }
    static void FixedUpdate() { nvkFrameworkFixedUpdate(); }
    // Stops everything in reverse. Every step runs; the first failure (such as a leak of pooled script
    // objects) is raised once the framework has stopped. A call while stopped only warns.
    static void Shutdown();

private:
    static void StopAll();
};

} // namespace Core
